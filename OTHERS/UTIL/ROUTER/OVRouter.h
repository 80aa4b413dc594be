#pragma once
// Stand-in for the router until it lands: builds route URLs and records the ones opened, so
// callers' routes can be seen. Main thread.

#include <memory>
#include <string>
#include <vector>

namespace ui {
class ViewController;
}

class OVRouter {
 public:
  OVRouter() = delete;

  // "scheme://host" followed by the path.
  static std::string urlWithScheme(const std::string& scheme, const std::string& host, const std::string& path);
  static void openURLString(const std::string& url, const std::shared_ptr<void>& fromController);

  // The screen on top, from which screens are pushed.
  static std::shared_ptr<ui::ViewController> currentViewController() { return currentViewControllerStandIn(); }

  // Stand-in only: every route opened, in order.
  static std::vector<std::string>& openedStandIn();
  // Stand-in only: the screen on top, as set by whoever knows it.
  static std::shared_ptr<ui::ViewController>& currentViewControllerStandIn();
};
