// Order submission on a fixture screen against the simulated broker: the trading gate, the
// free-margin check, and what each answer shows, refreshes, posts and logs, in order.
#include "support/TradeAccounts.h"
#include "RestFixture.h"

#include "ACCOUNT/VC/OVApplicationAccountListController.h"
#include "ACCOUNT/VC/OVTradeActiveAccountFlowController.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/TOAST/OVApplicationCommonToastView.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/VW/OVTradeActivePositionSuccessAlert.h"
#include "Services/KitJournal.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UIKit/Application/Window.h"
#include "support/WelcomeBonus.h"
#include "support/ListedPopups.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using testsupport::account;
using testsupport::reviewing;

using resttest::RestTest;

// The demo account is current while a live account exists (still under review).
std::vector<OVTradeAccountModel> demoWithLive() { return {account("D10001", "DEMO"), reviewing(account("L10001", "LIVE"))}; }
std::vector<OVTradeAccountModel> onLive() { return {account("L10001", "LIVE"), account("D10001", "DEMO")}; }

struct LoggedEvent {
  std::string service;  // "attribution" or "appEvents"
  std::string name;
  boost::json::object params;
};

// The analytics events the kits were asked to send, in order.
std::vector<LoggedEvent> loggedEvents() {
  std::vector<LoggedEvent> events;
  for (const std::string& line : KitJournal::lines()) {
    for (const char* service : {"attribution", "appEvents"}) {
      const std::string prefix = std::string(service) + ".event ";
      if (line.rfind(prefix, 0) != 0) continue;
      const auto space = line.find(' ', prefix.size());
      events.push_back({service, line.substr(prefix.size(), space - prefix.size()),
                        boost::json::parse(line.substr(space + 1)).as_object()});
    }
  }
  return events;
}

