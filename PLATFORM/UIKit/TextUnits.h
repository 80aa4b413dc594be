#pragma once
// Counting text the way the screens do: lengths and ranges in UTF-16 code units (an emoji
// outside the basic plane counts 2), mapped to and from byte offsets of our UTF-8 strings.
// Pure functions; any thread.

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

size_t utf16Length(std::string_view utf8);
// Byte offset of UTF-16 index `index`; an index inside a surrogate pair maps to the start of
// its character, one past the end to the size.
size_t byteOffsetOfUtf16(std::string_view utf8, size_t index);
size_t utf16OffsetOfByte(std::string_view utf8, size_t byteOffset);
// Characters (code points) of `utf8`, for masking secure text.
size_t codePointCount(std::string_view utf8);

}  // namespace ui
