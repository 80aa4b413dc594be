#include "CATEGORY/NSString+Attribute.h"

#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "UIKit/Drawing/Image.h"

#include <cctype>

ui::AttributedString toAttrMWith(std::string_view text, const OVAttributes& attributes) {
  return ui::AttributedString(text, attributes.value_or(ui::TextAttributes{}));
}

ui::AttributedString toAttrMWith(std::string_view text, const OVAttributes& attributes,
                                 const OVAttributes& importantAttributes) {
  const auto parts = OVCommon::findImportantTextIn(text);
  if (parts.empty()) return toAttrMWith(text, attributes);
  auto out = toAttrMWith(OVCommon::removeImportantTagIn(text), attributes);
  for (const auto& part : parts) changeWithText(out, part, importantAttributes);
  return out;
}

void changeWithText(ui::AttributedString& target, std::string_view text, const OVAttributes& attributes) {
  if (text.empty()) return;
  const auto at = target.string().find(text);
  if (at == std::string::npos) return;
  target.setAttributes({at, text.size()}, attributes.value_or(ui::TextAttributes{}));
}

void changeAllWithText(ui::AttributedString& target, std::string_view text, const OVAttributes& attributes) {
  if (text.empty()) return;
  auto lower = [](std::string s) {
    for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  const std::string haystack = lower(target.string()), needle = lower(std::string(text));
  std::vector<ui::TextRange> found;
  for (auto at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + needle.size()))
    found.push_back({at, needle.size()});
  for (const auto& range : found) target.setAttributes(range, attributes.value_or(ui::TextAttributes{}));
}

void appendImageWithImageName(ui::AttributedString& target, const std::string& name, const ui::Rect& bounds) {
  target.append(ui::AttributedString::withAttachment({ui::Image::named(name), bounds}));
}

void ov_appendChevron(ui::AttributedString& target, const ui::Color& color, const ui::Font& font, double size) {
  target.append(" ", ui::TextAttributes{.font = font});
  // Attachments sit on the baseline: centred on the capitals (about 0.7 of the ascender).
  const double lift = (font.ascender() * 0.7 - size) / 2;
  target.append(ui::AttributedString::withAttachment(
      {mx_imageTintedWithColor(ui::Image::named("icon_vip_arrow"), color), {{0, lift}, {size, size}}}));
}

const ui::ParagraphStyle& ov_formParagraphStyle() {
  static const ui::ParagraphStyle style = [] {
    ui::ParagraphStyle s;
    s.lineSpacing = 3;
    s.alignment = ui::TextAlignment::Justified;
    return s;
  }();
  return style;
}
