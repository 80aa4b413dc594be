#include "COMMON/POPUP/OVPopupParts.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Text/TextLayout.h"

namespace ovpopup {

ui::Color hexColor(std::string_view hex) { return ui::Color::hexOr(hex, ui::Color::whiteColor()); }

std::shared_ptr<ui::View> hairline(const ui::Rect& frame) {
  auto line = std::make_shared<ui::View>(frame);
  line->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  return line;
}

double textHeight(const ui::AttributedString& text, const ui::Font& font, double width) {
  if (text.empty()) return 0;
  ui::TextStyle style;
  style.font = font;
  style.numberOfLines = 0;
  style.lineBreakMode = ui::LineBreakMode::WordWrap;
  return ui::TextLayout::measure(text, style, width).height;
}

double textHeight(std::string_view text, const ui::Font& font, double width) {
  return textHeight(ui::AttributedString(text), font, width);
}

double alertWidthPercent(double shorterSide) { return (shorterSide - 60) / shorterSide; }

void styleAlertCard(ui::View& card) {
  card.setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor);
  card.setCornerRadius(13);
  card.setClipsToBounds(true);
}

}  // namespace ovpopup
