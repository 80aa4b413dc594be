#include "Foundation/LogText.h"

#include <cstdint>
#include <cstdio>

namespace foundation {

namespace {

// The length of the UTF-8 sequence at `at` and its code point; 0 when the bytes are no UTF-8.
std::size_t decodeOne(std::string_view text, std::size_t at, char32_t& point) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  point = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    point = (point << 6) | (byte(at + i) & 0x3F);
  }
  // Overlong forms, surrogates and points past the last are no UTF-8 either.
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < kLeast[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) return 0;
  return length;
}

bool reordersText(char32_t point) {
  return point == 0x200E || point == 0x200F || (point >= 0x202A && point <= 0x202E) ||
         (point >= 0x2066 && point <= 0x2069) || point == 0x061C;
}

}  // namespace

std::string logText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char escape[16];
  for (std::size_t at = 0; at < text.size();) {
    char32_t point = 0;
    const std::size_t length = decodeOne(text, at, point);
    if (length == 0) {
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(text[at]));
      out += escape;
      ++at;
      continue;
    }
    if (point < 0x20 || point == 0x7F || (point >= 0x80 && point < 0xA0) || reordersText(point)) {
      std::snprintf(escape, sizeof escape, point < 0x80 ? "\\x%02X" : "\\u%04X", static_cast<unsigned>(point));
      out += escape;
    } else if (point == '\\') {
      out += "\\\\";  // so an escape in the text cannot pass for one of ours
    } else {
      out.append(text, at, length);
    }
    at += length;
  }
  return out;
}

}  // namespace foundation
