#include "TRADE/VW/OVTradePositionSettingPriceCell.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVTradePositionSettingPriceCell);

namespace {

std::shared_ptr<OVTitleValueView> settingPriceValue(const char* titleKey) {
  const auto& title = OVApplicationThemeManager::sharedManager().titleColor;
  return OVTitleValueView::initWithDirection(1, OVLocalizedString(titleKey), ui::Font::systemFont(12), title,
                                             ui::TextAlignment::Center, "0.00", ui::Font::systemFont(14), title,
                                             ui::TextAlignment::Center);
}

}  // namespace

void OVTradePositionSettingPriceCell::setupView() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const auto& content = contentView();
  bgView = std::make_shared<ui::View>();
  bgView->setBackgroundColor(theme.mainColor);
  bgView->setCornerRadius(10);
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("SLTP_Setting_Title"));
  titleLabel->setFont(ui::Font::boldSystemFont(17));
  titleLabel->setTextColor(theme.titleColor);
  titleLabel->setTextAlignment(ui::TextAlignment::Center);
  openPriceView = settingPriceValue("Position_OpenPrice");
  currentPriceView = settingPriceValue("Position_CurrentPrice");
  content->addSubview(bgView);
  bgView->addSubview(titleLabel);
  bgView->addSubview(openPriceView);
  bgView->addSubview(currentPriceView);

  ui::makeConstraints(*bgView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(27);
    make.right().equalTo(content).offset(-27);
    make.top().equalTo(content).offset(10);
    make.bottom().equalTo(content).offset(-10);
  });
  const auto& box = bgView;
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(box);
    make.top().equalTo(box).offset(10);
    make.height().equalTo(20);
  });
  ui::makeConstraints(*openPriceView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(box).offset(10);
    make.top().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::Bottom)).offset(15);
    make.height().equalTo(35).priority(750);
    make.bottom().equalTo(box).offset(-15);
  });
  ui::makeConstraints(*currentPriceView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(openPriceView, ui::LayoutAttribute::Right)).offset(10);
    make.right().equalTo(box).offset(-10);
    make.width().equalTo(openPriceView);
    make.top().bottom().equalTo(openPriceView);
  });
}

void OVTradePositionSettingPriceCell::updateOpenPrice(const std::string& openPrice, const std::string& currentPrice) {
  openPriceView->valueLabel()->setText(openPrice);
  currentPriceView->valueLabel()->setText(currentPrice);
}
