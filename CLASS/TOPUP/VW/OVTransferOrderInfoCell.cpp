#include "TOPUP/VW/OVTransferOrderInfoCell.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/NSString+Percent.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "TOPUP/VW/OVApplicationAuditInfoCell.h"
#include "TOPUP/VW/OVFundsCopyButton.h"
#include "TOPUP/VW/OVFundsTitleValueRow.h"
#include "UTIL/QDLUtil/QDLProxy.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVApplicationBaseTransferModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include "Foundation/RunLoop.h"
#include "Foundation/Timer.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Text/Pasteboard.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

#include <cstdio>

OV_REGISTER_TABLE_CELL(OVTransferOrderInfoCell);

namespace {
constexpr double kTitleValueHeight = 30;
constexpr int64_t kUnpaidStatus = 1;
// The system red, darkened until it reads as text on white and under white text.
const ui::Color kSystemRed = ui::darkenedToContrast(ui::Color::rgb255(255, 59, 48), ui::Color::whiteColor(), ui::kTextContrast);

std::string orZero(const std::string& text) { return text.empty() ? "0" : text; }
}  // namespace

OVTransferOrderInfoCell::~OVTransferOrderInfoCell() { p_stopCountdown(); }

void OVTransferOrderInfoCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double x = theme.xPadding;
  ui::View& content = *contentView();

  symbolLabel = std::make_shared<ui::Label>();
  symbolLabel->setFont(ui::Font::systemFont(22, ui::FontWeight::Medium));
  symbolLabel->setTextAlignment(ui::TextAlignment::Center);
  content.addSubview(symbolLabel);

  symbolCopyButton = ov_fundsCopyButton();
  content.addSubview(symbolCopyButton);

  symbolTipLabel = std::make_shared<ui::Label>();
  symbolTipLabel->setText(OVLocalizedString("Remit_RemaingPayTime"));
  symbolTipLabel->setFont(ui::Font::systemFont(12));
  symbolTipLabel->setTextColor(theme.titleColor.withAlpha(0.8));
  symbolTipLabel->setTextAlignment(ui::TextAlignment::Center);
  content.addSubview(symbolTipLabel);

  symbolTimeButton = std::make_shared<ui::Button>();
  symbolTimeButton->setImage(ui::Image::named("remit_timer_icon"));
  symbolTimeButton->setTitleColor(OVApplicationThemeManager::textToneOn(ui::Color::rgb255(2, 155, 13), ui::Color::whiteColor()));
  symbolTimeButton->titleLabel()->setFont(ui::Font::systemFont(14));
  symbolTimeButton->setUserInteractionEnabled(false);
  content.addSubview(symbolTimeButton);

  auto row = [&](const char* title) { return ov_addFundsTitleValueRow(content, title); };
  orderNumberView = row("Remit_OrderNo");
  orderNumCopyButton = ov_fundsCopyButton();
  content.addSubview(orderNumCopyButton);
  amountView = row("Card_Recharge_Amount");
  feeView = row("Remit_Fee");
  rateView = row("Remit_Rate");

  auto weak = std::weak_ptr<OVTransferOrderInfoCell>(
      std::static_pointer_cast<OVTransferOrderInfoCell>(shared_from_this()));
  for (const auto& button : {symbolCopyButton, orderNumCopyButton}) {
    ov_addEvent(*button, ui::ControlEventTouchUpInside, [weak](ui::Button& sender) {
      if (auto self = weak.lock()) self->p_onCopyButtonAction(sender);
    });
  }

  const double copyWidth = symbolCopyButton->sizeThatFits({200, 16}).width;
  ui::makeConstraints(*symbolLabel, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(0);
    make.top().equalTo(15);
  });
  ui::makeConstraints(*symbolCopyButton, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(-x);
    make.centerY().equalTo(symbolLabel);
    make.height().equalTo(16);
    make.width().equalTo(copyWidth);
  });
  ui::makeConstraints(*symbolTipLabel, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(0);
    make.top().equalTo(ui::anchor(symbolLabel, ui::LayoutAttribute::Bottom)).offset(5);
  });
  ui::makeConstraints(*symbolTimeButton, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(0);
    make.top().equalTo(ui::anchor(symbolTipLabel, ui::LayoutAttribute::Bottom)).offset(5);
    make.width().equalTo(160);
    make.height().equalTo(20);
  });
  p_placeOrderNumberView(false);
  ui::makeConstraints(*orderNumCopyButton, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(-x);
    make.centerY().equalTo(orderNumberView);
    make.height().equalTo(16);
    make.width().equalTo(copyWidth);
  });
  // The amount, the fee and their total, one under the other and spaced like the order number row.
  ui::makeConstraints(*amountView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(orderNumberView);
    make.right().equalTo(-x);
    make.top().equalTo(ui::anchor(orderNumberView, ui::LayoutAttribute::Bottom));
    make.height().equalTo(kTitleValueHeight);
  });
  ui::makeConstraints(*feeView, [&](ui::ConstraintMaker& make) {
    make.left().right().height().equalTo(amountView);
    make.top().equalTo(ui::anchor(amountView, ui::LayoutAttribute::Bottom));
  });
  ui::makeConstraints(*rateView, [&](ui::ConstraintMaker& make) {
    make.left().right().height().equalTo(amountView);
    make.top().equalTo(ui::anchor(feeView, ui::LayoutAttribute::Bottom));
    make.bottom().equalTo(-10).priority(750);
  });
}

