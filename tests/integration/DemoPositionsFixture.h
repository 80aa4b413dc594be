#pragma once
// Shared set-up of the tests that open positions at the simulated broker and act on them: opening
// a EURUSD position there and, for the screens and sheets, a plain screen under a navigation stack
// in a key window with the demo user signed in on one demo account. Test thread (the main thread).

#include "RestFixture.h"
#include "support/ListedPopups.h"
#include "support/TradeAccounts.h"

#include "COMMON/POPUP/OVPopup.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "TRADE/API/OVTradeNetwork.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Gestures/TouchInjector.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace resttest {

// Positions opened at the broker through the trading service, as the order ticket opens them.
class PositionsAtBrokerTest : public RestTest {
 protected:
  static OVTradeAccountManager& m() { return OVTradeAccountManager::shardManager(); }

  // Opens `lots` of EURUSD at the broker and loads the positions; answers the new one.
  std::shared_ptr<OVTradePositionModel> openPosition(const char* lots, const char* sl = "", const char* tp = "") {
    const OVResponse opened = answer([&](OVCompletionClosure d) {
      return OVTradeNetwork::openOrderWithSymbolCode(std::string("EURUSD"), 0, std::string(lots), std::string(""),
                                                     std::string(sl), std::string(tp), std::nullopt, std::nullopt, d);
    });
    EXPECT_EQ(opened.responseCode, 200) << opened.responseMessage;
    std::optional<OVTradePositionList> list;
    m().asyncPositonListOnCompletionBlock([&](const std::optional<OVTradePositionList>& l) { list = l; });
    EXPECT_TRUE(waitFor([&] { return list.has_value(); }));
    std::shared_ptr<OVTradePositionModel> newest;
    for (const auto& p : m().positionArray())
      if (!newest || p->orderId > newest->orderId) newest = p;
    return newest;
  }
};

class DemoPositionsTest : public PositionsAtBrokerTest {
 protected:
  // Call after the suite's own texts are in place.
  void showAndSignIn() {
    window_ = std::make_shared<ui::Window>();
    window_->setRootViewController(nav_);
    window_->makeKeyAndVisible();
    waitFor([&] { return root_->isViewLoaded(); });
    logIn();
    m().reset();
    m().accountList = {testsupport::account("D10001", "DEMO")};
    testsupport::clearListedPopups();
  }
  void TearDown() override {
    m().reset();
    waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); }, 2);
    testsupport::clearListedPopups();
    window_.reset();
    PositionsAtBrokerTest::TearDown();
  }
  static bool waitFor(const std::function<bool()>& done, double seconds = 10) {
    return foundation::RunLoop::main().runUntil(done, seconds);
  }
  // Lets the sheets' and screens' animations end, then lays the window out.
  void settle() {
    waitFor([] { return false; }, 0.6);
    window_->layoutIfNeeded();
  }
  // A finger's tap on the dim at the window's top corner, away from any bottom sheet.
  void tapDim() {
    ui::TouchInjector finger(window_->touchDispatcher(), [](double s) { foundation::RunLoop::main().runFor(s); });
    finger.tap(ui::Point{5, 5});
    settle();
  }

  std::shared_ptr<ui::Window> window_;
  std::shared_ptr<ui::ViewController> root_ = std::make_shared<ui::ViewController>();
  std::shared_ptr<ui::NavigationController> nav_ = std::make_shared<ui::NavigationController>(root_);
};

}  // namespace resttest
