#include "UTIL/ROUTER/OVRouter.h"

#include "RUNINFO/OVApplicationThemeManager.h"

#include <boost/json.hpp>

#include <utility>

#include "CATEGORY/NSString+Base64.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/Bundle.h"
#include "Foundation/JsonText.h"
#include "Foundation/Log.h"
#include "Foundation/ModelMapping.h"
#include "Foundation/PercentEncoding.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Application/Window.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/UIViewController+QDRouterLeftItem.h"

namespace {

bool isUsableRouteText(const std::string& text) {
  return !text.empty() && text != "null" && text != "nil" && text != "NULL" && text != "NSNull";
}

}  // namespace

bool OVRouter::doRegisterAllDefaultConfigRouters() {
  const auto file = foundation::Bundle::pathForResource("OVRouter", "geojson");
  if (!file) {
    foundation::log::warn("router table missing");
    return false;
  }
  return doRegisterRoutersFromFile(*file);
}

bool OVRouter::doRegisterRoutersFromFile(const std::filesystem::path& file) {
  const auto text = foundation::Bundle::readFile(file);
  if (!text) return false;
  boost::system::error_code ec;
  const boost::json::value table = boost::json::parse(*text, ec);
  if (ec || !table.is_array()) {
    foundation::log::warn("router table is not a JSON array");
    return false;
  }
  doRegisterConfigsRouter(foundation::modelsFromJson<OVRouterItem>(table));
  return true;
}

void OVRouter::doRegisterConfigsRouter(const std::vector<OVRouterItem>& items) {
  for (const auto& item : items) {
    foundation::URLPatternRegistry::shared().registerURLPattern(
        item.url, [item](const foundation::URLPatternRegistry::Request& request) {
          p_handleURL(request.url, request, item);
        });
  }
}

namespace {
OVRouter::RouteEnd gLastRouteEnd = OVRouter::RouteEnd::NoRoute;
std::string gLastRouteAnswer;

void noteRouteEnd(OVRouter::RouteEnd end, std::string answer) {
  gLastRouteEnd = end;
  gLastRouteAnswer = std::move(answer);
}
}  // namespace

OVRouter::RouteEnd OVRouter::lastRouteEnd() { return gLastRouteEnd; }

const std::string& OVRouter::lastRouteAnswer() { return gLastRouteAnswer; }

void OVRouter::explainRoute(const std::string& why) {
  // On the screen the user stays on, like its own messages; the window only without one.
  if (const auto screen = currentViewController()) ov_showHUDMessage(screen->view(), why);
  else ov_showHUDMessage(why);
  noteRouteEnd(RouteEnd::Explained, "said \"" + why + "\"");
  foundation::log::info("route answered: {}", why);
}

bool OVRouter::openURLString(const std::string& url, const ui::ViewControllerPtr& fromController,
                             const OVRouterParms& parms) {
  noteRouteEnd(RouteEnd::NoRoute, "no route");
  if (!isUsableRouteText(url)) {
    foundation::log::info("router illegal");
    return false;
  }
  if (url.starts_with("http")) {
    const std::string browser = urlWithScheme("vuvuz", "orv", "/app/browser") + "?url=" + mx_stringByURLEncode(url);
    return openURLString(browser, fromController, parms);
  }
  const std::string route = generateURLWithPattern(url, parms);

  foundation::URLPatternRegistry::UserInfo userInfo;
  if (fromController) userInfo[kOVRouterParameterFromController] = fromController;

  auto& registry = foundation::URLPatternRegistry::shared();
  if (!registry.canOpenURL(route)) return false;
  noteRouteEnd(RouteEnd::NothingShown, "nothing shown");
  registry.openURL(route, std::move(userInfo), [route](const std::any&) {
    foundation::log::debug("router completion ==> {}", route.substr(0, route.find('?')));
  });
  return true;
}

namespace {
OVRouteSource gRouteSource = OVRouteSource::application;
}  // namespace

bool OVRouter::openURLStringFromSource(const std::string& url, OVRouteSource source) {
  const OVRouteSource outer = std::exchange(gRouteSource, source);
  const bool opened = openURLString(url);
  gRouteSource = outer;
  return opened;
}

OVRouteSource OVRouter::currentRouteSource() { return gRouteSource; }

std::string OVRouter::generateURLWithPattern(const std::string& pattern, const OVRouterParms& parameters) {
  std::string query;
  for (const auto& [key, value] : parameters) {
    if (!query.empty()) query += '&';
    query.append(key).append("=").append(value);
  }
  if (query.empty()) return pattern;
  // A route that carries a query of its own keeps it: the pairs follow it.
  return pattern + (pattern.find('?') == std::string::npos ? "?" : "&") + query;
}

std::string OVRouter::urlWithScheme(const std::string& scheme, const std::string& host, const std::string& path) {
  std::string url;
  url.reserve(scheme.size() + 3 + host.size() + path.size());
  url.append(scheme).append("://").append(host).append(path);
  return url;
}

