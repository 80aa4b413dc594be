#include "COMMON/ROOT/OVAppTabRouterHandler.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "COMMON/ROOT/OVApplicationRootViewController.h"
#include "IDEALS/VC/OVIdealsViewController.h"
#include "Foundation/Dispatch.h"
#include "MARKETS/VC/OVMarketsController.h"
#include "TRADE/VC/OVTradeController.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {

constexpr std::array<std::string_view, 3> kTradePages = {"hold", "pending", "history"};
constexpr std::array<std::string_view, 5> kCommunityPages = {"master", "living", "calendar", "analysis",
                                                             "news"};

template <size_t N>
std::optional<size_t> indexOf(const std::array<std::string_view, N>& names, const std::string& name) {
  const auto found = std::find(names.begin(), names.end(), name);
  return found == names.end() ? std::nullopt : std::optional<size_t>(found - names.begin());
}

void selectSubPage(const std::string& type) {
  const ui::ViewControllerPtr current = OVRouter::currentViewController();
  if (auto* trade = dynamic_cast<OVTradeController*>(current.get())) {
    if (auto index = indexOf(kTradePages, type)) trade->selectTab(*index);
  } else if (auto* community = dynamic_cast<OVIdealsViewController*>(current.get())) {
    if (auto index = indexOf(kCommunityPages, type)) community->selectTab(*index);
  } else if (auto* markets = dynamic_cast<OVMarketsController*>(current.get())) {
    if (type == "share") markets->selectShare();
  }
}

}  // namespace

int64_t OVAppTabRouterHandler::tabTagForName(const std::string* name) {
  if (!name) return kOVTabTagMarkets;
  if (*name == "quotation") return kOVTabTagMarkets;
  if (*name == "trade") return kOVTabTagTrade;
  if (*name == "mine") return kOVTabTagMe;
  if (*name == "home") return kOVTabTagHome;
  if (*name == "community") return kOVTabTagCommunity;
  return kOVTabTagMarkets;
}

void OVAppTabRouterHandler::customePageOpenHandleWithURL(const foundation::URLComponents& url,
                                                         const OVRouterItem&) {
  const OVRouterQuery query = OVRouter::queryDicFromURL(url).value_or(OVRouterQuery{});
  const auto tab = query.find("tab");
  const int64_t tag = tabTagForName(tab == query.end() ? nullptr : &tab->second);

  ui::ViewControllerPtr current = OVRouter::currentViewController();
  if (current) {
    if (ui::ViewController* presenting = current->presentingViewController()) {
      ui::ViewControllerPtr under = presenting->shared_from_this();
      current->dismissViewController(false);
      current = std::move(under);
    }
  }

  // A presenter is often the tab bar itself (the root of the presentation context).
  ui::TabBarController* tabs = dynamic_cast<ui::TabBarController*>(current.get());
  if (!tabs && current) tabs = current->tabBarController();
  if (tabs) {
    const ui::ViewControllerPtr selected = tabs->selectedViewController();
    if (selected && selected->tabBarItem()->tag() == tag) {
      if (auto* navigation = dynamic_cast<ui::NavigationController*>(selected.get()))
        navigation->popToRootViewController(true);
    } else if (auto* root = dynamic_cast<OVApplicationRootViewController*>(tabs)) {
      root->selectWithTabItemTag(tag);
    }
  } else if (ui::Window* window = ui::Application::sharedApplication().keyWindow()) {
    auto root = OVApplicationRootViewController::create();
    root->selectWithTabItemTag(tag);
    window->setRootViewController(root);
  }

  const auto type = query.find("type");
  if (type != query.end() && !type->second.empty())
    dispatch::main().async([page = type->second] { selectSubPage(page); });
}
