#pragma once
// Measuring text for labels and cells: bounding sizes within a maximum size (wrapped lines,
// line spacing, font leading), single-line sizes rounded up, and the height of a number of lines.
// Sizes are in points. No state; main thread (text layout shares the view layer's Pango context).

#include "UIKit/Text/AttributedString.h"
#include "UIKit/Text/Font.h"
#include "UIKit/Drawing/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How text is measured (bits).
enum StringDrawingOptions : uint32_t {
  // Wrapped lines within the maximum width; without it the text is one line per hard break.
  StringDrawingUsesLineFragmentOrigin = 1 << 0,
  // Line heights from the font's line height (leading included) instead of the laid-out lines.
  StringDrawingUsesFontLeading = 1 << 1,
};

// A text of n-1 carriage returns, which lays out as n lines; empty for 0 or 1.
std::string stringWithNumerOfLine(std::uint64_t lines);

// The general measure: the text with the attributes (a font in them, else the system font of 17)
// under the options, at most `maxTextSize` (a wider line wraps or is cut, taller text is cut at the
// maximum height). Not rounded; the empty text is zero.
ui::Size boundingSizeWithAttributes(std::string_view text, const ui::TextAttributes& attributes,
                                    ui::Size maxTextSize, uint32_t options);

// Wrapped lines of the font within the maximum size; not rounded.
ui::Size boundingRectWithfont(std::string_view text, const ui::Font& font, ui::Size maxTextSize);
// The same with line heights from the font's leading.
ui::Size boundingFontLeadingRectWithfont(std::string_view text, const ui::Font& font, ui::Size maxTextSize);
// The same as the first with `lineSpacing` points between lines.
ui::Size boundingRectWithfont(std::string_view text, const ui::Font& font, ui::Size maxTextSize, double lineSpacing);

// One line per hard break, each dimension rounded up to a whole point; zero without a font.
ui::Size mx_sizeWithFont(std::string_view text, const std::optional<ui::Font>& font);
// Zero without a font; otherwise the bounding size with the line-break mode and options.
ui::Size sizeWithFont(std::string_view text, const std::optional<ui::Font>& font, ui::Size maxSize,
                      ui::LineBreakMode lineBreakMode, uint32_t options);
// Word wrapping within the maximum size.
ui::Size mx_sizeWithFont(std::string_view text, const std::optional<ui::Font>& font, ui::Size maxSize);
ui::Size mx_sizeWithFont(std::string_view text, const std::optional<ui::Font>& font, ui::Size maxSize,
                         ui::LineBreakMode lineBreakMode);

// The height of `lines` lines of the font (rounded up); 0 for none.
double mx_heightWithFont(const std::optional<ui::Font>& font, std::uint64_t lines);
// The same measured with the attributes, not rounded.
double mx_heightWithAttribute(const ui::TextAttributes& attributes, std::uint64_t lines);