class OrderSubmission : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    OVSetLocalizedStringsStandIn({{"Net_Error", "Network error"}, {"Deal_Buy", "Buy"}, {"Deal_Sell", "Sell"},
                                  {"Transcation_Message_Lots", "lots"}, {"Deal_Price", "Price"}, {"Pending_PendingPrice", "Pending price"},
                                  {"Open_Position_Success_Title", "Position opened"},
                                  {"Pending_Order_Success_Title", "Order placed"},
                                  {"Deal_Live_InsufficientAmount", "Insufficient funds"}, {"Btn_Cancel", "Cancel"},
                                  {"Capital_Deposit", "Deposit"}, {"Capital_OpenRealAccount", "Open a live account"}});
    // Toasts come down over the key window.
    window_ = std::make_shared<ui::Window>();
    window_->makeKeyAndVisible();
    nav_->loadViewIfNeeded();
    screen_->loadViewIfNeeded();
    logInWithAccounts(demoWithLive());
    testsupport::forgetWelcomeBonus();
    clearToasts();
    KitJournal::clear();
    routes.emplace(std::vector<std::string>{"vuvuz://orv/app/login", "vuvuz://orv/account/recharge",
                                            "vuvuz://orv/app/main"});
    testsupport::clearListedPopups();
    token_ = foundation::NotificationCenter::defaultCenter().addObserver(
        kSubmitOrderSuccessNotification, [this](const foundation::Notification& n) {
          // What has happened by the time the success is announced.
          posted_.push_back({n.userInfo, m().positionTask() && m().capitalTask(), toasts().size(),
                             loggedEvents().size()});
        });
  }
  void TearDown() override {
    m().reset();
    testsupport::clearListedPopups();
    window_.reset();
    RestTest::TearDown();
  }

  // The toasts over the key window now, bottom first.
  std::vector<std::shared_ptr<OVApplicationCommonToastView>> toasts() const {
    std::vector<std::shared_ptr<OVApplicationCommonToastView>> found;
    for (const auto& v : window_->subviews())
      if (auto t = std::dynamic_pointer_cast<OVApplicationCommonToastView>(v)) found.push_back(t);
    return found;
  }
  void clearToasts() {
    for (const auto& t : toasts()) t->removeFromSuperview();
  }

  static OVTradeAccountManager& m() { return OVTradeAccountManager::shardManager(); }
  // Signs in and drops the sign-in's own account refreshes, so the accounts are the ones given.
  static void logInWithAccounts(std::vector<OVTradeAccountModel> accounts) {
    logIn();
    m().reset();
    m().accountList = std::move(accounts);
  }
  static void useAccounts(std::vector<OVTradeAccountModel> accounts) { m().accountList = std::move(accounts); }
  static void freeMargin(const char* text) {
    auto capital = std::make_shared<OVTradeCapitalModel>();
    capital->freeMargin = text;
    m().capitalModel = capital;
  }
  // The live-account opening flow was pushed on the navigation stack.
  bool liveOpeningPushed() {
    return waitFor([this] {
      return nav_->viewControllers().size() == 2 &&
             std::dynamic_pointer_cast<OVTradeActiveAccountFlowController>(nav_->viewControllers().back());
    });
  }

  static std::shared_ptr<OVMarketsSubmitModel> market(const char* side = "0") {
    return OVMarketsSubmitModel::initWithSymbolCode("EURUSD", std::string(side) == "1" ? 1 : 0, "1.1", "0.01",
                                                    std::nullopt, std::nullopt, false, false);
  }

  // The HUD over the screen, if one shows.
  std::shared_ptr<ui::ProgressHUD> hud() const { return ui::ProgressHUD::forView(*screen_->view()); }
  std::optional<std::string> hudMessage() const {
    auto h = hud();
    if (!h || h->mode() != ui::ProgressHUD::Mode::Text) return std::nullopt;
    return h->label()->text();
  }

  // Submits and, when something was sent (the loading HUD shows), waits until its answer has been handled.
  void submit(const std::shared_ptr<OVMarketsSubmitModel>& model, const std::string& margin = "10", const std::string& follow = "") {
    if (auto h = hud()) h->hideAnimated(false);
    m().submit(model, margin, follow, false, "new", screen_, [this](const OVResponse& r) { failures_.push_back(r.responseCode); },
               [this] { ++gotoRecorder_; });
    hudShownDuringSubmit_ = hud() != nullptr;
    if (hudShownDuringSubmit_) {
      const size_t failed = failures_.size(), succeeded = posted_.size();
      ASSERT_TRUE(waitFor([&] { return failures_.size() > failed || posted_.size() > succeeded; }));
    }
  }
  size_t ordersSent() { return control().requests("/trade/order/open").size() + control().requests("/trade/pending/add").size(); }

  struct Posted {
    boost::json::object userInfo;
    bool refreshing;  // positions and capital were being fetched
    size_t toasts;
    size_t events;
  };
  std::shared_ptr<ui::Window> window_;
  std::shared_ptr<ui::ViewController> screen_ = std::make_shared<ui::ViewController>();
  std::shared_ptr<ui::NavigationController> nav_ = std::make_shared<ui::NavigationController>(screen_);
  std::vector<std::int64_t> failures_;
  std::vector<Posted> posted_;
  int gotoRecorder_ = 0;
  bool hudShownDuringSubmit_ = false;
  foundation::NotificationCenter::Token token_;
};

