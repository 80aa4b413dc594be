// Closing positions against the simulated broker: what is sent, how the local list changes for a
// partial and a full close, the analytics event, the profit popup a second later, and the
// refusals before anything is sent.
#include "support/TradeAccounts.h"
#include "support/WelcomeBonus.h"
#include "DemoPositionsFixture.h"

#include "CATEGORY/NSString+Common.h"
#include "Foundation/UserDefaults.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "Services/KitJournal.h"
#include "TRADE/API/OVTradeNetwork.h"
#include "ACCOUNT/VW/OVApplicationTradingProfitPopup.h"
#include "UIKit/Views/ProgressHUD.h"

#include <string>
#include <vector>

namespace {

using testsupport::account;

using resttest::PositionsAtBrokerTest;
using resttest::RestTest;

constexpr const char* kClose = "/trade/order/close";

class ClosePosition : public PositionsAtBrokerTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    routes.emplace(std::vector<std::string>{"vuvuz://orv/app/login"});
    logIn();
    m().reset();
    // Trading on the demo account while the live one is still reviewed.
    m().accountList = {account("D10001", "DEMO"), account("L10001", "LIVE", true)};
    testsupport::forgetWelcomeBonus();
    testsupport::clearListedPopups();
    foundation::UserDefaults::standardUserDefaults().setBool(false, appendUserID("kNotShowProfitAlertKey"));
    screen_->loadViewIfNeeded();
  }
  void TearDown() override {
    m().reset();
    RestTest::TearDown();
  }

  // Every position of these tests carries a stop loss and a take profit.
  std::shared_ptr<OVTradePositionModel> openPosition(const char* lots) {
    return PositionsAtBrokerTest::openPosition(lots, "0.5", "2");
  }
  OVResponse close(const std::shared_ptr<OVTradePositionModel>& p, const std::string& lots) {
    std::optional<OVResponse> got;
    m().close(p, lots, screen_, [&](const OVResponse& r) { got = r; });
    hudShown_ = ui::ProgressHUD::forView(*screen_->view()) != nullptr;
    EXPECT_TRUE(waitFor([&] { return got.has_value(); }));
    return got.value_or(OVResponse{});
  }
  const OVTradePositionModel* find(int64_t orderId) const {
    for (const auto& p : m().positionArray())
      if (p->orderId == orderId) return p.get();
    return nullptr;
  }
  static std::vector<std::string> closeEvents() {
    std::vector<std::string> events;
    for (const auto& line : KitJournal::lines())
      if (line.rfind("appEvents.event close_order ", 0) == 0 || line.rfind("attribution.event close_order ", 0) == 0)
        events.push_back(line.substr(line.find('{')));
    return events;
  }

  std::shared_ptr<ui::ViewController> screen_ = std::make_shared<ui::ViewController>();
  bool hudShown_ = false;
};

TEST_F(ClosePosition, APartOfThePositionLeavesTheRestWithItsStops) {
  auto p = openPosition("1");
  ASSERT_TRUE(p);
  ASSERT_EQ(p->volume, "1.00");
  const std::string sl = p->sl, tp = p->tp, price = p->currentPrice;
  KitJournal::clear();
  EXPECT_EQ(close(p, "0.3").responseCode, 200);
  EXPECT_TRUE(hudShown_);
  EXPECT_FALSE(ui::ProgressHUD::forView(*screen_->view())) << "hidden once answered";
  const auto sent = lastRequest(kClose).at("params").as_object();
  EXPECT_EQ(sent.at("orderId"), boost::json::value(std::to_string(p->orderId)));
  EXPECT_EQ(sent.at("volume"), "0.3");
  EXPECT_EQ(sent.at("price"), boost::json::value(price));

  const auto* left = find(p->orderId);
  ASSERT_TRUE(left);
  EXPECT_EQ(left->volume, "0.7");
  EXPECT_EQ(left->sl, sl);
  EXPECT_EQ(left->tp, tp);
  const auto events = closeEvents();
  ASSERT_FALSE(events.empty());
  const auto params = boost::json::parse(events.front()).as_object();
  EXPECT_EQ(params.at("symbolId"), "EURUSD");
  EXPECT_EQ(params.at("volume"), "1.00") << "the volume before the close";
  EXPECT_EQ(params.at("accountType"), "Demo");
}

