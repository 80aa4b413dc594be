#pragma once
// The router: turns a route text ("vuvuz://orv/app/main?tab=trade") into a screen on the display.
// At start-up it registers the route table's items with the URL-pattern registry; opening a route
// runs the item's guards in order, then its handler, or builds its target and pushes or presents
// it. Web links open as the in-app browser route. Class operations only; main thread only.

#include "Foundation/URLComponents.h"
#include "Foundation/URLPatternRegistry.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/ViewController.h"
#include "UTIL/ROUTER/OVRouteSource.h"
#include "UTIL/ROUTER/OVRouterClasses.h"
#include "UTIL/ROUTER/OVRouterItem.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Parameters appended to a route, in order; values already percent-encoded by the caller.
using OVRouterParms = std::vector<std::pair<std::string, std::string>>;

inline constexpr const char* kOVRouterParameterFromController = "OVRouterParameterFromController";

class OVRouter {
 public:
  OVRouter() = delete;

  // Registration ---
  // Reads "OVRouter.geojson" from the bundle and registers its items; false (nothing registered)
  // when the resource is missing or not a JSON array.
  static bool doRegisterAllDefaultConfigRouters();
  static bool doRegisterRoutersFromFile(const std::filesystem::path& file);
  static void doRegisterConfigsRouter(const std::vector<OVRouterItem>& items);

  // Opening ---
  // True when a route matched (its closure has then run, guards included); false for an unusable
  // text or when nothing matches.
  static bool openURLString(const std::string& url, const ui::ViewControllerPtr& fromController = nullptr,
                            const OVRouterParms& parms = {});

  // The same, with the route marked as coming from `source` while it opens.
  static bool openURLStringFromSource(const std::string& url, OVRouteSource source);
  // The source of the route opening now; the application outside an opening.
  static OVRouteSource currentRouteSource();

  // How the latest route opened ended: a true answer of openURLString does not mean a screen
  // showed (a target that refuses its query builds nothing). For the headless script's `open`.
  enum class RouteEnd { NoRoute, GuardStopped, Handled, Shown, NothingShown, Explained };
  static RouteEnd lastRouteEnd();
  // What the latest route answered, for the log: the screen it opened or the line it said.
  static const std::string& lastRouteAnswer();
  // A route that cannot open its screen says why in one line (already in the app language) and
  // leaves the user where they were. Also for an answer that comes after a request.
  static void explainRoute(const std::string& why);

  // Route texts ---
  // The pairs as "k=v" joined by "&", after "?" (or after "&" when the text has a query already).
  static std::string generateURLWithPattern(const std::string& pattern, const OVRouterParms& parameters);
  // "scheme://host" followed by the path.
  static std::string urlWithScheme(const std::string& scheme, const std::string& host, const std::string& path);
  // Name to value, decoded once; a later name replaces an earlier one, a name without "=" is dropped.
  // Guards, handlers and targets get the route as it was opened, so a value reaches them decoded
  // exactly once and none of them decodes again.
  static std::optional<OVRouterQuery> queryDicFromURL(const std::optional<foundation::URLComponents>& url);

  // Screens ---
  // The screen now on top of the key window, or none.
  static ui::ViewControllerPtr currentViewController();
  // The screen itself when it is a navigation container, else the one it sits in, else none.
  static ui::NavigationController* navigationControllerFromController(ui::ViewController* controller);
  // The stack a page pushed now lands on: the top screen's, else that of a screen below a popup
  // (a presented screen without a stack), a tab bar's selected tab included; none without one.
  static ui::NavigationController* navigationControllerOnTop();

  // Steps of opening, public for the tests ---
  static void p_handleURL(const std::string& url, const foundation::URLPatternRegistry::Request& routerParms,
                          const OVRouterItem& item);
  static void p_transition(int64_t transition, ui::ViewControllerPtr from, const ui::ViewControllerPtr& toController);
};
