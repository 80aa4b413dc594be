#include "UTIL/WEBVIEW/OVBrowerScriptCall.h"

#include <boost/json/serialize.hpp>

#include <utility>

namespace OVBrowerScriptCall {

namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Line and paragraph separators end a string literal in older script engines; JSON leaves them raw.
std::string withSeparatorsEscaped(std::string text) {
  for (const auto& [raw, escaped] : {std::pair<std::string_view, std::string_view>{"\xE2\x80\xA8", "\\u2028"},
                                     std::pair<std::string_view, std::string_view>{"\xE2\x80\xA9", "\\u2029"}}) {
    for (auto at = text.find(raw); at != std::string::npos; at = text.find(raw, at + escaped.size()))
      text.replace(at, raw.size(), escaped);
  }
  return text;
}

}  // namespace

bool isPlainScriptName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  bool segmentStart = true;
  for (const char c : name) {
    if (c == '.') {
      if (segmentStart) return false;  // leading dot or two in a row
      segmentStart = true;
      continue;
    }
    const bool identifierChar = isAsciiLetter(c) || c == '_' || c == '$';
    if (!identifierChar && !(isDigit(c) && !segmentStart)) return false;
    segmentStart = false;
  }
  return !segmentStart;  // no trailing dot
}

std::optional<std::string> callScript(std::string_view name, const std::optional<std::string>& text) {
  if (!isPlainScriptName(name)) return std::nullopt;
  std::string script(name);
  if (!text || text->empty()) return script + "()";
  return script + "(" + withSeparatorsEscaped(boost::json::serialize(boost::json::string_view(*text))) + ")";
}

}  // namespace OVBrowerScriptCall
