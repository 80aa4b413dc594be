#pragma once
// Shared set-up of the tests that sign a demo user in against the simulated back end and show
// screens in a fresh key window: the application and the trading-account manager reset before
// and after, the user signed out at the end. Test thread (the main thread).

#include "RestFixture.h"

#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"

#include <memory>
#include <string>

namespace resttest {

class SignedInWindowTest : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    OVSetLocalizedStringsStandIn({});
    ui::Application::sharedApplication().resetForTesting();
    window = std::make_shared<ui::Window>();
  }
  void TearDown() override {
    window.reset();
    ui::Application::sharedApplication().resetForTesting();
    OVCustomerManager::sharedManager().logout();
    m().reset();
    m().kycInfo.reset();
    foundation::RunLoop::main().runPending();
    RestTest::TearDown();
  }
  static OVTradeAccountManager& m() { return OVTradeAccountManager::shardManager(); }

  // Signs in and waits for the manager's first refresh to land (with the accounts when asked).
  void signIn(const std::string& mobile, bool withAccounts) {
    m();  // made before the sign-in, so it hears it
    logIn(mobile);
    ASSERT_TRUE(waitFor([&] { return m().kycInfo.has_value() && (!withAccounts || !m().accountList.empty()); }));
    foundation::RunLoop::main().runPending();
  }

  std::shared_ptr<ui::Window> window;
};

}  // namespace resttest
