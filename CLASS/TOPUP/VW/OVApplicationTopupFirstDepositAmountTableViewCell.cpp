#include "TOPUP/VW/OVApplicationTopupFirstDepositAmountTableViewCell.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "CATEGORY/NSString+Money.h"
#include "COMPONENT/INPUT/OVActionDisabledInput.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/VW/OVFundsRowCard.h"
#include "TOPUP/ML/OVApplicationPathwayModel.h"
#include "TOPUP/ML/OVApplicationPathwayRateModel.h"
#include "TOPUP/ML/OVApplicationTopupCharge.h"
#include "TOPUP/ML/OVInitialTopupNoviceRechargeModel.h"
#include "TOPUP/VW/OVApplicationTopupFirstDepositCashBackView.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/LayoutPriority.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVApplicationTopupFirstDepositAmountTableViewCell);

void OVApplicationTopupFirstDepositAmountTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  container = ov_addFundsRowCard(*contentView(), ui::kPriorityLow);

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("Deposit_Amount"));
  titleLabel->setFont(ui::Font::systemFont(15));
  titleLabel->setTextColor(theme.titleColor);
  container->addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.top().equalTo(10);
    make.right().equalTo(-15);
    make.height().equalTo(20);
  });

  textField = std::make_shared<OVActionDisabledInput>();
  textField->setFont(ui::Font::systemFont(18, ui::FontWeight::Medium));
  textField->setTextColor(theme.titleColor);
  textField->setTextAlignment(ui::TextAlignment::Left);
  // The tiers are dollar amounts; the unit comes from the money formatter like every other amount.
  auto dollar = std::make_shared<ui::Label>();
  dollar->setText(ov_moneyUnitText("USD"));
  dollar->setFont(ui::Font::boldSystemFont(20));
  // As wide as the unit and a blank's gap, so the amount stands right after it ("$ 100").
  dollar->setFrame({{0, 0}, {dollar->intrinsicContentSize().width + 6, 25}});
  dollar->setTextColor(theme.titleColor);
  textField->setLeftView(dollar, ui::TextFieldViewMode::Always);
  textField->setEnabled(false);
  container->addSubview(textField);
  ui::makeConstraints(*textField, [this](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::Bottom)).offset(5);
    make.left().right().equalTo(titleLabel);
    make.height().equalTo(35);
  });

  lineView = std::make_shared<ui::View>();
  lineView->setBackgroundColor(theme.subTitleColor.withAlpha(0.1));
  container->addSubview(lineView);
  ui::makeConstraints(*lineView, [this](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(textField, ui::LayoutAttribute::Bottom));
    make.left().right().equalTo(titleLabel);
    make.height().equalTo(1);
  });

  container->addSubview(cashBackView());
  ui::makeConstraints(*cashBackView_, [this](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(lineView, ui::LayoutAttribute::Bottom)).offset(15);
    make.left().equalTo(15);
    make.right().equalTo(-15);
    make.height().equalTo(21);
  });

  amountNameLabel = std::make_shared<ui::Label>();
  amountNameLabel->setText(OVLocalizedString("Deposit_ActualAmountPaid"));
  amountNameLabel->setFont(ui::Font::systemFont(13));
  amountNameLabel->setTextColor(theme.titleColor);
  container->addSubview(amountNameLabel);
  ui::makeConstraints(*amountNameLabel, [this](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(cashBackView_, ui::LayoutAttribute::Bottom)).offset(10);
    make.left().equalTo(titleLabel);
  });

  amountLabel = std::make_shared<ui::Label>();
  amountLabel->setFont(ui::Font::boldSystemFont(13));
  amountLabel->setTextColor(theme.errorTipColor);
  container->addSubview(amountLabel);
  ui::makeConstraints(*amountLabel, [this](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(amountNameLabel, ui::LayoutAttribute::Right)).offset(2);
    make.centerY().equalTo(amountNameLabel);
    make.right().lessThanOrEqualTo(-15);
  });

  infoLabel = std::make_shared<ui::Label>();
  infoLabel->setFont(ui::Font::systemFont(11));
  infoLabel->setTextColor(theme.subTitleColor);
  infoLabel->setNumberOfLines(0);
  container->addSubview(infoLabel);
  ui::makeConstraints(*infoLabel, [this](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(amountNameLabel, ui::LayoutAttribute::Bottom)).offset(5);
    make.left().right().equalTo(titleLabel);
    make.bottom().equalTo(-10);
  });
}

const std::shared_ptr<OVApplicationTopupFirstDepositCashBackView>&
OVApplicationTopupFirstDepositAmountTableViewCell::cashBackView() {
  if (!cashBackView_) cashBackView_ = OVApplicationTopupFirstDepositCashBackView::init();
  return cashBackView_;
}

void OVApplicationTopupFirstDepositAmountTableViewCell::setModel(
    const std::shared_ptr<OVInitialTopupNoviceRechargeModel>& tier) {
  model_ = tier;
  if (!tier) return;
  textField->setText(tier->money);
  cashBackView()->setModel(tier);
}

void OVApplicationTopupFirstDepositAmountTableViewCell::setBonusTag(const std::optional<std::string>& tag) {
  bonusTag_ = tag;
  cashBackView()->setBonusTag(tag);
}

void OVApplicationTopupFirstDepositAmountTableViewCell::updateChanneRate(
    const std::shared_ptr<OVApplicationPathwayRateModel>& rate, const std::shared_ptr<OVApplicationPathwayModel>& channel) {
  rateModel_ = rate;
  channelModel_ = channel;
  p_calcuteRateAndFee();
}

void OVApplicationTopupFirstDepositAmountTableViewCell::p_calcuteRateAndFee() {
  if (!channelModel_ || !rateModel_) {
    infoLabel->setText("");
    return;
  }
  auto& theme = OVApplicationThemeManager::sharedManager();
  amountNameLabel->setTextColor(theme.titleColor);
  amountNameLabel->setText(OVLocalizedString(channelModel_->u_Type() == 3 ? "USDT_ConvertUsdt" : "Deposit_ActualAmountPaid"));
  const auto charge =
      OVApplicationTopupCharge::of(textField->text(), channelModel_->commission, rateModel_->rate, rateModel_->digits);
  std::string info = OVApplicationTopupCharge::feeLine(channelModel_->commission, charge.fee);
  info += ov_conversionText(charge.total, "USD", charge.converted, rateModel_->currency);
  infoLabel->setTextColor(theme.subTitleColor);
  infoLabel->setText(info);
  amountLabel->setText(ov_moneyText(charge.converted, rateModel_->currency));
}
