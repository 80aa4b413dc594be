#include "TOPUP/VW/OVInitialTopupStarterCreditView.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVInitialTopupNoviceRechargeModel.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <cmath>
#include <cstdlib>

std::shared_ptr<OVInitialTopupStarterCreditView> OVInitialTopupStarterCreditView::init() {
  auto card = std::make_shared<OVInitialTopupStarterCreditView>();
  card->p_setupViews();
  return card;
}

void OVInitialTopupStarterCreditView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = shared_from_this();
  setBackgroundColor(theme.backgroundColor);
  setCornerRadius(5);
  setBorderWidth(1);
  setBorderColor(colorWithHexStringOrClear("8E9DBC"));
  setClipsToBounds(true);
  auto weak = foundation::weakSelf(this);
  addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto s = weak.lock()) s->p_tapAction();
  }));

  selectedImageV = std::make_shared<ui::ImageView>(ui::Image::named("icon_checkbox_normal"));
  amountL = labelWithText("", ui::Font::boldSystemFont(20), colorWithHexStringOrClear("434061"), ui::TextAlignment::Center);
  const auto tone = [&](const char* hexText) { return theme.textToneOn(colorWithHexStringOrClear(hexText), theme.backgroundColor); };
  cashbackL = labelWithText("", ui::Font::systemFont(13), tone("8E9DBC"), ui::TextAlignment::Center);
  cashL = labelWithText("", ui::Font::boldSystemFont(13), theme.increasePriceTextColor, ui::TextAlignment::Center);
  chooseL = labelWithText("", ui::Font::systemFont(10, ui::FontWeight::Medium), tone("A9B6D8"),
                          ui::TextAlignment::Center);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{selectedImageV, amountL, cashbackL, cashL, chooseL}) addSubview(v);
  for (const auto& label : {amountL, cashbackL, cashL, chooseL}) {
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(0.7);
  }

  ui::makeConstraints(*selectedImageV, [&](ui::ConstraintMaker& m) {
    m.width().height().equalTo(13.5);
    m.top().equalTo(self).offset(10);
    m.right().equalTo(self).offset(-10);
  });
}

namespace {

// Two labels on one line from `start` to `end`: where both do not fit whole, each gets its share
// of the line by the same factor (and shrinks to fit it) instead of the second running over the first.
void shareLine(ui::Label& first, ui::Label& second, double start, double end, double gap, bool secondAtEnd,
               double top, double height) {
  const auto natural = [](const ui::Label& label) {
    return label.isHidden() ? 0.0 : std::ceil(label.sizeThatFits({0, 0}).width);
  };
  double a = natural(first), b = natural(second);
  const double room = end - start - gap;
  if (a + b > room && room > 0) {
    const double scale = room / (a + b);
    a = std::floor(a * scale);
    b = std::floor(b * scale);
  }
  first.setFrame({{start, top}, {a, height}});
  const double x = secondAtEnd ? end - b : start + a + gap;
  const double secondHeight = std::ceil(second.sizeThatFits({0, 0}).height);
  second.setFrame({{x, top + (height - secondHeight) / 2}, {b, secondHeight}});
}

}  // namespace

void OVInitialTopupStarterCreditView::layoutSubviews() {
  ui::View::layoutSubviews();
  constexpr double kLeft = 12, kRight = 10;
  constexpr double kTop = 10, kAmountHeight = 24, kCashHeight = 18;
  shareLine(*amountL, *cashbackL, kLeft, selectedImageV->frame().minX() - 8, 12, false, kTop, kAmountHeight);
  shareLine(*cashL, *chooseL, kLeft, bounds().width() - kRight, 8, true, kTop + kAmountHeight + 2, kCashHeight);
}

void OVInitialTopupStarterCreditView::setModel(std::shared_ptr<OVInitialTopupNoviceRechargeModel> model) {
  model_ = std::move(model);
  if (!model_) return;
  amountL->setText(ov_moneyText(model_->money, "USD", "$0.00"));
  const std::string cash = ov_profitText(model_->cashReward, "USD", "$0.00");
  cashL->setAttributedText(ui::AttributedString(ov_stringWithFormat(
      "%@ %@ %@", {OVLocalizedString("First_Deposit_Extra"), cash, OVLocalizedString("Bonus_Cash_Bonus")})));
  cashbackL->setText(ov_profitText(model_->bonus, "USD", "$0.00") + " " + OVLocalizedString("Bonus_CashBack"));
  cashbackL->setHidden(std::strtod(model_->bonus.c_str(), nullptr) <= 0);
  chooseL->setText(ov_stringWithFormat(
      "%@ %@", {model_->choose.empty() ? std::string("0") : model_->choose, OVLocalizedString("First_Deposit_Choose")}));
  setNeedsLayout();
}

void OVInitialTopupStarterCreditView::setSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  selectedImageV->setImage(ui::Image::named(selected ? "icon_checkbox_select" : "icon_checkbox_normal"));
  setBorderColor(selected ? OVApplicationThemeManager::sharedManager().mainColor : colorWithHexStringOrClear("8E9DBC"));
}

void OVInitialTopupStarterCreditView::p_tapAction() {
  if (selectBlock) selectBlock();
}
