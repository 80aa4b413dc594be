#include "CATEGORY/NSString+NonLossyASCII.h"

#include "Foundation/UTF8.h"

#include <cstdint>

namespace {

std::optional<std::uint32_t> hexUnit(std::string_view text, size_t at) {
  if (at + 4 > text.size()) return std::nullopt;
  std::uint32_t v = 0;
  for (size_t i = at; i < at + 4; ++i) {
    const char c = text[i];
    v <<= 4;
    if (c >= '0' && c <= '9') v |= std::uint32_t(c - '0');
    else if (c >= 'a' && c <= 'f') v |= std::uint32_t(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') v |= std::uint32_t(c - 'A' + 10);
    else return std::nullopt;
  }
  return v;
}

}  // namespace

std::optional<std::string> mx_stringFromNonLossyASCII(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '\\') {
      out += '\\';
      ++i;
      continue;
    }
    if (i + 1 >= text.size() || text[i + 1] != 'u') return std::nullopt;
    auto unit = hexUnit(text, i + 2);
    if (!unit) return std::nullopt;
    i += 5;
    std::uint32_t code = *unit;
    if (code >= 0xDC00 && code <= 0xDFFF) return std::nullopt;
    if (code >= 0xD800 && code <= 0xDBFF) {
      // The low half must follow at once.
      if (i + 2 >= text.size() || text[i + 1] != '\\' || text[i + 2] != 'u') return std::nullopt;
      auto low = hexUnit(text, i + 3);
      if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
      code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
      i += 6;
    }
    foundation::appendUTF8(out, char32_t(code));
  }
  return out;
}
