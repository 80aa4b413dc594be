#include "MARKETS/VW/OVMarketsIndicatorCell.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"

void OVMarketsIndicatorCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  titleL = std::make_shared<ui::Label>();
  titleL->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  titleL->setTextAlignment(ui::TextAlignment::Center);
  titleL->setAdjustsFontSizeToFitWidth(true);
  titleL->setTextColor(OVApplicationThemeManager::sharedManager().titleColor);
  contentView()->addSubview(titleL);
  ui::makeConstraints(*titleL, [&](ui::ConstraintMaker& make) {
    make.top().bottom().equalTo(contentView());
    make.left().equalTo(contentView()).offset(5);
    make.right().equalTo(contentView()).offset(-5);
  });
  setSelectFlag(false);
}

void OVMarketsIndicatorCell::setText(const std::string& text) {
  text_ = text;
  titleL->setText(text);
}

void OVMarketsIndicatorCell::setSelectFlag(bool flag) {
  selectFlag_ = flag;
  contentView()->setBackgroundColor(flag ? ui::Color::hexOr("EEF1FA", ui::Color::whiteColor()) : ui::Color::whiteColor());
}
