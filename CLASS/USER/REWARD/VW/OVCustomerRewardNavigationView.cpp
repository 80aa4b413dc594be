#include "USER/REWARD/VW/OVCustomerRewardNavigationView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "USER/REWARD/VC/OVCustomerRewardHistoryViewController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

namespace {
using A = ui::LayoutAttribute;
// The shipped artwork is dark: both colours are tinted.
ui::ImagePtr backImage(bool black) {
  return mx_imageTintedWithColor(ui::Image::named("icon_back"), black ? ui::Color::black() : ui::Color::whiteColor());
}
}  // namespace

std::shared_ptr<OVCustomerRewardNavigationView> OVCustomerRewardNavigationView::init() {
  auto bar = std::make_shared<OVCustomerRewardNavigationView>();
  bar->setupView();
  return bar;
}

void OVCustomerRewardNavigationView::setupView() {
  setFrame({{0, 0}, {OVBasePopup::shorterScreenSide(), QDLDeviceInfo::safeAreaTopAdapter(64)}});
  setBackgroundColor(ui::Color::whiteColor().withAlpha(0));
  auto weak = foundation::weakSelf(this);

  backButton = std::make_shared<ui::Button>();
  backButton->setImage(backImage(false));
  backButton->setAccessibilityLabel(OVLocalizedString("Btn_Back"));
  addSubview(backButton);
  ui::makeConstraints(*backButton, [](ui::ConstraintMaker& m) {
    m.left().equalTo(0);
    m.top().equalTo(QDLDeviceInfo::safeAreaTopAdapter(20));
    m.size().equalTo(ui::Size{31, 44});
  });
  ov_addEvent(*backButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_backAction();
  });

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("Bonus_Centre_Title"));
  titleLabel->setFont(ui::Font::systemFont(18, ui::FontWeight::Medium));
  titleLabel->setTextColor(ui::Color::whiteColor());
  titleLabel->setTextAlignment(ui::TextAlignment::Center);
  addSubview(titleLabel);
  auto back = backButton;
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.centerY().equalTo(ui::anchor(back, A::CenterY));
  });

  historyB = std::make_shared<ui::Button>();
  historyB->setTitle(OVLocalizedString("Bonus_History"));
  historyB->setTitleColor(ui::Color::whiteColor());
  historyB->titleLabel()->setFont(ui::Font::systemFont(13, ui::FontWeight::Medium));
  historyB->setCornerRadius(12);
  historyB->setBorderColor(ui::Color::whiteColor());
  historyB->setBorderWidth(1 / ui::Screen::mainScreen().scale());
  historyB->setClipsToBounds(true);
  addSubview(historyB);
  const double historyWidth = historyB->sizeThatFits({1000, 24}).width + 24;
  ui::makeConstraints(*historyB, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(-15);
    m.height().equalTo(24);
    m.width().equalTo(historyWidth);
    m.centerY().equalTo(ui::anchor(back, A::CenterY));
  });
  ov_addEvent(*historyB, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_historyAction();
  });
}

void OVCustomerRewardNavigationView::setTitle(const std::string& title) { titleLabel->setText(title); }

void OVCustomerRewardNavigationView::hiddenRightButton() { historyB->setHidden(true); }

void OVCustomerRewardNavigationView::setBlackStyle(bool black) {
  blackStyle = black;
  if (black) setItemsBlack(true);
}

void OVCustomerRewardNavigationView::handle(double offset) {
  const double height = frame().height();
  const double ratio = height > 0 ? std::max(0.0, offset / height) : 0;
  if (!blackStyle) setItemsBlack(ratio >= 0.5);
  setBackgroundColor(ui::Color::whiteColor().withAlpha(std::min(1.0, ratio)));
}

void OVCustomerRewardNavigationView::setItemsBlack(bool black) {
  itemsBlack_ = black;
  const ui::Color colour = black ? ui::Color::black() : ui::Color::whiteColor();
  backButton->setImage(backImage(black));
  titleLabel->setTextColor(colour);
  historyB->setTitleColor(colour);
  historyB->setBorderColor(colour);
}

void OVCustomerRewardNavigationView::p_backAction() {
  auto host = weakSuperVC.lock();
  if (auto* navigation = host ? host->navigationController() : nullptr) navigation->popViewController(true);
}

void OVCustomerRewardNavigationView::p_historyAction() {
  auto host = weakSuperVC.lock();
  auto* navigation = host ? host->navigationController() : nullptr;
  if (!navigation) return;
  auto history = std::make_shared<OVCustomerRewardHistoryViewController>();
  history->setHidesBottomBarWhenPushed(true);
  navigation->pushViewController(history, true);
}
