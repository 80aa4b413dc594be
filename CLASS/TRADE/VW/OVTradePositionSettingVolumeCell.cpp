#include "TRADE/VW/OVTradePositionSettingVolumeCell.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVTradePositionSettingVolumeCell);

void OVTradePositionSettingVolumeCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  const auto& content = contentView();
  auto caption = std::make_shared<ui::Label>();
  caption->setText(OVLocalizedString("Deal_Lot"));
  caption->setFont(ui::Font::systemFont(12));
  caption->setTextColor(theme.subTitleColor);
  caption->setTextAlignment(ui::TextAlignment::Center);
  lotsLabel = std::make_shared<ui::Label>();
  lotsLabel->setText("0");
  lotsLabel->setFont(ui::Font::systemFont(18));
  lotsLabel->setTextColor(theme.titleColor);
  lotsLabel->setTextAlignment(ui::TextAlignment::Center);
  content->addSubview(caption);
  content->addSubview(lotsLabel);
  ui::makeConstraints(*caption, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(20);
    make.right().equalTo(content).offset(-20);
    make.top().equalTo(content).offset(10);
    make.height().equalTo(15);
  });
  ui::makeConstraints(*lotsLabel, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(caption);
    make.top().equalTo(ui::anchor(caption, ui::LayoutAttribute::Bottom)).offset(5);
    make.height().equalTo(25);
    make.bottom().equalTo(content).offset(-5);
  });
}
