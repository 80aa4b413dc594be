#include "UIKit/TextUnits.h"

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

}  // namespace ui
