#include "COMMON/ROOT/OVApplicationRootViewController.h"

#include <algorithm>
#include <array>

#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "IDEALS/VC/OVIdealsViewController.h"
#include "HOME/VC/OVHomeController.h"
#include "MARKETS/VC/OVMarketsController.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/VC/OVTradeController.h"
#include "TRADE/VC/OVTradeUnloginController.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Application/Screen.h"
#include "CATEGORY/UIImage+PureColor.h"
#include "USER/OVApplicationMineUnloginController.h"
#include "USER/VC/OVCustomerViewController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

struct TabSpec {
  int64_t tag;
  const char* titleKey;
  const char* image;
  const char* selectedImage;
};

constexpr std::array<TabSpec, 5> kTabs = {{
    {kOVTabTagHome, "Tab_Home", "iocn_home_disabled", "iocn_home_selected"},
    {kOVTabTagMarkets, "Tab_Markets", "iocn_markets_disabled", "iocn_markets_selected"},
    {kOVTabTagTrade, "Tab_Trade", "iocn_trade_disabled", "iocn_trade_selected"},
    {kOVTabTagCommunity, "Tab_Community", "iocn_community_disabled", "iocn_community_selected"},
    {kOVTabTagMe, "Tab_Me", "iocn_me_disabled", "iocn_me_selected"},
}};

// The Trade tab sits third from the end, Me last.
size_t tradeIndex(size_t count) { return count >= 3 ? count - 3 : 0; }

}  // namespace

std::shared_ptr<OVApplicationRootViewController> OVApplicationRootViewController::create() {
  auto root = std::make_shared<OVApplicationRootViewController>();
  root->p_onInitRootControllers();
  OVTradeAccountManager::shardManager().addDelegate(root);
  return root;
}

OVApplicationRootViewController::~OVApplicationRootViewController() { loginObserver_.reset(); }

void OVApplicationRootViewController::p_onInitRootControllers() {
  std::vector<ui::ViewControllerPtr> tabs;
  for (const TabSpec& spec : kTabs) {
    ui::ViewControllerPtr first;
    switch (spec.tag) {
      case kOVTabTagHome:
        first = std::make_shared<OVHomeController>();
        break;
      case kOVTabTagMarkets:
        first = std::make_shared<OVMarketsController>();
        break;
      case kOVTabTagTrade:
        first = p_tradeTabViewController();
        break;
      case kOVTabTagCommunity:
        first = std::make_shared<OVIdealsViewController>();
        break;
      default:
        first = p_userTabViewController();
        break;
    }
    auto navigation = std::make_shared<OVApplicationNavigationController>(first);
    ui::ImagePtr selected = ui::Image::named(spec.selectedImage);
    if (selected) selected = selected->withRenderingMode(ui::ImageRenderingMode::AlwaysOriginal);
    navigation->setTabBarItem(std::make_shared<ui::TabBarItem>(
        " " + OVLocalizedString(spec.titleKey) + " ", ui::Image::named(spec.image), selected, spec.tag));
    tabs.push_back(std::move(navigation));
  }
  setViewControllers(std::move(tabs));
  setDelegate(std::static_pointer_cast<OVApplicationRootViewController>(shared_from_this()));

  const auto& bar = tabBar();
  bar->setBackgroundColor(ui::Color::whiteColor());
  bar->setStandardAppearance(p_tabBarAppearance());
  bar->setScrollEdgeAppearance(p_tabBarAppearance());

  std::weak_ptr<OVApplicationRootViewController> weak =
      std::static_pointer_cast<OVApplicationRootViewController>(shared_from_this());
  loginObserver_ = foundation::NotificationCenter::defaultCenter().addObserver(
      "kUserLoginStateChangeNotification", [weak](const foundation::Notification&) {
        if (auto root = weak.lock()) root->p_handleLoginStatueChanged();
      });
  OVCustomerManager::sharedManager().addDelegate(
      std::static_pointer_cast<OVApplicationRootViewController>(shared_from_this()));

  if (auto me = p_tabBarItemWithTag(kOVTabTagMe)) {
    me->setBadgeDotColor(ui::Color::rgb255(255, 59, 48));
    me->setShowsBadgeDot(false);
  }
  // A new root shows what the counters already say, not only after their next change.
  userManagerOnUnReadMessageCountChanged();
}

