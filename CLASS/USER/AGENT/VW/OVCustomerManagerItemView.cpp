#include "USER/AGENT/VW/OVCustomerManagerItemView.h"
#include "USER/AGENT/VW/OVCustomerManagerColors.h"

#include "CATEGORY/UILabel+Category.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Views/Label.h"

std::shared_ptr<OVCustomerManagerItemView> OVCustomerManagerItemView::init() {
  auto tile = std::make_shared<OVCustomerManagerItemView>();
  tile->build();
  return tile;
}

void OVCustomerManagerItemView::build() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = (ui::Screen::mainScreen().shorterSide() - 5 * theme.xPadding) / 2;
  setFrame({0, 0, width, 64.5});
  setBackgroundColor(ui::Color::hexOr("F4F7FF", theme.backgroundColor));
  setCornerRadius(6);
  titleLabel = labelWithText("", ui::Font::systemFont(12), ovManagerCaptionColor(),
                             ui::TextAlignment::Center);
  titleLabel->setFrame({0, 12, width, 16});
  contentLabel = labelWithText("", ui::Font::systemFont(14), theme.titleColor, ui::TextAlignment::Center);
  contentLabel->setFrame({0, 12 + 16 + 8, width, 18});
  addSubview(titleLabel);
  addSubview(contentLabel);
}
