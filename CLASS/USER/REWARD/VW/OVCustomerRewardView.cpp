#include "USER/REWARD/VW/OVCustomerRewardView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "CATEGORY/NSString+Money.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+Common.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "USER/REWARD/ML/OVCustomerRewardModel.h"
#include "USER/REWARD/ML/OVCustomerRewardRuleModel.h"
#include "USER/REWARD/VC/OVCustomerRewardRulesViewController.h"
#include "USER/REWARD/VC/OVCustomerRewardViewController.h"
#include "USER/REWARD/VW/OVCustomerRewardCardView.h"
#include "USER/REWARD/VW/OVCustomerRewardTaskView.h"
#include "USER/REWARD/VW/OVCustomerRewardTexts.h"
#include "USER/REWARD/VW/OVCustomerRewardTypeCardView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

namespace {
using A = ui::LayoutAttribute;
}

std::shared_ptr<OVCustomerRewardView> OVCustomerRewardView::init() {
  auto content = std::make_shared<OVCustomerRewardView>();
  content->setupView();
  return content;
}

ui::AttributedString OVCustomerRewardView::amountText(const std::string& amount, const std::string& captionKey) {
  const ui::TextAttributes whole{.font = ui::Font::systemFont(21, ui::FontWeight::Bold),
                                 .foregroundColor = ui::Color::whiteColor(),
                                 .paragraphStyle = ovRewardParagraph(ui::TextAlignment::Center)};
  ui::AttributedString text(ov_moneyText(amount, "USD", "$0.00") + "\n", whole);
  text.append(OVLocalizedString(captionKey), whole.mergedWith({.font = ui::Font::systemFont(14, ui::FontWeight::Medium)}));
  return text;
}

void OVCustomerRewardView::setupView() {
  const double width = OVBasePopup::shorterScreenSide();
  setBackgroundColor(ovRewardHex("F9F9F9"));
  const double bandHeight = 308 + QDLDeviceInfo::safeAreaTopAdapter(0);
  ov_makeLayerGrandientWithFrame(*this, {{0, 0}, {width, bandHeight}}, 1, {0, 0.5, 1},
                                 {ovRewardHex("4251ff"), ovRewardHex("4251ff"), ovRewardHex("F9F9F9")});

  auto divider = std::make_shared<ui::View>();
  divider->setBackgroundColor(ui::Color::whiteColor().withAlpha(0.4));
  addSubview(divider);
  ui::makeConstraints(*divider, [](ui::ConstraintMaker& m) {
    m.width().equalTo(1 / ui::Screen::mainScreen().scale());
    m.height().equalTo(54);
    m.centerX().equalTo(0);
    m.top().equalTo(QDLDeviceInfo::safeAreaTopAdapter(64) + 22);
  });
  for (auto* label : {&ownedL, &receivedL}) {
    *label = std::make_shared<ui::Label>();
    (*label)->setNumberOfLines(0);
    (*label)->setTextAlignment(ui::TextAlignment::Center);
    addSubview(*label);
  }
  ui::makeConstraints(*ownedL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.right().equalTo(ui::anchor(divider, A::Left)).offset(-15);
    m.centerY().equalTo(ui::anchor(divider, A::CenterY));
  });
  ui::makeConstraints(*receivedL, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(-15);
    m.left().equalTo(ui::anchor(divider, A::Right)).offset(15);
    m.centerY().equalTo(ui::anchor(divider, A::CenterY));
  });
  ownedL->setAttributedText(amountText("", "Bonus_Available_Title"));
  receivedL->setAttributedText(amountText("", "Bonus_Received"));

  auto weak = foundation::weakSelf(this);
  rulesB = ov_buttonInitWithTitle(OVLocalizedString("Bonus_Rules"), OVApplicationThemeManager::sharedManager().themeTextColor,
                                  ui::Font::systemFont(14, ui::FontWeight::Bold), [weak](ui::Button&) {
                                    if (auto self = weak.lock()) self->p_ruleAction();
                                  });
  rulesB->setBackgroundColor(ovRewardHex("FFAE00"));
  rulesB->setCornerRadius(12.5);
  rulesB->setClipsToBounds(true);
  addSubview(rulesB);
  const double rulesWidth = rulesB->sizeThatFits({1000, 25}).width + 40;
  ui::makeConstraints(*rulesB, [&](ui::ConstraintMaker& m) {
    m.height().equalTo(25);
    m.width().equalTo(rulesWidth);
    m.centerX().equalTo(0);
    m.top().equalTo(ui::anchor(divider, A::Bottom)).offset(18);
  });

  cardView = OVCustomerRewardCardView::init();
  addSubview(cardView);
  auto rules = rulesB;
  ui::makeConstraints(*cardView, [&](ui::ConstraintMaker& m) {
    m.width().equalTo(width - 30);
    m.centerX().equalTo(0);
    m.top().equalTo(ui::anchor(rules, A::Bottom)).offset(20);
  });
  mygotView = OVCustomerRewardTypeCardView::init();
  mygotView->setViewType(0);
  addSubview(mygotView);
  auto card = cardView;
  ui::makeConstraints(*mygotView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.right().equalTo(-15);
    m.height().equalTo(OVCustomerRewardTypeCardView::kHeight);
    m.top().equalTo(ui::anchor(card, A::Bottom)).offset(18);
  });
  firendsHelpView = OVCustomerRewardTypeCardView::init();
  firendsHelpView->setViewType(1);
  firendsHelpView->setHidden(true);
  addSubview(firendsHelpView);
  auto mine = mygotView;
  const ui::Size friendsSize = firendsHelpView->frame().size;
  ui::makeConstraints(*firendsHelpView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(friendsSize);
    m.right().equalTo(-15);
    m.top().equalTo(ui::anchor(mine, A::Top));
  });
  taskView = OVCustomerRewardTaskView::init();
  addSubview(taskView);
  ui::makeConstraints(*taskView, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.top().equalTo(ui::anchor(mine, A::Bottom)).offset(18);
    m.bottom().equalTo(-50);
  });
}

void OVCustomerRewardView::setModel(std::shared_ptr<OVCustomerRewardModel> summary) {
  model = std::move(summary);
  if (!model) return;
  cardView->setModel(model);
  mygotView->setModel(model);
  firendsHelpView->setModel(model);
  ownedL->setAttributedText(amountText(model->bonus, "Bonus_Available_Title"));
  receivedL->setAttributedText(amountText(model->withdrawBonus, "Bonus_Received"));
}

void OVCustomerRewardView::setRulesModel(std::shared_ptr<OVCustomerRewardRuleModel> rules) {
  rulesModel = std::move(rules);
  mygotView->setRulesModel(rulesModel);
}

void OVCustomerRewardView::setWeakSuperVC(const std::shared_ptr<OVCustomerRewardViewController>& screen) {
  weakSuperVC = screen;
  cardView->setWeakSuperVC(screen);
  taskView->setWeakSuperViewController(screen);
  mygotView->setWeakSuperVC(screen);
  firendsHelpView->setWeakSuperVC(screen);
}

void OVCustomerRewardView::p_ruleAction() {
  if (!rulesModel || rulesModel->isEmpty()) return;
  auto owner = weakSuperVC.lock();
  auto* navigation = owner ? owner->navigationController() : nullptr;
  if (!navigation) return;
  auto rules = std::make_shared<OVCustomerRewardRulesViewController>();
  rules->rulesModel = rulesModel;
  rules->setHidesBottomBarWhenPushed(true);
  navigation->pushViewController(rules, true);
}
