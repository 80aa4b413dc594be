#include "COMMON/ATTRIBUTE/OVApplicationAttributeTextModel.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "Foundation/ModelMapping.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/ColorContrast.h"

#include <boost/json/array.hpp>

std::uint64_t OVApplicationAttributeTextModel::textType() const {
  if (type == "title") return 0;
  if (type == "subTitle") return 1;
  return 2;
}

ui::Font OVApplicationAttributeTextModel::font() const {
  switch (textType()) {
    case 0: return ui::Font::boldSystemFont(15);
    case 1: return ui::Font::systemFont(14, ui::FontWeight::Medium);
    default: return ui::Font::systemFont(12, ui::FontWeight::Medium);
  }
}

ui::Color OVApplicationAttributeTextModel::textColor() const {
  // The paragraphs' blue-grey, dark enough to read on the sheet's white.
  if (textType() == 2) {
    return ui::darkenedToContrast(colorWithHexStringOrClear("A4A5B0"), ui::Color::whiteColor(), ui::kTextContrast);
  }
  return OVApplicationThemeManager::sharedManager().titleColor;
}

const ui::AttributedString& OVApplicationAttributeTextModel::attributedString() {
  if (!attributedString_) {
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = 3;
    // From the leading edge: justified, a short paragraph's lines opened wide gaps between words.
    paragraph.alignment = ui::TextAlignment::Natural;
    ui::TextAttributes attributes;
    attributes.paragraphStyle = paragraph;
    attributes.font = font();
    attributes.foregroundColor = textColor();
    attributedString_ = ui::AttributedString(text + "\n\n", attributes);
  }
  return *attributedString_;
}

ui::AttributedString OVApplicationAttributeTextJoined(const boost::json::array& items) {
  ui::AttributedString joined;
  for (const auto& item : items) {
    auto model = foundation::modelFromJson<OVApplicationAttributeTextModel>(item);
    if (model) joined.append(model->attributedString());
  }
  return joined;
}