ui::TabBarAppearance OVApplicationRootViewController::p_tabBarAppearance() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Size screen = ui::Screen::mainScreen().size();
  ui::TabBarAppearance appearance;
  appearance.backgroundColor = theme.tabbarBackgroundColor;
  appearance.backgroundImage = mx_imageWithPureColor(theme.tabbarBackgroundColor);
  appearance.shadowImage = mx_imageWithPureColor(ui::Color::hexOr("E9EAEC", ui::Color::whiteColor()),
                                                 ui::Size{std::min(screen.width, screen.height), 1});
  appearance.normalTitleTextAttributes.foregroundColor = theme.tabbarTitleColor;
  appearance.selectedTitleTextAttributes.foregroundColor = theme.tabbarTitleSelectColor;
  return appearance;
}

void OVApplicationRootViewController::selectWithTabItemTag(int64_t tag) {
  const auto& tabs = viewControllers();
  for (size_t i = 0; i < tabs.size(); ++i) {
    if (tabs[i]->tabBarItem()->tag() == tag) {
      setSelectedIndex(i);
      return;
    }
  }
}

std::shared_ptr<ui::TabBarItem> OVApplicationRootViewController::p_tabBarItemWithTag(int64_t tag) const {
  for (const auto& tab : viewControllers())
    if (tab->tabBarItem()->tag() == tag) return tab->tabBarItem();
  return nullptr;
}

ui::ViewControllerPtr OVApplicationRootViewController::p_userTabViewController() {
  if (OVCustomerManager::sharedManager().isLogin()) return std::make_shared<OVCustomerViewController>();
  return std::make_shared<OVApplicationMineUnloginController>();
}

ui::ViewControllerPtr OVApplicationRootViewController::p_tradeTabViewController() {
  if (OVCustomerManager::sharedManager().isLogin() && OVTradeAccountManager::shardManager().hasAccount())
    return std::make_shared<OVTradeController>();
  return std::make_shared<OVTradeUnloginController>();
}

ui::NavigationController* OVApplicationRootViewController::navigationAt(size_t index) const {
  const auto& tabs = viewControllers();
  return index < tabs.size() ? dynamic_cast<ui::NavigationController*>(tabs[index].get()) : nullptr;
}

void OVApplicationRootViewController::replaceFirstScreen(size_t index, ui::ViewControllerPtr screen) {
  ui::NavigationController* navigation = navigationAt(index);
  if (!navigation) return;
  std::vector<ui::ViewControllerPtr> stack = navigation->viewControllers();
  if (stack.empty()) {
    stack.push_back(std::move(screen));
  } else {
    stack.front() = std::move(screen);
  }
  navigation->setViewControllers(std::move(stack));
}

void OVApplicationRootViewController::p_handleLoginStatueChanged() {
  const size_t count = viewControllers().size();
  if (count == 0) return;
  replaceFirstScreen(count - 1, p_userTabViewController());
  replaceFirstScreen(tradeIndex(count), p_tradeTabViewController());
}

void OVApplicationRootViewController::p_handleAccountStatusChanged() {
  const size_t index = tradeIndex(viewControllers().size());
  ui::NavigationController* navigation = navigationAt(index);
  if (!navigation || navigation->viewControllers().empty()) return;
  const bool showsLoggedIn =
      dynamic_cast<OVTradeController*>(navigation->viewControllers().front().get()) != nullptr;
  if (showsLoggedIn == OVTradeAccountManager::shardManager().hasAccount()) return;
  replaceFirstScreen(index, p_tradeTabViewController());
}

void OVApplicationRootViewController::userManagerOnUnReadMessageCountChanged() {
  const auto& session = OVCustomerManager::sharedManager();
  const uint64_t sum = session.unReadMessageCount() + session.unReadNoticeCount() +
                       session.unReceivedCouponsCount() + session.unCompletedTest() +
                       session.unReadServiceCount();
  if (auto me = p_tabBarItemWithTag(kOVTabTagMe)) me->setShowsBadgeDot(sum != 0);
}
