#include "TOPUP/VW/OVApplicationTopupFirstDepositCashBackView.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "CATEGORY/NSString+Money.h"
#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "TOPUP/ML/OVInitialTopupNoviceRechargeModel.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

OVApplicationTopupFirstDepositCashBackView::OVApplicationTopupFirstDepositCashBackView()
    : ui::View(ui::Rect{{0, 0}, {OVScreenShortSide() - 60, 21}}) {}

std::shared_ptr<OVApplicationTopupFirstDepositCashBackView> OVApplicationTopupFirstDepositCashBackView::init() {
  auto strip = std::make_shared<OVApplicationTopupFirstDepositCashBackView>();
  strip->buildViews();
  return strip;
}

void OVApplicationTopupFirstDepositCashBackView::buildViews() {
  setBackgroundColor(ui::Color::hexOr("EEF1FA", ui::Color::whiteColor()));
  bgImageV = std::make_shared<ui::ImageView>(ui::Image::named("first_deposit_cashback_bg"));
  addSubview(bgImageV);
  ui::makeConstraints(*bgImageV, [](ui::ConstraintMaker& make) {
    make.left().top().equalTo(0);
    make.width().equalTo(130);
    make.height().equalTo(21);
  });

  firstDepositL = std::make_shared<ui::Label>();
  firstDepositL->setText(OVLocalizedString("First_Deposit_Activity"));
  firstDepositL->setFont(ui::Font::systemFont(14, ui::FontWeight::Medium));
  firstDepositL->setTextColor(OVApplicationThemeManager::sharedManager().themeTextColor);  // dark on the orange pill
  firstDepositL->setTextAlignment(ui::TextAlignment::Center);
  firstDepositL->setAdjustsFontSizeToFitWidth(true);
  bgImageV->addSubview(firstDepositL);
  ui::makeConstraints(*firstDepositL, [](ui::ConstraintMaker& make) {
    make.left().equalTo(10);
    make.width().equalTo(101.5);
    make.top().bottom().equalTo(0);
  });

  cashBackL = std::make_shared<ui::Label>();
  cashBackL->setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
  cashBackL->setTextColor(OVApplicationThemeManager::textToneOn(ui::Color::hexOr("8E9DBC", ui::Color::black()),
                                                               ui::Color::hexOr("EEF1FA", ui::Color::whiteColor())));
  cashBackL->setTextAlignment(ui::TextAlignment::Left);
  cashBackL->setAdjustsFontSizeToFitWidth(true);
  addSubview(cashBackL);
  ui::makeConstraints(*cashBackL, [this](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(bgImageV, ui::LayoutAttribute::Right)).offset(8);
    make.right().equalTo(-8);
    make.top().bottom().equalTo(0);
  });
}

void OVApplicationTopupFirstDepositCashBackView::setBonusTag(const std::optional<std::string>& tag) {
  bonusTag_ = tag;
  firstDepositL->setText(tag.value_or(""));
}

void OVApplicationTopupFirstDepositCashBackView::setModel(const std::shared_ptr<OVInitialTopupNoviceRechargeModel>& tier) {
  model_ = tier;
  if (!tier) return;
  std::string text;
  if (!tier->bonus.empty() && OVMarketsUtil::compare(tier->bonus, "0") > 0)
    text += ov_profitText(tier->bonus) + " " + OVLocalizedString("Bonus_CashBack");
  // The cash bonus shows whenever the tier has one, 0 included.
  if (!tier->cashReward.empty()) text += "  " + ov_profitText(tier->cashReward) + " " + OVLocalizedString("Bonus_Cash_Bonus");
  cashBackL->setText(text);
}
