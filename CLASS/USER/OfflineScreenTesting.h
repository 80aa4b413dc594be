#pragma once
// Test support for the account screens that need no answer of the back end: the REST base points
// at a closed port, the session starts empty in a fresh data root, and screens are pushed onto a
// navigation stack above a plain first screen and laid out. Main thread.

#include "BASE/OVApplicationBaseViewController.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/Label.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationNomalInputView.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "support/ControllerTesting.h"
#include "support/TemporaryDataRoot.h"

#include <cstdlib>
#include <memory>
#include <string>

class OfflineScreenTest : public testsupport::ControllerTest {
 protected:
  OfflineScreenTest() {
    ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
    OVCustomerManager::sharedManager().reloadForTesting();
    first = std::make_shared<OVApplicationBaseViewController>();
    navigation = std::make_shared<OVApplicationNavigationController>(first);
    show(navigation);
  }
  ~OfflineScreenTest() override {
    OVCustomerManager::sharedManager().reloadForTesting();
    ::unsetenv("VUVUZ_FRONT_DOMAIN");
  }
  template <class T>
  std::shared_ptr<T> push(std::shared_ptr<T> screen) {
    navigation->pushViewController(screen, false);
    settle();
    screen->view()->layoutIfNeeded();
    return screen;
  }
  // The warning the row shows now ("" where none).
  static std::string warning(OVApplicationNomalInputView& row) {
    return row.warnMsgLabel()->isHidden() ? "" : row.warnMsgLabel()->text();
  }

  testsupport::TemporaryDataRoot dataRoot;
  ui::ViewControllerPtr first;
  std::shared_ptr<ui::NavigationController> navigation;
};
