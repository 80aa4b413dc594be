#include "TOPUP/VW/OVApplicationAuditInfoCell.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/NSString+Percent.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "TOPUP/VW/OVFundsTitleValueRow.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVApplicationTopupOrderDetailModel.h"
#include "UIKit/Drawing/Layer.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "WITHDRAW/ML/OVApplicationWithdrawRecordModel.h"

#include <cstdlib>

OV_REGISTER_TABLE_CELL(OVApplicationAuditInfoCell);

namespace {
constexpr double kAuditRowHeight = 35;
}

void OVApplicationAuditInfoCell::qrn_onInitViews() {
  OVApplicationBaseShadowTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();

  headerView = std::make_shared<ui::View>();
  headerView->setBackgroundColor(theme.mainColor);
  auto gradient = std::make_shared<ui::GradientLayer>();
  gradient->setGradient({{ui::Color::rgb255(69, 88, 255), ui::Color::rgb255(115, 132, 255)}, {0.1, 0.7}});
  gradient->setStartPoint({0, 0});
  gradient->setEndPoint({1, 1});
  headerView->addSublayer(gradient);
  headerView->setLayoutSubviewsCallback([gradient](ui::View& band) { gradient->setFrame(band.bounds()); });
  bgView->addSubview(headerView);
  ui::makeConstraints(*headerView, [](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(0);
    make.height().equalTo(50);
  });

  nameLabel = std::make_shared<ui::Label>();
  nameLabel->setFont(ui::Font::boldSystemFont(20));
  nameLabel->setTextColor(ui::Color::whiteColor());  // reads on both ends of the blue band
  nameLabel->setTextAlignment(ui::TextAlignment::Center);
  headerView->addSubview(nameLabel);
  ui::makeConstraints(*nameLabel, [](ui::ConstraintMaker& make) {
    make.left().right().equalTo(0);
    make.centerY().equalTo(0);
  });

  auto row = [&](const char* title) { return ov_addFundsTitleValueRow(*bgView, title); };
  orderNumberView = row("Remit_OrderNo");
  amountView = row("Card_Recharge_Amount");
  rateView = row("Remit_Rate");
  feeView = row("Remit_Fee");

  const double x = theme.xPadding;
  ui::makeConstraints(*orderNumberView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(x);
    make.right().equalTo(-x);
    make.top().equalTo(ui::anchor(headerView, ui::LayoutAttribute::Bottom)).offset(10);
    make.height().equalTo(kAuditRowHeight);
  });
  // The amount, the fee and their total, one under the other.
  ui::makeConstraints(*amountView, [&](ui::ConstraintMaker& make) {
    make.left().right().height().equalTo(orderNumberView);
    make.top().equalTo(ui::anchor(orderNumberView, ui::LayoutAttribute::Bottom));
  });
  ui::makeConstraints(*feeView, [&](ui::ConstraintMaker& make) {
    make.left().right().height().equalTo(orderNumberView);
    make.top().equalTo(ui::anchor(amountView, ui::LayoutAttribute::Bottom));
  });
  ui::makeConstraints(*rateView, [&](ui::ConstraintMaker& make) {
    make.left().right().height().equalTo(orderNumberView);
    make.top().equalTo(ui::anchor(feeView, ui::LayoutAttribute::Bottom));
  });
}

bool ov_depositWasPaid(const std::string& status) {
  return !status.empty() && status != "ORDER" && status != "CANCEL" && status != "FAIL" && status != "TIMEOUT";
}

