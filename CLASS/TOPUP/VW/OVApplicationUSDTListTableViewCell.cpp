#include "TOPUP/VW/OVApplicationUSDTListTableViewCell.h"

#include "BASE/OVClassRegistry.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVApplicationPathwayModel.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVApplicationUSDTListTableViewCell);
OV_REGISTER_TABLE_CELL(OVApplicationUSDTUnAvaiableListTableViewCell);

namespace {
const ui::Color kSystemRed = ui::Color::rgb255(255, 59, 48);
}

void OVApplicationUSDTListTableViewCell::qrn_onInitViews() {
  OVApplicationBaseShadowTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double x = theme.xPadding;

  nameLabel = std::make_shared<ui::Label>();
  nameLabel->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  nameLabel->setTextColor(theme.titleColor);
  bgView->addSubview(nameLabel);

  rangeLabel = std::make_shared<ui::Label>();
  rangeLabel->setFont(ui::Font::systemFont(12));
  rangeLabel->setTextColor(theme.subTitleColor);
  bgView->addSubview(rangeLabel);

  feeLabel = std::make_shared<ui::Label>();
  feeLabel->setFont(ui::Font::systemFont(13));
  feeLabel->setTextColor(theme.titleColor);
  feeLabel->setTextAlignment(ui::TextAlignment::Right);
  bgView->addSubview(feeLabel);

  ui::makeConstraints(*nameLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(x);
    make.top().equalTo(12);
    make.right().equalTo(ui::anchor(feeLabel, ui::LayoutAttribute::Left)).offset(-10);
    make.height().equalTo(20);
  });
  ui::makeConstraints(*rangeLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(x);
    make.top().equalTo(ui::anchor(nameLabel, ui::LayoutAttribute::Bottom)).offset(6);
    make.height().equalTo(17);
  });
  ui::makeConstraints(*feeLabel, [&](ui::ConstraintMaker& make) {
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
  nameLabel->setText(c.name);
  rangeLabel->setText(OVLocalizedString("WithDraw_Limit") + " $" + c.limitMinMoney + "-" + "$" + c.limitMaxMoney);
  feeLabel->setText(c.commission.empty() ? "" : c.commission + "%");
}

void OVApplicationUSDTListTableViewCell::setSelected(bool selected, bool animated) {
  OVApplicationBaseShadowTableViewCell::setSelected(selected, animated);
  if (!bgView) return;
  bgView->setBorderWidth(selected ? 1 : 0);
  bgView->setBorderColor(selected ? OVApplicationThemeManager::sharedManager().mainColor : ui::Color::clear());
}

void OVApplicationUSDTUnAvaiableListTableViewCell::qrn_onInitViews() {
  OVApplicationUSDTListTableViewCell::qrn_onInitViews();
  rangeLabel->setTextColor(kSystemRed);
  badgeLabel = std::make_shared<ui::Label>();
  badgeLabel->setText("!");
  badgeLabel->setFont(ui::Font::systemFont(14));
  badgeLabel->setTextColor(ui::Color::whiteColor());
  badgeLabel->setTextAlignment(ui::TextAlignment::Center);
  badgeLabel->setBackgroundColor(kSystemRed);
  badgeLabel->setCornerRadius(6);
  badgeLabel->setClipsToBounds(true);
  bgView->addSubview(badgeLabel);
  ui::makeConstraints(*badgeLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(rangeLabel, ui::LayoutAttribute::Right)).offset(6);
    make.centerY().equalTo(rangeLabel);
    make.width().height().equalTo(14);
  });
}