TEST_F(ClosePosition, AllOfItRemovesThePositionWhateverTheTextSays) {
  for (const char* lots : {"1", ""}) {
    SCOPED_TRACE(std::string("lots \"") + lots + "\"");
    auto p = openPosition("1");
    ASSERT_TRUE(p);
    EXPECT_EQ(close(p, lots).responseCode, 200);
    EXPECT_EQ(lastRequest(kClose).at("params").at("volume"), *lots ? "1" : "1.00");
    EXPECT_FALSE(find(p->orderId)) << "no position of 0 lots is left behind";
  }
}

TEST_F(ClosePosition, AProfitableCloseCongratulatesAUserWhoHasNotDeposited) {
  struct Case {
    const char* name;
    const char* profit;
    bool deposited;
    bool declined;
    bool live;
    bool popup;
  };
  const Case cases[] = {
      {"a gain on the demo account of a user with a live one", "10", false, false, true, true},
      {"a loss", "-10", false, false, true, false},
      {"already deposited", "10", true, false, true, false},
      {"popups declined", "10", false, true, true, false},
      {"no live account", "10", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = openPosition("1");
    ASSERT_TRUE(p);
    if (!c.live) m().accountList = {account("D10001", "DEMO")};
    p->profit = c.profit;
    testsupport::knownWelcomeBonus().finishFirstDeposit = c.deposited;
    foundation::UserDefaults::standardUserDefaults().setBool(c.declined, appendUserID("kNotShowProfitAlertKey"));
    testsupport::clearListedPopups();

    ASSERT_EQ(close(p, "0.3").responseCode, 200);
    foundation::RunLoop::main().runFor(0.8);
    EXPECT_TRUE(testsupport::listedPopups<OVApplicationTradingProfitPopup>().empty()) << "not before a second has passed";
    foundation::RunLoop::main().runFor(0.5);
    const auto popups = testsupport::listedPopups<OVApplicationTradingProfitPopup>();
    const bool shown = !popups.empty();
    m().accountList = {account("D10001", "DEMO"), account("L10001", "LIVE", true)};
    EXPECT_EQ(shown, c.popup);
    if (!shown) continue;
    const auto& popup = *popups.front();
    EXPECT_EQ(popup.controller, screen_);
    EXPECT_EQ(popup.position->volume, "0.3") << "the lots closed";
    EXPECT_EQ(popup.position->profit.text(), "3") << "the profit of those lots";
  }
}

TEST_F(ClosePosition, NothingIsSentWithoutAUsableAccountOrSignIn) {
  auto p = std::make_shared<OVTradePositionModel>();
  p->orderId = 1;
  p->volume = "1";
  m().accountList = {account("L10001", "LIVE", true)};
  std::vector<std::int64_t> completions;
  m().close(p, "", screen_, [&](const OVResponse& r) { completions.push_back(r.responseCode); });
  EXPECT_EQ(completions, std::vector<std::int64_t>{500}) << "the caller learns nothing was closed";

  OVCustomerManager::sharedManager().logout();
  m().close(p, "", screen_, [&](const OVResponse& r) { completions.push_back(r.responseCode); });
  EXPECT_EQ(completions.size(), 1u) << "the log-in screen takes over";
  EXPECT_EQ(routes->opened, std::vector<std::string>{"vuvuz://orv/app/login"});
  EXPECT_FALSE(ui::ProgressHUD::forView(*screen_->view()));
  EXPECT_TRUE(control().requests(kClose).empty());
}

}  // namespace
