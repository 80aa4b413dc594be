#include "Notifications/NotificationText.h"

#include "Foundation/UTF8.h"

#include <algorithm>

namespace notifications {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// At most `characters` characters of `text`, controls dropped (or made spaces), "…" when cut.
std::string shown(std::string_view text, std::size_t characters, bool keepLineBreaks) {
  std::string out;
  std::size_t count = 0, at = 0;
  while (at < text.size()) {
    if (count == characters) return out.append(kEllipsis);
    const unsigned char c = static_cast<unsigned char>(text[at]);
    const std::size_t length = std::min(foundation::utf8SequenceLength(c), text.size() - at);
    if (c < 0x20 || c == 0x7F) {
      if (c == '\n' && keepLineBreaks) out += '\n';
      else if (c == '\n' || c == '\t' || c == '\r') out += ' ';
      else --count;  // dropped: takes no place
    } else {
      out.append(text.substr(at, length));
    }
    ++count;
    at += length;
  }
  return out;
}

}  // namespace

std::string shownTitle(std::string_view text) { return shown(text, kTitleCharacters, false); }

std::string shownBody(std::string_view text) { return shown(text, kBodyCharacters, true); }

std::string markupEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace notifications
