#pragma once
// Text helpers of the chat's emoji and media code: the character of a code point, text
// measuring for message layout, and the names of stored media files. No state.

#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Text/Font.h"

#include <cstdint>
#include <string>
#include <string_view>

// The character of a code point, as UTF-8: U+10000 to U+10FFFF as itself, any other value as
// the single UTF-16 unit of its low 16 bits (empty when that unit is a surrogate).
std::string emojiWithIntCode(std::uint64_t code);
// The text read as hexadecimal (a leading "0x" allowed, reading stops at the first other
// character), as a character.
std::string emojiWithStringCode(std::string_view code);
// The character whose hexadecimal code point the text holds ("0x1f603").
inline std::string emoji(std::string_view code) { return emojiWithStringCode(code); }

// The text's size in wrapped lines no wider than `maxWidth`, of unbounded height; not rounded.
ui::Size sizeWithMaxWidth(std::string_view text, double maxWidth, const ui::Font& font);

// Fourteen ASCII digits of this moment in the Gregorian calendar and the device's time zone,
// whatever the device locale and calendar: "20250203090507".
std::string currentName();

// The text after its first "_"; a text without one whole.
std::string originName(std::string_view text);
// The part before the first `separator` (the whole text when it holds none).
std::string firstStringSeparatedByString(std::string_view text, std::string_view separator);
