#include "WITHDRAW/VW/OVApplicationWithdrawAmountTableViewCell.h"

#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "CATEGORY/OVCommon.h"
#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/VW/OVFundsRowCard.h"
#include "TOPUP/VW/OVQuickTopupInputGridCell.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Gestures/TouchWidening.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <algorithm>

OV_REGISTER_TABLE_CELL(OVApplicationWithdrawAmountTableViewCell);

namespace {

std::string money(const std::string& amount) { return OVMarketsUtil::currencyString(amount); }

bool isNumber(const std::string& text) { return !text.empty() && !mx_decimalOperand(text).isNaN(); }

std::string subtract(const std::string& a, const std::string& b) { return mx_decimalWithType(1, a, b).value_or("0"); }

}  // namespace

// Building ---

std::shared_ptr<ui::View> OVApplicationWithdrawAmountTableViewCell::viewWithTitle(const std::string& number,
                                                                                 const std::string& caption,
                                                                                 std::shared_ptr<OVTitleValueView>& pair) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto box = std::make_shared<ui::View>();
  box->setBackgroundColor(ui::Color::hexOr("F8F8F8", theme.backgroundColor_new));
  box->setCornerRadius(5);
  pair = OVTitleValueView::initWithDirection(1, number, OVCommon::numberFontWithFontName("Roboto-Medium", 15),
                                             theme.titleColor_new, ui::TextAlignment::Left, caption,
                                             ui::Font::systemFont(11), theme.subTitleColor_new_lighter,
                                             ui::TextAlignment::Left);
  pair->titleLabel()->setAdjustsFontSizeToFitWidth(true);
  pair->valueLabel()->setAdjustsFontSizeToFitWidth(true);
  box->addSubview(pair);
  ui::makeConstraints(*pair, [](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.right().equalTo(-15);
    make.top().equalTo(6);
    make.bottom().equalTo(-6);
  });
  return box;
}

void OVApplicationWithdrawAmountTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  container = ov_addFundsRowCard(*contentView());

  auto caption = std::make_shared<ui::Label>();
  caption->setText(OVLocalizedString("WithDraw_Avaiable") + ": ");
  caption->setFont(ui::Font::systemFont(13));
  caption->setTextColor(theme.titleColor_new);
  container->addSubview(caption);
  ui::makeConstraints(*caption, [](ui::ConstraintMaker& make) {
    make.left().top().equalTo(15);
  });
  avaiableAmountLabel = std::make_shared<ui::Label>();
  avaiableAmountLabel->setFont(ui::Font::systemFont(13));
  avaiableAmountLabel->setTextColor(theme.titleColor_new);
  container->addSubview(avaiableAmountLabel);
  ui::makeConstraints(*avaiableAmountLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(caption, ui::LayoutAttribute::Right));
    make.centerY().equalTo(caption);
    make.right().lessThanOrEqualTo(-15);
  });

  input = OVQuickTopupInputGridCell::init();
  input->setWeakSuperView(std::static_pointer_cast<OVApplicationWithdrawAmountTableViewCell>(shared_from_this()));
  container->addSubview(input);
  ui::makeConstraints(*input, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(caption, ui::LayoutAttribute::Bottom)).offset(10);
    make.left().equalTo(15);
    make.right().equalTo(-15);
    make.height().equalTo(45);
  });
  allButton = std::make_shared<ui::Button>();
  allButton->setTitle(OVLocalizedString("WithDraw_AllWithdrawal"));
  allButton->titleLabel()->setFont(ui::Font::systemFont(14));
  allButton->setTitleColor(theme.mainTextColorOn(ui::Color::hexOr("E8EDFF", theme.backgroundColor)));
  allButton->addTarget(
      [weak](ui::Control&, ui::ControlEvent) {
        if (auto self = weak.lock()) self->p_onAllAction();
      },
      ui::ControlEventTouchUpInside);
  input->addSubview(allButton);
  // The word stays 15 from the field's end; its button takes the field's height and a whole touch
  // target's width around it, as the field under it would take every touch beside the word.
  const double word = allButton->sizeThatFits({1000, 45}).width;
  const double cell = std::max(ui::kSmallestTouchTarget, word);
  ui::makeConstraints(*allButton, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(-15 + (cell - word) / 2);
    make.width().equalTo(cell);
    make.top().bottom().equalTo(0);
  });

  errorTipLabel = std::make_shared<ui::Label>();
  errorTipLabel->setFont(ui::Font::systemFont(11));
  errorTipLabel->setNumberOfLines(0);
  errorTipLabel->setTextColor(theme.subTitleColor_new);
  errorTipLabel->setText(OVLocalizedString("WithDraw_LimitTip"));
  container->addSubview(errorTipLabel);
  ui::makeConstraints(*errorTipLabel, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(input, ui::LayoutAttribute::Bottom)).offset(8);
    make.left().equalTo(25);
    make.right().equalTo(-25);
  });

  const double boxWidth = (ui::Screen::mainScreen().metrics().portraitSize.width - 70) / 2;
  auto feeBox = viewWithTitle("--", OVLocalizedString("Remit_Fee") + " 0%($)", feeView);
  feeView->titleLabel()->setTextColor(theme.mainTextColor);
  auto realBox = viewWithTitle("--", OVLocalizedString("WithDraw_ActureReceived") + "($)", realAmountView);
  for (const auto& box : {feeBox, realBox}) container->addSubview(box);
  ui::makeConstraints(*feeBox, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(errorTipLabel, ui::LayoutAttribute::Bottom)).offset(12);
    make.left().equalTo(15);
    make.width().equalTo(boxWidth);
    make.height().equalTo(50);
  });
  ui::makeConstraints(*realBox, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(feeBox);
    make.right().equalTo(-15);
    make.width().equalTo(boxWidth);
    make.height().equalTo(50);
  });

  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(theme.separatorColor_new);
  container->addSubview(line);
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(feeBox, ui::LayoutAttribute::Bottom)).offset(15);
    make.left().equalTo(15);
    make.right().equalTo(-15);
    make.height().equalTo(theme.separatorHeight);
  });

  cashBonusLabel = std::make_shared<ui::Label>();
  cashBonusLabel->setNumberOfLines(0);
  cashBonusLabel->setFont(ui::Font::systemFont(13));
  cashBonusLabel->setTextColor(ui::Color::hexOr("0253B1", theme.mainColor));
  cashBonusLabel->setUserInteractionEnabled(true);
  cashBonusLabel->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->p_onCheckReasonAction();
  }));
  container->addSubview(cashBonusLabel);
  ui::makeConstraints(*cashBonusLabel, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(line, ui::LayoutAttribute::Bottom)).offset(12);
    make.left().equalTo(15);
    make.right().equalTo(-15);
    make.bottom().equalTo(-18);
  });

  OVTradeAccountManager::shardManager().addDelegate(
      std::static_pointer_cast<OVApplicationWithdrawAmountTableViewCell>(shared_from_this()));
  p_calcuteAvaiableAmount();
}