void OVTransferOrderInfoCell::p_placeOrderNumberView(bool belowCountdown) {
  const double x = OVApplicationThemeManager::sharedManager().xPadding;
  ui::remakeConstraints(*orderNumberView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(x);
    make.right().equalTo(ui::anchor(orderNumCopyButton, ui::LayoutAttribute::Left)).offset(-10);
    make.top()
        .equalTo(ui::anchor(belowCountdown ? ui::ViewPtr(symbolTimeButton) : ui::ViewPtr(symbolLabel),
                            ui::LayoutAttribute::Bottom))
        .offset(15);
    make.height().equalTo(kTitleValueHeight);
  });
}

void OVTransferOrderInfoCell::setInfoModel(std::shared_ptr<OVApplicationBaseTransferModel> model) {
  infoModel_ = std::move(model);
  if (!infoModel_) {
    p_stopCountdown();
    return;
  }
  const auto& m = *infoModel_;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const std::string usd = OVMarketsUtil::USDCurrencyString();
  const std::string total =
      mx_decimalWithType(0, orZero(m.orderRecharge), orZero(m.handingFee), 2, 0, std::nullopt).value_or("0");

  // Amount, fee and total are three lines that add up; the total says it was paid only once it was.
  orderNumberView->valueLabel()->setText(m.remittanceNo);
  amountView->valueLabel()->setText(ov_moneyText(orZero(m.orderRecharge), usd));
  rateView->titleLabel()->setText(OVLocalizedString(ov_depositWasPaid(m.remittanceStatus) ? "Remit_Rate" : "Card_Recharge_Rate"));
  rateView->valueLabel()->setText(ov_conversionText(total, usd, m.orderMoney, m.currencyType));
  rateView->setHidden(rateView->valueLabel()->text().empty());
  feeView->valueLabel()->setText(ov_moneyText(m.handingFee, usd));
  feeView->titleLabel()->setText(OVLocalizedString("Remit_Fee") + " (" + ov_percentText(m.handingFeeRate) + ")");

  const ui::Font font = ui::Font::systemFont(22, ui::FontWeight::Medium);
  ui::AttributedString payable;
  ui::TextAttributes code, money;
  code.font = money.font = font;
  code.foregroundColor = theme.titleColor;
  // Red asks for a payment: once the order is paid or closed the amount is only a record.
  money.foregroundColor = m.u_remitStatus == kUnpaidStatus ? kSystemRed : theme.titleColor;
  payable.append(ov_moneyUnitText(m.currencyType), code);
  payable.append(ov_moneyNumberText(m.orderMoney, m.currencyType), money);
  symbolLabel->setAttributedText(payable);

  totalDuration = 0;
  const bool counting = m.remainingTime > 0 && m.u_remitStatus == kUnpaidStatus;
  p_placeOrderNumberView(counting);
  symbolTipLabel->setHidden(!counting);
  symbolTimeButton->setHidden(!counting);
  if (counting) {
    p_startCountdown();
  } else {
    p_stopCountdown();
  }
}

