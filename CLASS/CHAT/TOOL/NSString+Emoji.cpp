#include "CHAT/TOOL/NSString+Emoji.h"

#include "Foundation/UTF8.h"

#include <cstdio>

namespace {

int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads one escape after the backslash at `i`; the UTF-16 unit it stands for, or -1.
long readEscapedUnit(std::string_view text, std::size_t& i) {
  if (i + 1 >= text.size()) return -1;
  const char kind = text[i + 1];
  if (kind == '\\') {
    i += 2;
    return '\\';
  }
  if (kind == 'u' || kind == 'U') {
    if (i + 6 > text.size()) return -1;
    long unit = 0;
    for (std::size_t k = i + 2; k < i + 6; ++k) {
      const int digit = hexDigitValue(text[k]);
      if (digit < 0) return -1;
      unit = unit * 16 + digit;
    }
    i += 6;
    return unit;
  }
  if (i + 4 > text.size()) return -1;
  long value = 0;
  for (std::size_t k = i + 1; k < i + 4; ++k) {
    if (text[k] < '0' || text[k] > '7') return -1;
    value = value * 8 + (text[k] - '0');
  }
  if (value > 0xFF) return -1;
  i += 4;
  return value;
}

void appendEscapedUnit(std::string& out, unsigned unit) {
  char buffer[16];
  if (unit < 0x100) std::snprintf(buffer, sizeof buffer, "\\%03o", unit);
  else std::snprintf(buffer, sizeof buffer, "\\u%04x", unit);
  out += buffer;
}

}  // namespace

std::optional<std::string> emojiDecode(std::string_view escaped) {
  std::string out;
  std::size_t i = 0;
  while (i < escaped.size()) {
    const auto c = static_cast<unsigned char>(escaped[i]);
    if (c >= 0x80) return std::nullopt;
    if (c != '\\') {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    const long unit = readEscapedUnit(escaped, i);
    if (unit < 0) return std::nullopt;
    char32_t codePoint = static_cast<char32_t>(unit);
    if (unit >= 0xDC00 && unit <= 0xDFFF) return std::nullopt;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      if (i >= escaped.size() || escaped[i] != '\\') return std::nullopt;
      const long low = readEscapedUnit(escaped, i);
      if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
      codePoint = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
    }
    foundation::appendUTF8(out, codePoint);
  }
  return out;
}

std::optional<std::string> emojiEncode(std::string_view text) {
  const auto codePoints = foundation::decodeUTF8(text);
  if (!codePoints) return std::nullopt;
  std::string out;
  for (const char32_t c : *codePoints) {
    if (c == '\\') out += "\\\\";
    else if (c < 0x80) out += static_cast<char>(c);
    else if (c < 0x10000) appendEscapedUnit(out, static_cast<unsigned>(c));
    else {
      appendEscapedUnit(out, static_cast<unsigned>(0xD800 + ((c - 0x10000) >> 10)));
      appendEscapedUnit(out, static_cast<unsigned>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
  }
  return out;
}
