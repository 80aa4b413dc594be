#include "Foundation/JsonPlainRecordListScan.h"

#include "Foundation/JsonPlainObjectScan.h"

#include <cstring>
#include <string>

namespace foundation {
// Named, so that the helpers below keep to themselves in a unity batch.
namespace plain_record_list_scan {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

std::size_t skipSpace(std::string_view text, std::size_t at) {
  while (at < text.size() && isSpace(text[at])) ++at;
  return at;
}

// Root members beside the list, each reported; false on a member named as the list (the parser's
// reading declines a list given twice or as a scalar) or one the root's events refuse.
struct RootMembers {
  JsonRecordListEvents& events;
  std::string_view listKey;
  int count = 0;
  bool refused = false;

  static void onMember(void* self, std::string_view key, const JsonScalar& value) {
    auto& root = *static_cast<RootMembers*>(self);
    ++root.count;
    if (root.refused) return;
    root.refused = key == root.listKey || !root.events.rootMember(key, value);
  }
};

// The root's members on one side of the list, rebuilt as an object of their own, so the plain
// scan checks them; an empty side holds no member (no stray comma).
bool scanSide(std::string_view members, RootMembers& root) {
  thread_local std::string object;
  object.assign("{");
  object.append(members);
  object.push_back('}');
  const int before = root.count;
  return scanPlainObject(object, &root, &RootMembers::onMember) && root.count > before && !root.refused;
}

struct RecordMembers {
  JsonRecordListEvents& events;
  bool refused = false;

  static void onMember(void* self, std::string_view key, const JsonScalar& value) {
    auto& record = *static_cast<RecordMembers*>(self);
    if (!record.refused && !record.events.recordMember(key, value)) record.refused = true;
  }
};

}  // namespace
}  // namespace plain_record_list_scan

bool scanPlainRecordList(std::string_view text, std::string_view listKey, JsonRecordListEvents& events) {
  using namespace plain_record_list_scan;
  std::size_t at = skipSpace(text, 0);
  if (at == text.size() || text[at] != '{') return false;
  const std::size_t open = at;

  // The list's key: its first appearance as a quoted word followed by a colon and an array. Were
  // it inside a string or a value, the members before it would not scan as whole members.
  std::string quoted;
  quoted.reserve(listKey.size() + 2);
  quoted.append("\"").append(listKey).append("\"");
  const std::size_t keyAt = text.find(quoted, open + 1);
  if (keyAt == std::string_view::npos) return false;
  at = skipSpace(text, keyAt + quoted.size());
  if (at == text.size() || text[at] != ':') return false;
  at = skipSpace(text, at + 1);
  if (at == text.size() || text[at] != '[') return false;

  RootMembers root{events, listKey};
  // Before the list: nothing, or whole members and the comma that parts them from it.
  std::size_t headEnd = keyAt;
  while (headEnd > open + 1 && isSpace(text[headEnd - 1])) --headEnd;
  if (headEnd > open + 1) {
    if (text[headEnd - 1] != ',' || !scanSide(text.substr(open + 1, headEnd - 1 - (open + 1)), root)) return false;
  }

  // The records, each the text up to its first closing brace: a brace inside one of its strings
  // leaves that text no whole object, and the scan declines.
  at = skipSpace(text, at + 1);
  if (at < text.size() && text[at] != ']') {
    for (;;) {
      if (text[at] != '{') return false;
      const void* close = std::memchr(text.data() + at, '}', text.size() - at);
      if (!close) return false;
      const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(close) - text.data()) + 1;
      events.recordBegin();
      RecordMembers record{events};
      if (!scanPlainObject(text.substr(at, end - at), &record, &RecordMembers::onMember) || record.refused) return false;
      events.recordEnd();
      at = skipSpace(text, end);
      if (at == text.size()) return false;
      if (text[at] == ']') break;
      if (text[at] != ',') return false;
      at = skipSpace(text, at + 1);
      if (at == text.size()) return false;
    }
  }
  if (at == text.size()) return false;

  // After the list: the closing brace, or a comma and whole members, then nothing but space.
  at = skipSpace(text, at + 1);
  if (at == text.size()) return false;
  std::size_t last = text.size();
  while (last > at && isSpace(text[last - 1])) --last;
  if (text[last - 1] != '}') return false;
  if (text[at] == ',') return scanSide(text.substr(at + 1, last - 1 - (at + 1)), root);
  return text[at] == '}' && at + 1 == last;
}

}  // namespace foundation