std::shared_ptr<OVTransferOrderInfoCell> OVTransferOrderInfoCell::dequeueFilled(
    ui::TableView& table, const ui::IndexPath& indexPath, std::shared_ptr<OVApplicationBaseTransferModel> model,
    std::function<void()> onTimerEnd) {
  auto cell = std::dynamic_pointer_cast<OVTransferOrderInfoCell>(table.dequeueReusableCellWithIdentifier(cellID(), indexPath));
  if (!cell) return nullptr;
  cell->setOnTimerEndBlock(std::move(onTimerEnd));
  cell->setInfoModel(std::move(model));
  return cell;
}

void OVTransferOrderInfoCell::countdownEnded(OVApplicationBaseTransferModel& model,
                                             const std::shared_ptr<ui::TableView>& table) {
  if (model.remainingTime <= 0) return;
  model.remainingTime = 0;
  std::weak_ptr<ui::TableView> weak = table;
  foundation::RunLoop::main().post([weak] {
    if (auto reloading = weak.lock()) reloading->reloadData();
  });
}

std::string OVTransferOrderInfoCell::countdownText(int64_t remainingMs) {
  const int64_t seconds = remainingMs / 1000 % 60;
  const int64_t minutes = remainingMs / 60000 % 60;
  const int64_t hours = remainingMs / 3600000;
  char text[32];
  if (hours > 0) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>(minutes), static_cast<long long>(seconds));
  } else {
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(minutes), static_cast<long long>(seconds));
  }
  return text;
}

void OVTransferOrderInfoCell::p_startCountdown() {
  p_stopCountdown();
  // The proxy keeps the timer from holding the row alive.
  QDLProxy<OVTransferOrderInfoCell> proxy(std::static_pointer_cast<OVTransferOrderInfoCell>(shared_from_this()));
  myTimer = foundation::Timer::scheduledTimerWithTimeInterval(
      1.0, true, [proxy](foundation::Timer&) { proxy.perform(&OVTransferOrderInfoCell::p_onTimerTick); });
  myTimer->fire();
}

void OVTransferOrderInfoCell::p_onTimerTick() {
  if (!myTimer || !infoModel_) return;
  totalDuration = static_cast<int64_t>(myTimer->timeInterval() * 1000 + static_cast<double>(totalDuration));
  const auto remaining = static_cast<int64_t>(infoModel_->remainingTime - static_cast<double>(totalDuration));
  if (remaining < 0) {
    p_stopCountdown();
    // The host refills the row from the block, which hands the row a new block: run a copy.
    if (auto block = onTimerEndBlock) block();
    return;
  }
  symbolTimeButton->setTitle(countdownText(remaining));
  mx_horizontalCenterImageAndTitle(*symbolTimeButton, 5);
}

void OVTransferOrderInfoCell::p_stopCountdown() {
  totalDuration = 0;
  if (myTimer) myTimer->invalidate();
  myTimer.reset();
}

void OVTransferOrderInfoCell::p_onCopyButtonAction(ui::Button& sender) {
  std::string value;
  if (infoModel_) value = &sender == symbolCopyButton.get() ? infoModel_->orderMoney : infoModel_->remittanceNo;
  // Only a value that is there is worth a success message.
  if (value.empty()) return;
  ui::Pasteboard::generalPasteboard().setString(value);
  ov_showHUDSuccess(OVLocalizedString("Msg_CopySuccess"));
}
