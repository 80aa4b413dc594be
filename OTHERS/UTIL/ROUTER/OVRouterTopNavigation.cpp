#include "UTIL/ROUTER/OVRouterTopNavigation.h"

#include "UIKit/Controllers/TabBarController.h"
#include "UTIL/ROUTER/OVRouter.h"

ui::NavigationController* ovTopNavigationController() {
  const auto top = OVRouter::currentViewController();
  ui::NavigationController* nav = nullptr;
  for (ui::ViewController* screen = top.get(); screen && !nav; screen = screen->presentingViewController()) {
    nav = OVRouter::navigationControllerFromController(screen);
    if (auto* tabs = dynamic_cast<ui::TabBarController*>(screen); !nav && tabs && tabs->selectedViewController())
      nav = OVRouter::navigationControllerFromController(tabs->selectedViewController().get());
  }
  return nav;
}