TEST_F(OrderSubmission, TheGateLeadsToTheMissingStepAndSendsNothing) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::function<void()> expect;
  };
  const Case cases[] = {
      {"logged out opens the log-in route", [] { OVCustomerManager::sharedManager().logout(); },
       [this] { EXPECT_EQ(routes->opened, std::vector<std::string>{"vuvuz://orv/app/login"}); }},
      {"an expired demo starts the live opening",
       [] {
         auto a = account("D10001", "DEMO");
         a.expired = true;
         useAccounts({a});
       },
       [this] { EXPECT_TRUE(liveOpeningPushed()); }},
      {"an account under review pushes the chooser", [] { useAccounts({reviewing(account("L10001", "LIVE"))}); },
       [this] {
         ASSERT_EQ(nav_->viewControllers().size(), 2u);
         auto chooser = std::dynamic_pointer_cast<OVApplicationAccountListController>(nav_->viewControllers().back());
         ASSERT_TRUE(chooser);
         EXPECT_TRUE(chooser->hidesBottomBarWhenPushed());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    submit(market());
    c.expect();
    EXPECT_EQ(ordersSent(), 0u);
    EXPECT_FALSE(hudShownDuringSubmit_);
    EXPECT_TRUE(failures_.empty());
    logInWithAccounts(demoWithLive());
    nav_->popToRootViewController(false);
    routes->opened.clear();
  }
}

TEST_F(OrderSubmission, FreeMarginIsComparedExactlyAndSkippedWhenUnknown) {
  struct Case {
    const char* free;  // nullptr: capital not loaded
    const char* margin;
    bool demo;
    std::vector<std::string> alertButtons;  // empty: the order is sent
  };
  const Case cases[] = {
      {"100", "100", false, {}},
      {"100.00", "100", true, {}},
      {"99.99", "100", false, {"Cancel", "Deposit"}},
      {"99.99", "100", true, {"Open a live account"}},
      {"1000000.01", "1000000.03", false, {"Cancel", "Deposit"}},  // equal as 32-bit floats
      {"", "100", false, {}},
      {nullptr, "100", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.free ? c.free : "(none)") + " against " + c.margin);
    testsupport::clearListedPopups();
    control().clearRequests();
    m().capitalModel.reset();
    if (c.free) freeMargin(c.free);
    // A demo user without a live account is offered one.
    useAccounts(c.demo ? std::vector<OVTradeAccountModel>{account("D10001", "DEMO")} : onLive());
    submit(market(), c.margin);
    if (c.alertButtons.empty()) {
      EXPECT_EQ(ordersSent(), 1u);
      EXPECT_TRUE(testsupport::listedPopups<OVPopup>().empty());
      continue;
    }
    EXPECT_EQ(ordersSent(), 0u);
    const auto listed = testsupport::listedPopups<OVPopup>();
    ASSERT_EQ(listed.size(), 1u);
    const auto& alert = *listed.front();
    EXPECT_FALSE(alert.title());
    EXPECT_EQ(alert.content(), "Insufficient funds");
    std::vector<std::string> titles;
    for (const auto& a : alert.actions()) titles.push_back(a->title());
    EXPECT_EQ(titles, c.alertButtons);
    alert.actions().back()->press();
    if (c.demo) {
      EXPECT_TRUE(liveOpeningPushed());
      nav_->popToRootViewController(false);
    } else {
      ASSERT_FALSE(routes->opened.empty());
      EXPECT_EQ(routes->opened.back(), "vuvuz://orv/account/recharge");
    }
  }
}

TEST_F(OrderSubmission, ASuccessShowsTheToastRefreshesThenPostsThenLogs) {
  control().fault({{"path", "/trade/order/open"}, {"code", 200}, {"data", {{"orderId", 901}, {"price", "1.08512"}}}});
  submit(market("1"), "10", "M77");
  const auto sent = lastRequest("/trade/order/open").at("params");
  EXPECT_EQ(sent.at("copyId"), "M77") << "a copy order is sent without asking";
  EXPECT_EQ(sent.at("direction"), "SELL");
  EXPECT_TRUE(hudShownDuringSubmit_);
  EXPECT_FALSE(hud()) << "the loading HUD is gone once answered";
  ASSERT_EQ(posted_.size(), 1u);
  EXPECT_EQ(posted_[0].userInfo, (boost::json::object{{"symbolCode", "EURUSD"}}));
  EXPECT_EQ(posted_[0].toasts, 1u) << "toast before the notification";
  EXPECT_TRUE(posted_[0].refreshing) << "refresh before the notification";
  EXPECT_EQ(posted_[0].events, 0u) << "analytics after it";
  EXPECT_TRUE(failures_.empty());

  const auto& toast = *toasts().front();
  EXPECT_EQ(toast.title(), "Position opened");
  EXPECT_EQ(toast.subtitle(), "EURUSD\nSell 0.01 lots, Price 1.08512") << "the price it filled at";
  toast.tap();
  ASSERT_FALSE(routes->opened.empty());
  EXPECT_EQ(routes->opened.back(), "vuvuz://orv/app/main?tab=trade&type=hold");
  EXPECT_EQ(gotoRecorder_, 1);

  const auto events = loggedEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "submit_order");
  EXPECT_EQ(events[1].service, "appEvents");
  EXPECT_EQ(events[1].name, "fb_mobile_add_payment_info");
  auto withoutUser = events[0].params;
  EXPECT_TRUE(withoutUser.erase("vuvuz_userId")) << "the attribution event carries the user";
  EXPECT_EQ(withoutUser, events[1].params);
  EXPECT_EQ(events[1].params, (boost::json::object{{"symbolId", "EURUSD"}, {"type", "Market"}, {"volume", "0.01"},
                                                   {"direction", OVMarketsUtil::sideStringWithSide(1)},
                                                   {"accountType", "Demo"}, {"detailVersion", "new"}}));
}