void OVApplicationAuditInfoCell::setInfoModel(std::shared_ptr<OVApplicationTopupOrderDetailModel> model) {
  infoModel_ = std::move(model);
  if (!infoModel_) return;
  const auto& m = *infoModel_;
  const std::string usd = OVMarketsUtil::USDCurrencyString();
  nameLabel->setText(ov_moneyText(m.orderRecharge, usd));
  orderNumberView->valueLabel()->setText(m.orderNo);
  amountView->valueLabel()->setText(ov_moneyText(m.orderRecharge, usd));
  feeView->valueLabel()->setText(ov_moneyText(m.handingFee, usd));
  feeView->titleLabel()->setText(OVLocalizedString("Remit_Fee") + " (" + ov_percentText(m.handingFeeRate) + ")");
  // The total says it was paid only once it was; paid in another currency, it says how much of that.
  const std::string total = mx_decimalWithType(0, m.orderRecharge, m.handingFee).value_or("0");
  const std::string conversion = ov_conversionText(total, usd, m.paymentMoney, m.currencyType);
  rateView->titleLabel()->setText(OVLocalizedString(ov_depositWasPaid(m.orderStatus) ? "Remit_Rate" : "Card_Recharge_Rate"));
  rateView->valueLabel()->setText(conversion.empty() ? ov_moneyText(total, usd) : conversion);
}

// The withdrawal summary -------------------------------------------------------------------------

OV_REGISTER_TABLE_CELL(OVApplicationWithdrawAuditInfoTableViewCell);

void OVApplicationWithdrawAuditInfoTableViewCell::qrn_onInitViews() {
  OVApplicationAuditInfoCell::qrn_onInitViews();
  pinCardForSelfSizing();
  bankView = ov_addFundsTitleValueRow(*bgView, "WithDraw_BankName");
  amountView->titleLabel()->setText(OVLocalizedString("WithDraw_ActureReceived"));
  ui::makeConstraints(*bankView, [&](ui::ConstraintMaker& make) {
    make.left().right().height().equalTo(orderNumberView);
    make.top().equalTo(ui::anchor(orderNumberView, ui::LayoutAttribute::Bottom));
  });
  p_placeFeeView(true);
}

void OVApplicationWithdrawAuditInfoTableViewCell::p_placeFeeView(bool shown) {
  feeView->setHidden(!shown);
  ui::remakeConstraints(*feeView, [&](ui::ConstraintMaker& make) {
    make.left().right().height().equalTo(orderNumberView);
    make.top().equalTo(ui::anchor(bankView, ui::LayoutAttribute::Bottom));
  });
  const auto& above = shown ? feeView : bankView;
  rateView->setHidden(false);
  ui::remakeConstraints(*rateView, [&](ui::ConstraintMaker& make) {
    make.left().right().height().equalTo(orderNumberView);
    make.top().equalTo(ui::anchor(above, ui::LayoutAttribute::Bottom));
  });
  ui::remakeConstraints(*amountView, [&](ui::ConstraintMaker& make) {
    make.left().right().height().equalTo(orderNumberView);
    make.top().equalTo(ui::anchor(rateView, ui::LayoutAttribute::Bottom));
    make.bottom().equalTo(-5).priority(900);  // 10 above the row's bottom, under the card's inset of 5
  });
}

void OVApplicationWithdrawAuditInfoTableViewCell::setDrawInfoModel(std::shared_ptr<OVApplicationWithdrawRecordModel> model) {
  drawInfoModel_ = std::move(model);
  if (!drawInfoModel_) return;
  const auto& m = *drawInfoModel_;
  const std::string usd = OVMarketsUtil::USDCurrencyString();
  orderNumberView->valueLabel()->setText(m.withdrawNo);
  bankView->valueLabel()->setText(m.u_bankNameCardNoString());
  amountView->valueLabel()->setText(ov_moneyText(m.receiveMoney, m.receiveCurrency));
  rateView->valueLabel()->setText(ov_conversionText(m.withdrawActualMoney, usd, m.exchangeRateMoney, m.receiveCurrency));
  rateView->setHidden(rateView->valueLabel()->text().empty());
  nameLabel->setText(ov_moneyText(m.withdrawMoney, usd));
  // Read as a number: an empty or unreadable fee is none.
  const bool hasFee = std::strtod(m.handingFee.c_str(), nullptr) != 0;
  feeView->valueLabel()->setText(hasFee ? ov_moneyText(m.handingFee, usd) : std::string());
  p_placeFeeView(hasFee);
}
