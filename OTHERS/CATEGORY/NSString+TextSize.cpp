#include "CATEGORY/NSString+TextSize.h"

#include "UIKit/Text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kUnlimited = std::numeric_limits<double>::max();
// The layout counts in 1/1024 points in 32-bit integers: wider is the same as unlimited.
constexpr double kWidestWrap = 1e6;

ui::TextAttributes fontAttributes(const ui::Font& font) {
  ui::TextAttributes attributes;
  attributes.font = font;
  return attributes;
}

ui::TextAttributes withParagraph(ui::TextAttributes attributes, ui::LineBreakMode mode, double lineSpacing) {
  ui::ParagraphStyle paragraph = attributes.paragraphStyle.value_or(ui::ParagraphStyle{});
  paragraph.lineBreakMode = mode;
  paragraph.lineSpacing = lineSpacing;
  attributes.paragraphStyle = paragraph;
  return attributes;
}

}  // namespace

std::string stringWithNumerOfLine(std::uint64_t lines) { return lines <= 1 ? std::string() : std::string(lines - 1, '\r'); }

ui::Size boundingSizeWithAttributes(std::string_view text, const ui::TextAttributes& attributes, ui::Size maxTextSize,
                                    uint32_t options) {
  if (text.empty()) return {};
  ui::TextStyle style;
  if (attributes.font) style.font = *attributes.font;
  style.numberOfLines = 0;
  const ui::ParagraphStyle paragraph = attributes.paragraphStyle.value_or(ui::ParagraphStyle{});
  style.lineBreakMode = paragraph.lineBreakMode;
  // An unlimited width (infinity, or one too wide for the layout's integer units, such as the
  // largest float) is no wrap at all; passed on, it would wrap at every character.
  const bool wraps = (options & StringDrawingUsesLineFragmentOrigin) && std::isfinite(maxTextSize.width) &&
                     maxTextSize.width < kWidestWrap;
  const ui::TextLayout layout(ui::AttributedString(text, attributes), style, wraps ? maxTextSize.width : -1);
  ui::Size size = layout.size();
  if (options & StringDrawingUsesFontLeading) {
    const int lines = layout.lineCount();
    size.height = lines * style.font.lineHeight() + std::max(0, lines - 1) * paragraph.lineSpacing;
  }
  return {std::min(size.width, maxTextSize.width), std::min(size.height, maxTextSize.height)};
}

ui::Size boundingRectWithfont(std::string_view text, const ui::Font& font, ui::Size maxTextSize) {
  return boundingSizeWithAttributes(text, fontAttributes(font), maxTextSize, StringDrawingUsesLineFragmentOrigin);
}

ui::Size boundingFontLeadingRectWithfont(std::string_view text, const ui::Font& font, ui::Size maxTextSize) {
  return boundingSizeWithAttributes(text, fontAttributes(font), maxTextSize,
                                    StringDrawingUsesLineFragmentOrigin | StringDrawingUsesFontLeading);
}

ui::Size boundingRectWithfont(std::string_view text, const ui::Font& font, ui::Size maxTextSize, double lineSpacing) {
  return boundingSizeWithAttributes(text, withParagraph(fontAttributes(font), ui::LineBreakMode::WordWrap, lineSpacing),
                                    maxTextSize, StringDrawingUsesLineFragmentOrigin);
}

ui::Size mx_sizeWithFont(std::string_view text, const std::optional<ui::Font>& font) {
  if (!font) return {};
  const ui::Size size = boundingSizeWithAttributes(text, fontAttributes(*font), {kUnlimited, kUnlimited}, 0);
  return {std::ceil(size.width), std::ceil(size.height)};
}

ui::Size sizeWithFont(std::string_view text, const std::optional<ui::Font>& font, ui::Size maxSize,
                      ui::LineBreakMode lineBreakMode, uint32_t options) {
  if (!font) return {};
  return boundingSizeWithAttributes(text, withParagraph(fontAttributes(*font), lineBreakMode, 0), maxSize, options);
}

ui::Size mx_sizeWithFont(std::string_view text, const std::optional<ui::Font>& font, ui::Size maxSize) {
  return mx_sizeWithFont(text, font, maxSize, ui::LineBreakMode::WordWrap);
}

ui::Size mx_sizeWithFont(std::string_view text, const std::optional<ui::Font>& font, ui::Size maxSize,
                         ui::LineBreakMode lineBreakMode) {
  return sizeWithFont(text, font, maxSize, lineBreakMode, StringDrawingUsesLineFragmentOrigin);
}

double mx_heightWithFont(const std::optional<ui::Font>& font, std::uint64_t lines) {
  if (lines == 0) return 0;
  return mx_sizeWithFont(stringWithNumerOfLine(lines), font).height;
}

double mx_heightWithAttribute(const ui::TextAttributes& attributes, std::uint64_t lines) {
  if (lines == 0) return 0;
  return boundingSizeWithAttributes(stringWithNumerOfLine(lines), attributes, {kUnlimited, kUnlimited}, 0).height;
}
