#pragma once
// Test support for a screen pushed with no back end: the front domain points at a closed port (so
// every request fails at once), every localised key answers itself, and the screen is pushed on a
// navigation controller in the key window, settled and laid out. Main thread only.

#include "support/ControllerTesting.h"

#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <cstdlib>
#include <memory>

namespace testsupport {

class OfflineControllerTest : public ControllerTest {
 protected:
  OfflineControllerTest() {
    ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
    OVSetLocalizedStringsStandIn({{"_", "_"}});
    navigation = std::make_shared<OVApplicationNavigationController>(std::make_shared<ui::ViewController>());
    show(navigation);
  }
  ~OfflineControllerTest() override {
    OVSetLocalizedStringsStandIn({});
    ::unsetenv("VUVUZ_FRONT_DOMAIN");
  }
  template <class Screen>
  std::shared_ptr<Screen> push(std::shared_ptr<Screen> screen) {
    navigation->pushViewController(screen, false);
    settle();
    window->layoutIfNeeded();
    return screen;
  }
  // `v`'s bounds in the window's coordinates.
  ui::Rect inWindow(const ui::View& v) const { return v.convertRectTo(v.bounds(), window.get()); }

  std::shared_ptr<ui::NavigationController> navigation;
};

}  // namespace testsupport
