#pragma once
// Colours from hexadecimal text, the colour constructor of the whole interface ("ff3cbb",
// "#ff3cbb", "80ff3cbb" with alpha first; or "f0a", "#ff3cbb80" with alpha last), and a colour back
// to "#rrggbb" text. A malformed text is logged once per calling line, not once per frame. No
// state besides that log guard; any thread.

#include "UIKit/Drawing/Color.h"

#include <cstdint>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

// RRGGBB, #RRGGBB, AARRGGBB or #AARRGGBB (alpha first; a leading "0x" is read as part of the
// digits). None for other lengths (logged) and for text that is not ASCII.
std::optional<ui::Color> colorWithHexString(std::string_view text,
                                            std::source_location caller = std::source_location::current());

// The same, clear where the text is malformed: for colour tables written in code.
ui::Color colorWithHexStringOrClear(std::string_view text,
                                    std::source_location caller = std::source_location::current());

// RGB, RGBA, RRGGBB or RRGGBBAA, each with or without "#" (alpha last, else `alpha`). None for other
// lengths, the empty text and text that is not ASCII.
std::optional<ui::Color> colorWithHexString(std::string_view text, double alpha);

// Each of red, green and blue (0 to 255) divided by 255.
ui::Color hx_colorWith8BitRed(std::int64_t red, std::int64_t green, std::int64_t blue, double alpha);

// The value of the hex digits at the start of `text` after an optional "0x"; 0 without digits,
// 0xFFFFFFFF when they overflow.
std::uint32_t hx_hexValueToUnsigned(std::string_view text);

// "#rrggbb", each component times 255 and truncated.
std::optional<std::string> hexStringFromColor(const ui::Color& color);
