#include "TOPUP/VW/OVTopupHistoryTableViewCell.h"

#include "CATEGORY/NSString+TimeSpan.h"
#include "CATEGORY/UILabel+Category.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVApplicationTopupHelper.h"
#include "TOPUP/ML/OVTopupHistoryModel.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "WITHDRAW/ML/OVApplicationWithdrawRecordModel.h"

using A = ui::LayoutAttribute;

namespace {

constexpr double kLowResistance = 250;
// The captions' grey, dark enough to read on the row's white.
const ui::Color kCaptionColor =
    ui::darkenedToContrast(ui::Color::hexOr("999999", ui::Color::black()), ui::Color::whiteColor(), ui::kTextContrast);
const ui::Color kDepositSuccessColor = ui::Color::hexOr("00B15F", ui::Color::black());
// The platform's standard red, not the theme's.
const ui::Color kDepositFailedColor = ui::Color::rgba(1, 0, 0);

void lowerResistance(ui::Label& label) {
  label.setContentCompressionResistancePriority(kLowResistance, ui::LayoutAxis::Horizontal);
  label.setContentCompressionResistancePriority(kLowResistance, ui::LayoutAxis::Vertical);
}

}  // namespace

void OVTopupHistoryTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double x = theme.xPadding;
  const ui::Font line = ui::Font::systemFont(15, ui::FontWeight::Medium), small = ui::Font::systemFont(13);
  auto content = contentView();

  nameLabel = labelWithText("", line, theme.titleColor, ui::TextAlignment::Left);
  amountLable = labelWithText("", line, theme.titleColor, ui::TextAlignment::Right);
  orderNumberTextLabel = labelWithText(OVLocalizedString("Record_OrderNo"), small, kCaptionColor, ui::TextAlignment::Left);
  orderNumberLabel = labelWithText("", small, theme.titleColor, ui::TextAlignment::Right);
  timeTextLabel =
      labelWithText(OVLocalizedString("Home_Genius_Filter_Time"), small, kCaptionColor, ui::TextAlignment::Left);
  timeLabel = labelWithText("", small, theme.titleColor, ui::TextAlignment::Left);
  statusLabel = labelWithText("", small, theme.subTitleColor, ui::TextAlignment::Right);
  for (const auto& label : {amountLable, timeLabel, orderNumberLabel}) lowerResistance(*label);
  for (const auto& label :
       {nameLabel, amountLable, orderNumberTextLabel, orderNumberLabel, timeTextLabel, timeLabel, statusLabel})
    content->addSubview(label);

  ui::makeConstraints(*nameLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(x);
    m.top().equalTo(15);
  });
  ui::makeConstraints(*amountLable, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(-x);
    m.centerY().equalTo(ui::anchor(nameLabel, A::CenterY));
    m.left().greaterThanOrEqualTo(ui::anchor(nameLabel, A::Right)).offset(15);
  });
  ui::makeConstraints(*orderNumberTextLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(x);
    m.top().equalTo(ui::anchor(nameLabel, A::Bottom)).offset(8);
  });
  ui::makeConstraints(*orderNumberLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(ui::anchor(amountLable, A::Right));
    m.centerY().equalTo(ui::anchor(orderNumberTextLabel, A::CenterY));
    m.left().greaterThanOrEqualTo(ui::anchor(orderNumberTextLabel, A::Right)).offset(15);
  });
  ui::makeConstraints(*timeTextLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(x);
    m.top().equalTo(ui::anchor(orderNumberTextLabel, A::Bottom)).offset(8);
  });
  ui::makeConstraints(*timeLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(ui::anchor(amountLable, A::Right));
    m.centerY().equalTo(ui::anchor(timeTextLabel, A::CenterY));
    m.left().greaterThanOrEqualTo(ui::anchor(timeTextLabel, A::Right)).offset(15);
  });
  ui::makeConstraints(*statusLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(ui::anchor(amountLable, A::Right));
    m.top().equalTo(ui::anchor(timeLabel, A::Bottom)).offset(4);
  });
}

void OVTopupHistoryTableViewCell::setRechargeHistoryModel(const std::shared_ptr<OVTopupHistoryModel>& model) {
  if (!model) return;
  rechargeHistoryModel = model;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  nameLabel->setText(model->channelName);
  amountLable->setText(OVMarketsUtil::currencyString(model->orderMoney));
  timeLabel->setText(timeSpane(model->orderTime));
  orderNumberLabel->setText(model->orderNo);
  // The status reads as on the order's result page and detail, whatever text the server sent with
  // it. Only a word the app does not know stays blank.
  std::string status = OVApplicationTopupHelper::orderStatusText(model->orderStatus);
  ui::Color color = theme.subTitleColor;
  switch (OVApplicationTopupHelper::fundsOrderStatusWithStatuString(model->orderStatus)) {
    case 1:
    case 2:
    case 3:
    case 8:
    case 9: break;
    case 4: color = kDepositSuccessColor; break;
    case 5:
    case 6:
    case 7: color = kDepositFailedColor; break;
    default: status.clear(); break;
  }
  statusLabel->setText(status);
  statusLabel->setTextColor(OVApplicationThemeManager::textToneOn(color, ui::Color::whiteColor()));
}

void OVTopupHistoryTableViewCell::setDrawModel(const std::shared_ptr<OVApplicationWithdrawRecordModel>& model) {
  if (!model) return;
  drawModel = model;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  nameLabel->setText(model->u_bankNameCardNoString());
  amountLable->setText(OVMarketsUtil::currencyString(model->withdrawMoney));
  timeLabel->setText(timeSpane(model->createTime));
  statusLabel->setText(model->orderStatusName);
  orderNumberLabel->setText(model->withdrawNo);
  const int64_t number = OVApplicationTopupHelper::fundsOrderStatusWithStatuString(model->status);
  statusLabel->setTextColor(theme.textToneOn(number >= 5 && number <= 8 ? theme.redColor : theme.greenColor, ui::Color::whiteColor()));
}
