#include "UIKit/Text/TextUnits.h"

#include <algorithm>

namespace ui {
namespace {

// Length of the UTF-8 sequence starting with `lead`; stray bytes count as one.
size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

}  // namespace

size_t utf16Length(std::string_view s) { return utf16OffsetOfByte(s, s.size()); }

size_t byteOffsetOfUtf16(std::string_view s, size_t index) {
  size_t units = 0, i = 0;
  while (i < s.size()) {
    size_t n = sequenceLength(static_cast<unsigned char>(s[i]));
    size_t width = n == 4 ? 2 : 1;
    if (units + width > index) return i;
    units += width;
    i += n;
  }
  return s.size();
}

size_t utf16OffsetOfByte(std::string_view s, size_t byteOffset) {
  size_t units = 0, i = 0;
  while (i < s.size() && i < byteOffset) {
    size_t n = sequenceLength(static_cast<unsigned char>(s[i]));
    units += n == 4 ? 2 : 1;
    i += n;
  }
  return units;
}

size_t codePointCount(std::string_view s) {
  size_t count = 0;
  for (size_t i = 0; i < s.size(); i += sequenceLength(static_cast<unsigned char>(s[i]))) ++count;
  return count;
}

TextRange clampUtf16Range(std::string_view s, TextRange r) {
  size_t len = utf16Length(s);
  size_t start = std::min(r.location, len);
  return {start, std::min(r.length, len - start)};
}

size_t replaceUtf16Range(std::string& s, TextRange range, std::string_view replacement) {
  size_t from = byteOffsetOfUtf16(s, range.location);
  size_t to = std::max(from, byteOffsetOfUtf16(s, range.location + range.length));
  s.replace(from, to - from, replacement);
  return utf16OffsetOfByte(s, from + replacement.size());
}

std::optional<TextRange> backwardDeletionRange(std::string_view s, TextRange selection) {
  if (selection.length > 0) return selection;
  if (selection.location == 0) return std::nullopt;
  size_t byte = byteOffsetOfUtf16(s, selection.location);
  if (byte == 0) return std::nullopt;
  size_t prev = byte;
  do --prev;
  while (prev > 0 && (static_cast<unsigned char>(s[prev]) & 0xC0) == 0x80);
  size_t start = utf16OffsetOfByte(s, prev);
  return TextRange{start, utf16OffsetOfByte(s, byte) - start};
}

}  // namespace ui
