#include "ACCOUNT/VW/OVTradeAccountView.h"

#include "ACCOUNT/VW/OVTradeDemoAccountCard.h"
#include "ACCOUNT/VW/OVTradeLiveAccountCard.h"
#include "ACCOUNT/VW/OVTradeNoneAccountCard.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/ConstraintSolver.h"

#include <algorithm>

std::shared_ptr<OVTradeAccountView> OVTradeAccountView::initWithNavController(ui::NavigationController* navController) {
  auto view = std::make_shared<OVTradeAccountView>();
  if (navController) view->navController_ = navController->weak_from_this();
  auto& manager = OVTradeAccountManager::shardManager();
  view->style_ = manager.status();
  view->openInfoStyle_ = manager.openInfoStatus();
  view->setupView();
  manager.addDelegate(view);
  return view;
}

OVTradeAccountView::~OVTradeAccountView() = default;

ui::NavigationController* OVTradeAccountView::p_navController() const {
  auto held = navController_.lock();
  return dynamic_cast<ui::NavigationController*>(held.get());
}

void OVTradeAccountView::setStyle(int64_t style, int64_t openInfoStyle) {
  if (style == style_ && openInfoStyle == openInfoStyle_) return;
  style_ = style;
  openInfoStyle_ = openInfoStyle;
  setupView();
}

OVTradeAccountView::Card OVTradeAccountView::chooseCard(int64_t style, int64_t openInfoStyle) {
  auto& manager = OVTradeAccountManager::shardManager();
  const OVTradeAccountModel* current = manager.currentAccount();
  const bool expired = current && current->expired;
  const int64_t timeLeft = current ? current->timeLeftBeforeExpire * 1000 : 0;
  auto demoFamily = [&] { return expired || timeLeft < kTenDaysMs ? Card::DemoExpiredAndInfo : Card::DemoInfo; };
  switch (style) {
    case 0:
      return Card::NoAccount;
    case 1:
      return demoFamily();
    case 2: {
      if (!current) return Card::None;
      // A live account under review leaves the demo account current: its money is no live money.
      if (current->isDemoAccount()) return demoFamily();
      const bool kyc = openInfoStyle != 3 && manager.kycInfo.has_value();
      if (expired || (timeLeft != 0 && timeLeft < kTenDaysMs)) return kyc ? Card::LiveExpiredKyc : Card::LiveExpired;
      return kyc ? Card::LiveKyc : Card::Live;
    }
    default:
      return Card::None;
  }
}

void OVTradeAccountView::setupView() {
  card_ = chooseCard(style_, openInfoStyle_);
  std::shared_ptr<ui::View> card;
  switch (card_) {
    case Card::NoAccount: {
      auto none = OVTradeBaseAccountCard::create<OVTradeNoneAccountCard>();
      auto weak = foundation::weakSelf(this);
      none->onDemoTapBlock = [weak] {
        if (auto self = weak.lock()) self->p_openDemoAccount();
      };
      none->onLiveTapBlock = [weak] {
        if (auto self = weak.lock()) self->p_checkOpenLiveAccount();
      };
      card = none;
      break;
    }
    case Card::DemoInfo: card = OVTradeBaseAccountCard::create<OVTradeDemoAccountInfoCard>(); break;
    case Card::DemoExpiredAndInfo: card = OVTradeBaseAccountCard::create<OVTradeDemoAccountExpiredAndInfoCard>(); break;
    case Card::Live: card = OVTradeBaseAccountCard::create<OVTradeLiveAccountCard>(); break;
    case Card::LiveKyc: card = OVTradeBaseAccountCard::create<OVTradeLiveAccountKycCard>(); break;
    case Card::LiveExpired: card = OVTradeBaseAccountCard::create<OVTradeLiveAccountExpiredCard>(); break;
    case Card::LiveExpiredKyc: card = OVTradeBaseAccountCard::create<OVTradeLiveAccountExpiredKycCard>(); break;
    case Card::None: break;
  }

  if (contentView_) contentView_->removeFromSuperview();
  contentView_ = card;
  ui::Size size;
  if (card) {
    addSubview(card);
    const ui::Size screen = ui::Screen::mainScreen().size();
    size.width = std::min(screen.width, screen.height);
    size.height = ui::fittingHeight(*card, size.width).value_or(0);
  }
  setFrame({{0, 0}, size});
  if (card) card->setFrame(bounds());
  if (onStatusStyleChangeBlock_) onStatusStyleChangeBlock_(*this);
}

void OVTradeAccountView::onMTAccountManagerOpenUserInfoChanged() {
  auto& manager = OVTradeAccountManager::shardManager();
  setStyle(manager.status(), manager.openInfoStatus());
}

void OVTradeAccountView::onMTAccountManagerOpenAccountStatusChanged() {
  auto& manager = OVTradeAccountManager::shardManager();
  setStyle(manager.status(), manager.openInfoStatus());
}

void OVTradeAccountView::onMTAccountManagerCurrentAccountChanged() {
  if (chooseCard(style_, openInfoStyle_) != card_) setupView();
}

void OVTradeAccountView::p_openDemoAccount() {
  OVTradeAccountManager::shardManager().doOpenDemoAccountOnController(p_navController());
}

void OVTradeAccountView::p_checkOpenLiveAccount() {
  OVTradeAccountManager::shardManager().doOpenLiveAccoutOnController(p_navController());
}