// The form ---

void OVApplicationWithdrawAmountTableViewCell::updateMin(const std::optional<std::string>& min,
                                                        const std::optional<std::string>& max) {
  if (!min || !max) return;
  min_ = *min;
  max_ = *max;
  input->setMaxDeposit(*max);
  input->setMinDeposit(*min);
  std::string placeholder = OVLocalizedString("WithDraw_Limit") + money(*min);
  if (OVMarketsUtil::compare(*max, "0") > 0) placeholder += " – " + money(*max);
  input->handlePlaceholder(placeholder);
}

void OVApplicationWithdrawAmountTableViewCell::handleDepositDesc(const std::optional<std::string>& desc,
                                                                const std::optional<std::string>& risk) {
  risk_ = risk;
  p_calcuteAvaiableAmount();
  if (desc && !desc->empty()) updateTip(*desc, 1);
}

void OVApplicationWithdrawAmountTableViewCell::setFeeRate(const std::optional<std::string>& rate, const std::string& fixedFee) {
  feeRate_ = rate;
  if (!rate) return;
  // A fixed part is named beside the rate, so the caption adds up to the fee in the box.
  const bool fixed = isNumber(fixedFee) && OVMarketsUtil::compare(fixedFee, "0") > 0;
  feeView->valueLabel()->setText(OVLocalizedString("Remit_Fee") + " " + *rate + "%" +
                                 (fixed ? " + " + money(fixedFee) : std::string("($)")));
}

void OVApplicationWithdrawAmountTableViewCell::updateFee(const std::string& fee, const std::string& actualAmount) {
  feeView->titleLabel()->setText(isNumber(fee) ? money(fee) : "--");
  realAmountView->titleLabel()->setText(isNumber(actualAmount) ? money(actualAmount) : "--");
}

bool OVApplicationWithdrawAmountTableViewCell::checkIsValidInputValue() {
  const std::string amount = input->text();
  if (amount.empty()) {
    reset();
    return false;
  }
  const bool belowMin = OVMarketsUtil::compare(amount, min_) < 0;
  const bool aboveMax = max_ && OVMarketsUtil::compare(*max_, "0") > 0 && OVMarketsUtil::compare(amount, *max_) > 0;
  if (belowMin || aboveMax) {
    updateTip(OVLocalizedString("WithDraw_LimitTip"), 2);
    return false;
  }
  if (OVMarketsUtil::compare(amount, p_calcuteAvaiableAmount()) <= 0) {
    reset();
    return true;
  }
  updateTip(OVLocalizedString("WithDraw_Amout_MaxLimtErrorMsg"), 2);
  return false;
}

