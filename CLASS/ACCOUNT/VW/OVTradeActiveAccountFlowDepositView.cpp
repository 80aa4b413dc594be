#include "ACCOUNT/VW/OVTradeActiveAccountFlowDepositView.h"

#include "ACCOUNT/VW/OVFlowStepTitle.h"
#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVApplicationTopupActivityInfoModel.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {
using A = ui::LayoutAttribute;
}

std::shared_ptr<OVTradeActiveAccountFlowDepositView> OVTradeActiveAccountFlowDepositView::create() {
  auto view = std::make_shared<OVTradeActiveAccountFlowDepositView>();
  view->p_setupViews();
  return view;
}

void OVTradeActiveAccountFlowDepositView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.backgroundColor);

  titleLabel = ov_addFlowStepTitle(*this, OVLocalizedString("Capital_Deposit"), theme.titleColor_new);

  descLabel = std::make_shared<ui::Label>();
  descLabel->setFont(ui::Font::systemFont(14));
  descLabel->setTextColor(theme.titleColor);
  descLabel->setTextAlignment(ui::TextAlignment::Left);
  descLabel->setNumberOfLines(0);
  addSubview(descLabel);
  ui::makeConstraints(*descLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.right().equalTo(-20);
    m.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(15);
  });

  nextButton = plainStyle(OVLocalizedString("Capital_Deposit"));
  nextButton->setAccessibilityIdentifier("deposit");
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*nextButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto s = weak.lock()) s->p_nextAction();
  });
  addSubview(nextButton);
  ui::makeConstraints(*nextButton, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(descLabel);
    m.height().equalTo(44);
    m.top().equalTo(ui::anchor(descLabel, A::Bottom)).offset(35);
  });
}

void OVTradeActiveAccountFlowDepositView::setPromotion(
    const std::shared_ptr<OVApplicationTopupActivityInfoModel>& promotion) {
  const auto top = promotion ? promotion->u_topTier() : nullptr;
  if (!top) {
    descLabel->setAttributedText(std::nullopt);
    return;
  }
  // Written as the deposit screen writes its tiers, so the two read as one offer.
  const std::string bonus = OVMarketsUtil::currencyString(top->cashReward);
  const std::string amount = OVMarketsUtil::currencyString(top->money);
  auto& theme = OVApplicationThemeManager::sharedManager();
  ui::TextAttributes body;
  body.font = descLabel->font();
  body.foregroundColor = theme.titleColor;
  ui::AttributedString desc =
      toAttrMWith(ov_stringWithFormat(OVLocalizedString("Complete_Live_Account_Tips"), {bonus, amount}), body);
  ui::TextAttributes highlight;
  highlight.foregroundColor = theme.mainTextColor;
  changeWithText(desc, bonus, highlight);
  changeWithText(desc, amount, highlight);
  descLabel->setAttributedText(desc);
}

void OVTradeActiveAccountFlowDepositView::p_nextAction() {
  OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/account/recharge"), nullptr);
}