std::optional<OVRouterQuery> OVRouter::queryDicFromURL(const std::optional<foundation::URLComponents>& url) {
  if (!url) return std::nullopt;
  OVRouterQuery query;
  // Pair by pair: a "%" a link wrote as a plain character ("50% off") keeps its own pair as written
  // instead of costing the route every other value.
  const auto decoded = [](const std::string& text) { return foundation::removingPercentEncoding(text).value_or(text); };
  if (const auto items = url->percentEncodedQueryItems())
    for (const auto& item : *items)
      if (item.value) query[decoded(item.name)] = decoded(*item.value);
  return query;
}

ui::ViewControllerPtr OVRouter::currentViewController() {
  ui::Window* window = ui::Application::sharedApplication().keyWindow();
  if (!window) return nullptr;
  ui::ViewControllerPtr current = window->rootViewController();
  // Bounded: a chain of containers and presentations is short; a cycle would be our own bug.
  for (int depth = 0; current && depth < 64; ++depth) {
    ui::ViewControllerPtr next;
    if (auto* tabs = dynamic_cast<ui::TabBarController*>(current.get())) {
      next = tabs->selectedViewController();
    } else if (auto* navigation = dynamic_cast<ui::NavigationController*>(current.get())) {
      next = navigation->topViewController();
    } else if (auto presented = current->presentedViewController(); presented && presented != current) {
      next = presented;
    }
    if (!next) break;
    current = std::move(next);
  }
  return current;
}

ui::NavigationController* OVRouter::navigationControllerFromController(ui::ViewController* controller) {
  if (!controller) return nullptr;
  if (auto* navigation = dynamic_cast<ui::NavigationController*>(controller)) return navigation;
  return controller->navigationController();
}

ui::NavigationController* OVRouter::navigationControllerOnTop() {
  const auto top = currentViewController();
  ui::NavigationController* nav = nullptr;
  for (ui::ViewController* screen = top.get(); screen && !nav; screen = screen->presentingViewController()) {
    nav = navigationControllerFromController(screen);
    if (auto* tabs = dynamic_cast<ui::TabBarController*>(screen); !nav && tabs && tabs->selectedViewController())
      nav = navigationControllerFromController(tabs->selectedViewController().get());
  }
  return nav;
}

void OVRouter::p_handleURL(const std::string& url, const foundation::URLPatternRegistry::Request& routerParms,
                           const OVRouterItem& item) {
  // The registry hands the route over escaped once more; undoing that gives the text as it was
  // opened, so every value below is decoded exactly once, for guards, handlers and targets alike.
  const auto opened = foundation::removingPercentEncoding(url);
  const auto parsed = foundation::URLComponents::fromString(opened.value_or(url));
  if (!parsed) return;

  for (const auto& name : item.interceptors) {
    const auto guard = OVRouterClasses::interceptorNamed(name);
    if (guard && !guard->checkHasValidAccessBeforeOpenWithURL(*parsed, item)) {
      if (gLastRouteEnd != RouteEnd::Explained) noteRouteEnd(RouteEnd::GuardStopped, "led on by " + name);
      return;
    }
  }

  if (!item.handler.empty()) {
    if (const auto handler = OVRouterClasses::interceptorNamed(item.handler)) {
      handler->customePageOpenHandleWithURL(*parsed, item);
      if (gLastRouteEnd != RouteEnd::Explained) noteRouteEnd(RouteEnd::Handled, "handled by " + item.handler);
    }
    return;
  }

  const auto* factory = OVRouterClasses::targetNamed(item.target);
  if (!factory) return;
  const ui::ViewControllerPtr target = (*factory)(queryDicFromURL(parsed).value_or(OVRouterQuery{}));
  if (!target) {
    // A target that refuses its query has usually said why; one that did not still answers.
    if (gLastRouteEnd != RouteEnd::Explained) explainRoute(OVLocalizedString("Route_Incomplete"));
    return;
  }

  ui::ViewControllerPtr from;
  if (const auto found = routerParms.userInfo.find(kOVRouterParameterFromController);
      found != routerParms.userInfo.end()) {
    if (const auto* screen = std::any_cast<ui::ViewControllerPtr>(&found->second)) from = *screen;
  }
  p_transition(item.transition, std::move(from), target);
  if (target->presentingViewController() || target->navigationController() || target->parentViewController())
    noteRouteEnd(RouteEnd::Shown, "opened " + item.target);
  else
    noteRouteEnd(RouteEnd::NothingShown, "nothing shown");
}

namespace {

// A navigation stack of its own for a presented screen, its bar in the theme's look.
std::shared_ptr<ui::NavigationController> themedNavigation(const ui::ViewControllerPtr& root) {
  auto navigation = std::make_shared<ui::NavigationController>(root);
  OVApplicationThemeManager::applyDefaultBarAppearance(*navigation->navigationBar());
  return navigation;
}

}  // namespace

void OVRouter::p_transition(int64_t transition, ui::ViewControllerPtr from, const ui::ViewControllerPtr& toController) {
  if (!from) from = currentViewController();
  if (!from) return;

  if (transition == 1 || transition == 2) {
    if (transition == 2) toController->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
    from->presentViewController(themedNavigation(toController), true);
    return;
  }
  if (auto* navigation = navigationControllerFromController(from.get())) {
    toController->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(toController, true);
    return;
  }
  from->presentViewController(themedNavigation(toController), true);
  qdl_addLeftCloseBarButtonForPresentinNavigation(*toController);
}
