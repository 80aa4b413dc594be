#include "Foundation/PropertyList.h"

namespace foundation {
namespace {

std::optional<std::string> decodePlistEntities(std::string_view text) {
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] != '&') {
      out += text[i++];
      continue;
    }
    bool known = false;
    for (const auto& [entity, character] : kEntities) {
      if (text.substr(i, entity.size()) == entity) {
        out += character;
        i += entity.size();
        known = true;
        break;
      }
    }
    if (!known) return std::nullopt;
  }
  return out;
}

}  // namespace

std::optional<std::vector<std::string>> stringArrayFromPropertyList(std::string_view xml) {
  const auto open = xml.find("<array>");
  const auto close = xml.rfind("</array>");
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
  std::string_view body = xml.substr(open + 7, close - open - 7);
  std::vector<std::string> strings;
  for (;;) {
    const auto start = body.find('<');
    if (start == std::string_view::npos) break;
    body.remove_prefix(start);
    if (body.starts_with("<string/>")) {
      strings.emplace_back();
      body.remove_prefix(9);
      continue;
    }
    if (!body.starts_with("<string>")) return std::nullopt;
    body.remove_prefix(8);
    const auto end = body.find("</string>");
    if (end == std::string_view::npos) return std::nullopt;
    auto text = decodePlistEntities(body.substr(0, end));
    if (!text) return std::nullopt;
    strings.push_back(std::move(*text));
    body.remove_prefix(end + 9);
  }
  return strings;
}

}  // namespace foundation
