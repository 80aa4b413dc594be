#include "FieldLimits.h"

#include "ChatWorld.h"

#include <boost/json/serialize.hpp>

#include <map>
#include <string_view>

namespace sim {

namespace {

constexpr FieldLimit kName{64, true};
constexpr FieldLimit kAddress{2048, false};
// A quoted message is the quoted message's own JSON: its text of up to a message's characters,
// each escaped in at most six bytes, and its other fields.
constexpr FieldLimit kQuotedMessage{6 * kChatTextLimit + 4096, false};
// Nothing else the client sends comes near this: lists of ids, codes, figures, short texts.
constexpr FieldLimit kOther{16 * 1024, false};
// Arrays and objects (a JSON body's receiver lists, answers), by their JSON text.
constexpr std::size_t kStructuredBytes = 256 * 1024;

const std::map<std::string, FieldLimit, std::less<>>& limits() {
  static const std::map<std::string, FieldLimit, std::less<>> table = {
      // Names people give and see.
      {"nickname", kName}, {"groupName", kName}, {"remark", kName}, {"name", kName},
      {"nameInKatakana", kName}, {"bankBranch", kName}, {"documentType", kName},
      {"email", {254, false}},
      // Addresses of files and pictures.
      {"fileUrl", kAddress}, {"profilePhoto", kAddress}, {"groupProfilePhoto", kAddress},
      {"pictureVoucher", kAddress},
      // Texts: a message's own check names its limit; these are the longest any screen writes.
      {"content", {4 * kChatTextLimit, true}}, {"introduce", {kChatTextLimit, true}},
      {"quoteMessage", kQuotedMessage},
  };
  return table;
}

std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char ch : text)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

FieldLimit fieldLimit(const std::string& name) {
  const auto it = limits().find(name);
  return it == limits().end() ? kOther : it->second;
}

std::optional<std::string> oversizedParameter(const boost::json::object& params) {
  for (const auto& [key, value] : params) {
    const std::string name(key);
    if (!value.is_string()) {
      if ((value.is_array() || value.is_object()) && boost::json::serialize(value).size() > kStructuredBytes)
        return "\"" + name + "\" is too large";
      continue;
    }
    const std::string_view text = value.as_string();
    const FieldLimit limit = fieldLimit(name);
    if (text.size() <= limit.most) continue;  // no text has more characters than bytes
    if (limit.characters && characterCount(text) <= limit.most) continue;
    return "\"" + name + "\" may hold at most " + std::to_string(limit.most) + (limit.characters ? " characters" : " bytes");
  }
  return std::nullopt;
}

}  // namespace sim
