#include "TOPUP/VW/OVApplicationUSDTListTableViewCell.h"

#include "CATEGORY/NSString+Money.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVApplicationPathwayModel.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/SYMBOL/OVSymbolManager.h"

OV_REGISTER_TABLE_CELL(OVApplicationUSDTListTableViewCell);
OV_REGISTER_TABLE_CELL(OVApplicationUSDTUnAvaiableListTableViewCell);

namespace {
// The system red, darkened until it reads as text on white and under white text.
const ui::Color kSystemRed = ui::darkenedToContrast(ui::Color::rgb255(255, 59, 48), ui::Color::whiteColor(), ui::kTextContrast);
}

void OVApplicationUSDTListTableViewCell::qrn_onInitViews() {
  OVApplicationBaseShadowTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double x = theme.xPadding;

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  titleLabel->setTextColor(theme.titleColor);
  bgView->addSubview(titleLabel);

  markLabel = std::make_shared<ui::Label>();
  markLabel->setFont(ui::Font::systemFont(12));
  markLabel->setTextColor(theme.subTitleColor);
  bgView->addSubview(markLabel);

  infoLabel = std::make_shared<ui::Label>();
  infoLabel->setFont(ui::Font::systemFont(12));
  infoLabel->setTextColor(theme.subTitleColor);
  infoLabel->setTextAlignment(ui::TextAlignment::Right);
  bgView->addSubview(infoLabel);

  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(x);
    make.top().equalTo(12);
    make.right().equalTo(ui::anchor(infoLabel, ui::LayoutAttribute::Left)).offset(-10);
    make.height().equalTo(20);
  });
  ui::makeConstraints(*markLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(x);
    make.top().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::Bottom)).offset(6);
    make.height().equalTo(17);
  });
  ui::makeConstraints(*infoLabel, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(-x);
    make.centerY().equalTo(0);
    make.width().equalTo(90);
  });
  bgView->setBorderColor(ui::Color::clear());
}

void OVApplicationUSDTListTableViewCell::setChannelModel(std::shared_ptr<OVApplicationPathwayModel> channel) {
  channelModel_ = std::move(channel);
  if (!channelModel_) return;
  const auto& c = *channelModel_;
  titleLabel->setText(c.name);
  markLabel->setText(OVLocalizedString("WithDraw_Limit") + " " + ov_moneyRangeText(c.limitMinMoney, c.limitMaxMoney));
  infoLabel->setText(OVMarketsUtil::marginLevelPercentFormmate(c.commission));
}

void OVApplicationUSDTListTableViewCell::setSelected(bool selected, bool animated) {
  OVApplicationBaseShadowTableViewCell::setSelected(selected, animated);
  if (!bgView) return;
  bgView->setBorderWidth(selected ? 1 : 0);
  bgView->setBorderColor(selected ? OVApplicationThemeManager::sharedManager().mainColor : ui::Color::clear());
}

void OVApplicationUSDTUnAvaiableListTableViewCell::qrn_onInitViews() {
  OVApplicationUSDTListTableViewCell::qrn_onInitViews();
  markLabel->setTextColor(kSystemRed);
  badgeLabel = std::make_shared<ui::Label>();
  badgeLabel->setText("!");
  // The glyph's line box stays inside the 12-point circle.
  badgeLabel->setFont(ui::Font::systemFont(9, ui::FontWeight::Bold));
  badgeLabel->setTextColor(ui::Color::whiteColor());
  badgeLabel->setTextAlignment(ui::TextAlignment::Center);
  badgeLabel->setBackgroundColor(kSystemRed);
  badgeLabel->setCornerRadius(6);
  badgeLabel->setClipsToBounds(true);
  bgView->addSubview(badgeLabel);
  // The badge stands where the limits began; they move to its right.
  ui::makeConstraints(*badgeLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(OVApplicationThemeManager::sharedManager().xPadding);
    make.centerY().equalTo(markLabel);
    make.width().height().equalTo(12);
  });
  ui::remakeConstraints(*markLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(badgeLabel, ui::LayoutAttribute::Right)).offset(10);
    make.top().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::Bottom)).offset(6);
    make.height().equalTo(17);
  });
}