TEST_F(OrderSubmission, AnAnswerWithoutAFillPriceKeepsTheAskedOneInTheToast) {
  control().fault({{"path", "/trade/order/open"}, {"code", 200}, {"data", {{"orderId", 902}}}});
  submit(market("1"));
  ASSERT_EQ(toasts().size(), 1u);
  EXPECT_EQ(toasts()[0]->subtitle(), "EURUSD\nSell 0.01 lots, Price 1.1");
}

TEST_F(OrderSubmission, APendingOrderToastNamesThePendingPrice) {
  auto pending = market();
  pending->isPending = true;
  pending->pendingPrice = "0.9";
  useAccounts(onLive());
  testsupport::knownWelcomeBonus();
  submit(pending);
  EXPECT_EQ(lastRequest("/trade/pending/add").at("params").at("pendingPrice"), "0.9");
  EXPECT_TRUE(testsupport::listedPopups<OVTradeActivePositionSuccessAlert>().empty()) << "never for a pending order";
  ASSERT_EQ(toasts().size(), 1u);
  EXPECT_EQ(toasts()[0]->title(), "Order placed");
  EXPECT_EQ(toasts()[0]->subtitle(), "EURUSD\nBuy 0.01 lots, Pending price 0.9");
  const auto events = loggedEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0].params.at("type"), "Pending");
  EXPECT_EQ(events[0].params.at("accountType"), "Live");
}

TEST_F(OrderSubmission, TheRewardAlertNeedsTheLiveAccountAndALoadedSummary) {
  struct Case {
    const char* name;
    const char* current;
    bool loaded;  // whether the summary has loaded
    bool deposited;
    bool alert;
  };
  const Case cases[] = {
      {"first live position", "L10001", true, false, true},
      {"summary not loaded", "L10001", false, false, false},
      {"already deposited", "L10001", true, true, false},
      {"on the demo account", "D10001", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::clearListedPopups();
    clearToasts();
    posted_.clear();
    useAccounts(std::string(c.current) == "L10001" ? onLive() : demoWithLive());
    if (c.loaded)
      testsupport::knownWelcomeBonus().finishFirstDeposit = c.deposited;
    else
      testsupport::forgetWelcomeBonus();
    control().clearRequests();
    submit(market());
    EXPECT_EQ(testsupport::listedPopups<OVTradeActivePositionSuccessAlert>().size(), c.alert ? 1u : 0u);
    EXPECT_EQ(toasts().size(), c.alert ? 0u : 1u);
    // The alert's reload goes out after the order's answer.
    if (c.alert) { EXPECT_TRUE(waitFor([&] { return !control().requests("/activity/welcome/bonusInfo").empty(); })); }
    testsupport::settledWelcomeBonusCache();
    EXPECT_EQ(control().requests("/activity/welcome/bonusInfo").size(), c.alert ? 1u : 0u);
    EXPECT_EQ(posted_.size(), 1u) << "the notification either way";
  }
}

TEST_F(OrderSubmission, FailuresShowTheirMessageOrAlertThenRunTheCompletion) {
  struct Case {
    std::int64_t code;
    bool fundsAlert;
  };
  const Case cases[] = {{803, true}, {540, false}, {500, false}, {400, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    control().clearFaults();
    control().fault({{"path", "/trade/order/open"}, {"code", c.code}});
    testsupport::clearListedPopups();
    failures_.clear();
    submit(market());
    EXPECT_EQ(failures_, std::vector<std::int64_t>{c.code});
    EXPECT_TRUE(posted_.empty());
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(hudShownDuringSubmit_);
    const auto listed = testsupport::listedPopups<OVPopup>();
    const bool fundsShown = std::any_of(listed.begin(), listed.end(),
                                        [](const auto& p) { return p->content() == "Insufficient funds"; });
    EXPECT_EQ(fundsShown, c.fundsAlert);
    EXPECT_EQ(hudMessage().has_value(), !c.fundsAlert) << "a message HUD unless the funds alert";
  }
  EXPECT_FALSE(m().positionTask()) << "nothing is refreshed after a failure";
}

}  // namespace
