#pragma once
// The set-up the settings screens' tests share: no back end answers (the REST base points at a
// closed port), a fresh signed-out customer and switch table, a stand-in language table, no
// popups listed, and a navigation stack on a plain root in the window; all undone afterwards.

#include "BASE/OVApplicationBaseViewController.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ControllerTesting.h"
#include "support/ListedPopups.h"
#include "support/TemporaryDataRoot.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace testsupport {

class SettingScreenFixture : public ControllerTest {
 protected:
  // `strings`: the keys that answer other than themselves.
  explicit SettingScreenFixture(std::map<std::string, std::string> strings) {
    ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
    OVCustomerManager::sharedManager().reloadForTesting();
    OVSwitchManager::resetForTesting();
    OVSetLocalizedStringsStandIn(std::move(strings));
    clearListedPopups();
  }
  ~SettingScreenFixture() override {
    OVSetLocalizedStringsStandIn({});
    OVCustomerManager::sharedManager().reloadForTesting();
    OVSwitchManager::resetForTesting();
    ::unsetenv("VUVUZ_FRONT_DOMAIN");
  }
  // The stack on its plain root, in the window.
  void showStack() {
    root = std::make_shared<OVApplicationBaseViewController>();
    navigation = std::make_shared<OVApplicationNavigationController>(root);
    show(navigation);
  }
  template <class T>
  std::shared_ptr<T> push(std::shared_ptr<T> screen) {
    navigation->pushViewController(screen, false);
    settle();
    window->layoutIfNeeded();
    return screen;
  }

  TemporaryDataRoot dataRoot;
  std::shared_ptr<OVApplicationBaseViewController> root;
  std::shared_ptr<OVApplicationNavigationController> navigation;
};

}  // namespace testsupport
