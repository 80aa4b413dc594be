#pragma once
// Shared set-up of the tests that open the shipped routes against the simulated back end from a
// plain home screen: the route table registered, the home screen under a navigation stack with
// the application's bar look in a key window, and the trading-account manager emptied after each
// test. Test thread (the main thread).

#include "RestFixture.h"

#include "Foundation/URLPatternRegistry.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Render.h"
#include "UTIL/ROUTER/OVRouterClassList.h"
#include "UTIL/ROUTER/OVRouterClasses.h"
#include "support/ListedPopups.h"
#include "support/RenderPath.h"
#include "support/TopScreen.h"

#include <memory>
#include <string>

namespace resttest {

class HomeStackTest : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    OVSetLocalizedStringsStandIn({});  // the shipped texts, as the pictures show them
    m().reset();
    routes.reset();
    foundation::URLPatternRegistry::shared().removeAllForTesting();
    OVRouterRegisterClasses();
    ASSERT_TRUE(OVRouter::doRegisterAllDefaultConfigRouters());
    home_->view()->setBackgroundColor(ui::Color::whiteColor());
    home_->setTitle("Home");
    OVApplicationThemeManager::applyDefaultBarAppearance(*nav_->navigationBar());
    window_->setRootViewController(nav_);
    window_->makeKeyAndVisible();
    settle();
  }
  void TearDown() override {
    testsupport::clearListedPopups();
    OVCustomerManager::sharedManager().logout();
    m().reset();
    window_.reset();
    foundation::URLPatternRegistry::shared().removeAllForTesting();
    OVRouterClasses::removeAllForTesting();
    RestTest::TearDown();
  }
  static OVTradeAccountManager& m() { return OVTradeAccountManager::shardManager(); }
  static void settle() { foundation::RunLoop::main().runFor(0.05); }
  // Writes the window at twice its size once the stack has settled.
  void shot(const std::string& name) {
    settle();
    window_->layoutIfNeeded();
    EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath(name).string(), 2)) << name;
  }
  // The screen on top of the stack once it is there, or null after waitFor's time.
  template <class Screen>
  std::shared_ptr<Screen> pushed() {
    auto screen = testsupport::topScreen<Screen>(*nav_);
    settle();
    return screen;
  }

  std::shared_ptr<ui::Window> window_ = std::make_shared<ui::Window>();
  std::shared_ptr<ui::ViewController> home_ = std::make_shared<ui::ViewController>();
  std::shared_ptr<ui::NavigationController> nav_ = std::make_shared<ui::NavigationController>(home_);
};

}  // namespace resttest
