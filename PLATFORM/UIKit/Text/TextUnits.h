#pragma once
// Counting text the way the screens do: lengths and ranges in UTF-16 code units (an emoji
// outside the basic plane counts 2), mapped to and from byte offsets of our UTF-8 strings.
// Pure functions; any thread.

#include "UIKit/Text/AttributedString.h"

#include <cstddef>
#include <optional>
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

// Editing by UTF-16 ranges (text fields and text views share these) -----------------------
// `range` moved and shortened to lie inside the text.
TextRange clampUtf16Range(std::string_view utf8, TextRange range);
// Replaces `range` of `utf8` (clamped to the text, never splitting a character) with
// `replacement`; returns the caret after the inserted text, in UTF-16 units.
size_t replaceUtf16Range(std::string& utf8, TextRange range, std::string_view replacement);
// What the delete key removes: the selection, else the whole character before the caret
// (two units for a surrogate pair); nothing at the start of the text.
std::optional<TextRange> backwardDeletionRange(std::string_view utf8, TextRange selection);

}  // namespace ui
