#include "TOPUP/VW/OVInitialTopupBottomView.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIImage+PureColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "Foundation/DecimalPatternFormat.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVInitialTopupNoviceRechargeModel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

std::shared_ptr<OVInitialTopupBottomView> OVInitialTopupBottomView::init() {
  auto bar = std::make_shared<OVInitialTopupBottomView>();
  bar->p_setupViews();
  return bar;
}

void OVInitialTopupBottomView::p_setupViews() {
  auto weak = foundation::weakSelf(this);
  setFrame({{0, 0}, {OVBasePopup::shorterScreenSide(), QDLDeviceInfo::safeAreaBottomAdapter(54)}});
  setBackgroundColor(ui::Color::whiteColor());

  const ui::Color blue = colorWithHexStringOrClear("3F56FE");
  depositB = ov_buttonInitWithTitle(OVLocalizedString("Capital_Deposit"), ui::Color::whiteColor(),
                                    ui::Font::boldSystemFont(15), [weak](ui::Button&) {
                                      auto s = weak.lock();
                                      if (s && s->depositBlock) s->depositBlock();
                                    });
  depositB->setBackgroundImage(mx_imageWithPureColor(blue, {146.5, 36.5}));
  depositB->setBackgroundImage(mx_imageWithPureColor(blue.withAlpha(0.5), {146.5, 36.5}), ui::ControlStateDisabled);
  depositB->setTitleColor(ui::Color::whiteColor().withAlpha(0.5), ui::ControlStateDisabled);
  depositB->setCornerRadius(4);
  depositB->setClipsToBounds(true);
  amountL = labelWithText(ov_moneyText("0"), ui::Font::systemFont(16, ui::FontWeight::Medium), colorWithHexStringOrClear("1A1D2F"),
                          ui::TextAlignment::Left);
  const ui::Color grey = OVApplicationThemeManager::textToneOn(colorWithHexStringOrClear("BEBEBE"), ui::Color::whiteColor());
  cashL = labelWithText("", ui::Font::systemFont(11, ui::FontWeight::Medium), grey, ui::TextAlignment::Left);
  cashBackL = labelWithText("", ui::Font::systemFont(11, ui::FontWeight::Medium), grey, ui::TextAlignment::Left);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{depositB, amountL, cashL, cashBackL}) addSubview(v);

  // Long languages give the figures more room: see layoutSubviews.
  for (const auto& label : {amountL, cashL, cashBackL}) {
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(kFloor);
  }
}

// The amount and its cash bonus share the first line, the cash back sits under them. Where they
// do not fit beside the 146.5-point button, the button narrows toward its own title; where they
// still do not fit at the floor scale, the cash bonus takes a line of its own under the amount.
void OVInitialTopupBottomView::layoutSubviews() {
  ui::View::layoutSubviews();
  constexpr double kLeft = 15, kRight = 20, kGap = 5, kBeside = 8, kButtonTop = 9;
  constexpr double kButtonWidth = 146.5, kButtonHeight = 36.5, kTitlePadding = 12;
  constexpr double kBar = 54;
  const double width = bounds().width();
  const auto natural = [](const ui::Label& label) { return std::ceil(label.sizeThatFits({0, 0}).width); };
  const double amount = natural(*amountL), cash = cashL->isHidden() ? 0 : natural(*cashL);
  const double back = cashBackL->isHidden() ? 0 : natural(*cashBackL);
  const double need = std::max(amount + kBeside + cash, back);
  const double titleButton = std::ceil(depositB->titleLabel()->sizeThatFits({0, 0}).width) + 2 * kTitlePadding;
  const double free = width - kRight - kGap - kLeft;
  const double button = std::clamp(free - need, std::min(titleButton, kButtonWidth), kButtonWidth);
  depositB->setFrame({{width - kRight - button, kButtonTop}, {button, kButtonHeight}});
  const double room = free - button;

  const bool oneLine = amount + kBeside + cash * kFloor <= room;
  const int lines = (oneLine ? 1 : 2) + (back > 0 ? 1 : 0);
  constexpr double kAmountHeight = 20, kLineHeight = 15;
  if (oneLine) {
    const double top = back > 0 ? 8 : kButtonTop + (kButtonHeight - kAmountHeight) / 2;
    amountL->setFrame({{kLeft, top}, {std::min(amount, room), kAmountHeight}});
    const double cashX = kLeft + amount + kBeside;
    cashL->setFrame({{cashX, top + kAmountHeight - kLineHeight}, {std::max(0.0, std::min(cash, kLeft + room - cashX)), kLineHeight}});
    cashBackL->setFrame({{kLeft, top + kAmountHeight + 4}, {std::min(back, room), kLineHeight}});
  } else {
    const double top = (kBar - kAmountHeight - (lines - 1) * kLineHeight) / 2;
    amountL->setFrame({{kLeft, top}, {std::min(amount, room), kAmountHeight}});
    cashL->setFrame({{kLeft, top + kAmountHeight}, {std::min(cash, room), kLineHeight}});
    cashBackL->setFrame({{kLeft, top + kAmountHeight + kLineHeight}, {std::min(back, room), kLineHeight}});
  }
}

void OVInitialTopupBottomView::setModel(std::shared_ptr<OVInitialTopupNoviceRechargeModel> model) {
  model_ = std::move(model);
  if (!model_) return;
  amountL->setText(ov_moneyText(model_->money, "USD", "$0.00"));
  handle();
}

void OVInitialTopupBottomView::handle() {
  const std::string back = model_->bonus.empty() ? std::string("0.00") : model_->bonus;
  const std::string figure = ov_profitText(back, "USD", "$0.00");
  const std::string label = OVLocalizedString("Bonus_CashBack") + ": ";
  ui::AttributedString line(label + figure);
  ui::TextAttributes figureStyle;
  figureStyle.foregroundColor = OVApplicationThemeManager::textToneOn(colorWithHexStringOrClear("8E9DBC"), ui::Color::whiteColor());
  line.addAttributes({label.size(), figure.size()}, figureStyle);
  cashBackL->setAttributedText(line);
  const bool showBack = std::strtod(model_->bonus.c_str(), nullptr) > 0;
  cashBackL->setHidden(!showBack);
  cashL->setText(OVLocalizedString("Bonus_Cash_Bonus") + ": " + ov_profitText(model_->cashReward, "USD", "$0.00"));
  cashL->setTextColor(OVApplicationThemeManager::sharedManager().increasePriceTextColor);
  cashL->setHidden(false);
  setNeedsLayout();
}

void OVInitialTopupBottomView::handleDepositButtonEnabled(bool enabled) { depositB->setEnabled(enabled); }
