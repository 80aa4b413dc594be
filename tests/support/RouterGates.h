#pragma once
// Test support for the account gates and handlers of the route table: a fake trading-account
// manager that answers what it is told and writes down what it is asked ("live-access",
// "open-live", "open-demo", "kyc") with the navigation stack it was given, and a fixture with a
// key window showing a navigation stack (home on top), a finger, the manual clock, the popup list
// emptied and a defaults store of its own. Main thread only.

#include "support/ListedPopups.h"
#include "support/PresentingTest.h"
#include "support/TemporaryDataRoot.h"

#include "Foundation/UserDefaults.h"
#include "UIKit/Controllers/NavigationController.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/ROUTER/OVRouterAccountState.h"

#include <memory>
#include <string>
#include <vector>

namespace routertest {

class FakeAccounts : public OVRouterAccountState {
 public:
  int64_t accountStatus = 0;
  int64_t identity = 0;
  std::string email;
  bool liveAccess = false;

  std::vector<std::string> calls;
  ui::NavigationController* navigation = nullptr;  // the last one given

  int64_t status() const override { return accountStatus; }
  int64_t openInfoStatus() const override { return identity; }
  std::string boundEmail() const override { return email; }
  bool holdsAccountOfType(const std::string& type) const override {
    if (type == "LIVE") return accountStatus == 2;
    return type == "DEMO" && accountStatus != 0;
  }
  bool checkHasLiveAccessAndHanleOpenLiveAccess(const std::shared_ptr<ui::ViewController>& controller) override {
    note("live-access", dynamic_cast<ui::NavigationController*>(controller.get()));
    return liveAccess;
  }
  void doOpenLiveAccoutOnController(ui::NavigationController* controller) override { note("open-live", controller); }
  void doOpenDemoAccountOnController(ui::NavigationController* controller) override { note("open-demo", controller); }
  void kycOnController(ui::NavigationController* controller) override { note("kyc", controller); }

 private:
  void note(const char* call, ui::NavigationController* controller) {
    calls.push_back(call);
    navigation = controller;
  }
};

class GateTest : public testsupport::PresentingTest {
 protected:
  GateTest() { reset(); }
  ~GateTest() override {
    testsupport::clearListedPopups();
    OVCustomerManager::sharedManager().updateUserInfo(nullptr);
  }

  // A fresh stack, manager and popup list for the next case.
  void reset() {
    testsupport::clearListedPopups();
    accounts = std::make_shared<FakeAccounts>();
    home = std::make_shared<ui::ViewController>();
    nav = std::make_shared<ui::NavigationController>(home);
    show(nav);
    root.reset();
    data.reset();  // the previous root comes back before the next one is made
    data = std::make_unique<testsupport::TemporaryDataRoot>();
  }
  // A screen in a stack of its own, presented over home; the transition has finished.
  std::shared_ptr<ui::ViewController> presentOverHome() {
    auto presented = std::make_shared<ui::ViewController>();
    home->presentViewController(std::make_shared<ui::NavigationController>(presented), false);
    finish();
    return presented;
  }
  // A plain screen as the window's root: no navigation stack anywhere.
  void showWithoutNavigation() { show(std::make_shared<ui::ViewController>()); }
  static void signIn(const std::string& userId) {
    auto user = std::make_shared<OVCustomerModel>();
    user->userId = userId;
    OVCustomerManager::sharedManager().updateUserInfo(user);
  }
  static foundation::UserDefaults& defaults() { return foundation::UserDefaults::standardUserDefaults(); }

  std::shared_ptr<FakeAccounts> accounts;
  std::shared_ptr<ui::ViewController> home;
  std::shared_ptr<ui::NavigationController> nav;
  std::unique_ptr<testsupport::TemporaryDataRoot> data;
};

}  // namespace routertest