// The tile's owner ---

void OVApplicationWithdrawAmountTableViewCell::unselectAll() { input->unselect(); }

void OVApplicationWithdrawAmountTableViewCell::handleError(bool error) {
  if (!error) return reset();
  const bool overAvailable = OVMarketsUtil::compare(input->text(), avaiableAmount_) >= 0;
  updateTip(OVLocalizedString(overAvailable ? "WithDraw_Amout_MaxLimtErrorMsg" : "WithDraw_LimitTip"), 2);
}

void OVApplicationWithdrawAmountTableViewCell::onMTAccountManagerCapitalChanged(const std::shared_ptr<OVTradeCapitalModel>&) {
  p_calcuteAvaiableAmount();
}

// Available amount ---

std::string OVApplicationWithdrawAmountTableViewCell::p_calcuteAvaiableAmount() {
  const auto& capital = OVTradeAccountManager::shardManager().capitalModel;
  const std::string r = risk_ && !risk_->empty() ? *risk_ : "0";
  const std::string balance = capital ? capital->balance : "";
  const std::string a = subtract(balance, r);
  const std::string c = subtract(subtract(capital ? capital->freeMargin : "", capital ? capital->creadit : ""), r);
  setAvaiableAmount(OVMarketsUtil::compare(a, c) > 0 ? c : a);

  if (OVMarketsUtil::compare(r, "0") > 0) {
    ui::TextAttributes look;
    look.font = ui::Font::systemFont(13);
    look.foregroundColor = cashBonusLabel->textColor();
    ui::AttributedString line(OVLocalizedString("Bonus_Cash_Bonus") + ": " + money(r) + " " +
                                  OVLocalizedString("WithDraw_RiskAmount_Unavailable") + " ",
                              look);
    // The line opens the reason: it ends in the links' chevron, in its own colour.
    ui::TextAttachment chevron;
    chevron.image = mx_imageTintedWithColor(ui::Image::named("icon_vip_arrow"), cashBonusLabel->textColor());
    chevron.bounds = {{0, -1}, {10, 10}};
    line.append(ui::AttributedString::withAttachment(chevron));
    if (!cashBonusLabel->attributedText() || cashBonusLabel->attributedText()->string() != line.string())
      cashBonusLabel->setAttributedText(line);
  } else if (!cashBonusLabel->text().empty()) {
    cashBonusLabel->setText("");
  }
  return avaiableAmount_;
}

void OVApplicationWithdrawAmountTableViewCell::setAvaiableAmount(const std::string& amount) {
  const std::string value = OVMarketsUtil::compare(amount, "0") < 0 ? "0" : amount;
  if (value == avaiableAmount_ && !avaiableAmountLabel->text().empty()) return;
  avaiableAmount_ = value;
  avaiableAmountLabel->setText(money(value));
  input->setMax2(value);
}

// Tip line ---

void OVApplicationWithdrawAmountTableViewCell::updateTip(const std::string& text, uint64_t type) {
  // A notice that arrives under a standing error is kept for the next reset, not dropped.
  if (type != 2 && type >= lastTipTypeNotError_) {
    lastTipNotError_ = text;
    lastTipTypeNotError_ = type;
  }
  if (type < tipType_) return;
  tipString_ = text;
  tipType_ = type;
  showTip();
}

void OVApplicationWithdrawAmountTableViewCell::reset() {
  tipString_ = lastTipNotError_;
  tipType_ = lastTipTypeNotError_;
  showTip();
}

void OVApplicationWithdrawAmountTableViewCell::showTip() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  errorTipLabel->setText(tipString_);
  errorTipLabel->setTextColor(tipType_ == 2 ? theme.redColor : theme.subTitleColor_new);
  if (reloadBlock) reloadBlock();
}

// Actions ---

void OVApplicationWithdrawAmountTableViewCell::p_onAllAction() {
  const std::string available = p_calcuteAvaiableAmount();
  // Rounded down: never more than is available.
  const std::string all = mx_decimalWithType(2, "1", available, 2, 1, "").value_or("0.00");
  reset();
  // The tile reports it to the form, which checks it again.
  input->setText(all);
}

void OVApplicationWithdrawAmountTableViewCell::p_onCheckReasonAction() {
  if (checkReasonBlock) checkReasonBlock();
}
