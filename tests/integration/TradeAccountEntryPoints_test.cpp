// The account-opening and verification entry points against the simulated broker, on a
// navigation stack in a key window: when each acts, what it asks the server, and which screen or
// sheet the user gets.
#include "support/ListedPopups.h"
#include "support/TradeAccounts.h"
#include "RestFixture.h"

#include "ACCOUNT/VC/OVTradeActiveAccountFlowController.h"
#include "ACCOUNT/VC/OVTradeActiveRealNameFillViewController.h"
#include "ACCOUNT/VW/OVTradeActiveLiveReviewSheetView.h"
#include "ACCOUNT/VW/OVTradeOpenDemoFinishedSheetView.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "Services/KitJournal.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UIKit/Application/Window.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::account;
using testsupport::reviewing;

using resttest::RestTest;

constexpr const char* kOpen = "/trade/account/open";
constexpr const char* kOpenInfo = "/trade/account/open/info";

OVTradeAccountModel expiredDemo(bool canReset) {
  auto a = account("D1", "DEMO");
  a.expired = true;
  a.canReset = canReset;
  return a;
}

class TradeAccountEntryPoints : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    m().reset();  // made before the first sign-in, as at start-up
    routes.emplace(std::vector<std::string>{"vuvuz://orv/app/login"});
    window_->setRootViewController(nav_);
    window_->makeKeyAndVisible();
    nav_->pushViewController(pushed_, false);
    foundation::RunLoop::main().runPending();
    testsupport::clearListedPopups();
    KitJournal::clear();
  }
  void TearDown() override {
    m().reset();
    m().kycInfo.reset();
    m().openInfo.reset();
    window_.reset();
    RestTest::TearDown();
  }
  static OVTradeAccountManager& m() { return OVTradeAccountManager::shardManager(); }

  // A user of its own, with no trading account at the broker yet.
  static void signInFreshUser() {
    static int next = 0;
    registerAndLogIn("81-1390000" + std::to_string(1000 + next++));
    settleSignIn();
  }
  static void signInDemoUser() {
    logIn();
    settleSignIn();
  }
  // Drops the sign-in's own refreshes, so they cannot replace what a case sets afterwards, and
  // forgets them once the broker has seen them.
  static void settleSignIn() {
    const bool configured = m().isPolling();  // a sign-in while signed in starts nothing
    m().reset();
    if (configured) {
      ASSERT_TRUE(waitFor([] {
        return !control().requests(kOpenInfo).empty() && !control().requests("/user/info/identity/status").empty() &&
               !control().requests("/trade/account/list").empty();
      }));
    }
    control().clearRequests();
  }

  size_t sent(const char* path) const { return control().requests(path).size(); }
  bool hudShown() const { return ui::ProgressHUD::forView(*nav_->view()) != nullptr; }
  std::optional<std::string> hudMessage() const {
    auto h = ui::ProgressHUD::forView(*nav_->view());
    if (!h || h->mode() != ui::ProgressHUD::Mode::Text) return std::nullopt;
    return h->label()->text();
  }
  template <class Screen>
  bool pushedOnTop() const {
    return waitFor([this] {
      return std::dynamic_pointer_cast<Screen>(nav_->topViewController()) && nav_->topViewController()->hidesBottomBarWhenPushed();
    });
  }
  static bool logged(const std::string& event) {
    const auto& lines = KitJournal::lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind("attribution.event " + event, 0) == 0; });
  }

  std::shared_ptr<ui::Window> window_ = std::make_shared<ui::Window>();
  std::shared_ptr<ui::ViewController> pushed_ = std::make_shared<ui::ViewController>();
  std::shared_ptr<ui::NavigationController> nav_ =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
};

TEST_F(TradeAccountEntryPoints, ADemoAccountOpensOnlyWhenNoneOrAResettableExpiredOneIsHeld) {
  struct Case {
    const char* name;
    std::vector<OVTradeAccountModel> local;  // what the manager holds when asked
    bool opens;
    const char* why = "";  // the message instead, when it does not
  };
  const Case cases[] = {
      {"no account at all", {}, true},
      {"an expired demo that may be reset", {expiredDemo(true)}, true},
      {"a live account under review and no demo", {reviewing(account("L1", "LIVE"))}, true},
      {"an expired demo that may not be reset", {expiredDemo(false)}, false, "Account_Demo_Exists"},
      {"a demo that has not expired", {account("D1", "DEMO")}, false, "Account_Demo_Exists"},
      {"a usable live account", {account("L1", "LIVE")}, false, "Account_Live_Exists"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (auto h = ui::ProgressHUD::forView(*nav_->view())) h->hideAnimated(false);
    signInFreshUser();
    m().accountList = c.local;
    testsupport::clearListedPopups();
    KitJournal::clear();
    m().doOpenDemoAccountOnController(nav_.get());
    if (!c.opens) {
      EXPECT_EQ(hudMessage(), OVLocalizedString(c.why));
      EXPECT_EQ(sent(kOpen), 0u);
      EXPECT_TRUE(testsupport::listedPopups<OVTradeOpenDemoFinishedSheetView>().empty()) << "and no message either";
      continue;
    }
    // The broker gives every user a demo account, so it refuses here; what counts is the ask.
    EXPECT_TRUE(hudShown());
    EXPECT_TRUE(waitFor([this] { return hudMessage() == std::optional<std::string>("the demo account is still open"); }));
  }
}

TEST_F(TradeAccountEntryPoints, AFailedDemoOpeningShowsTheServersMessage) {
  signInDemoUser();
  m().accountList = {};  // the broker knows better: this user's demo is still open
  m().doOpenDemoAccountOnController(nav_.get());
  ASSERT_TRUE(waitFor([this] { return hudMessage().has_value(); }));
  EXPECT_EQ(*hudMessage(), "the demo account is still open");
  EXPECT_TRUE(testsupport::listedPopups<OVTradeOpenDemoFinishedSheetView>().empty());
}

TEST_F(TradeAccountEntryPoints, TheLiveOpeningFlowIsForUsersWithoutALiveAccount) {
  signInFreshUser();
  m().accountList = {reviewing(account("L1", "LIVE"))};
  m().doOpenLiveAccoutOnController(nav_.get());
  EXPECT_EQ(hudMessage(), OVLocalizedString("Account_Live_Exists")) << "a live account exists, even under review";
  EXPECT_EQ(sent(kOpenInfo), 0u);
  ui::ProgressHUD::forView(*nav_->view())->removeFromSuperview();

  m().accountList = {account("D1", "DEMO")};
  m().doOpenLiveAccoutOnController(nav_.get());
  EXPECT_TRUE(hudShown());
  EXPECT_TRUE(pushedOnTop<OVTradeActiveAccountFlowController>());
  EXPECT_FALSE(hudShown());

  nav_->popToRootViewController(false);
  control().fault({{"path", kOpenInfo}, {"drop", true}});
  m().doOpenLiveAccoutOnController(nav_.get());
  ASSERT_TRUE(waitFor([this] { return hudMessage().has_value(); }));
  EXPECT_EQ(*hudMessage(), "Network error");
  EXPECT_EQ(nav_->viewControllers().size(), 1u);

  OVCustomerManager::sharedManager().logout();
  m().doOpenLiveAccoutOnController(nav_.get());
  EXPECT_EQ(routes->opened, std::vector<std::string>{"vuvuz://orv/app/login"});
}

TEST_F(TradeAccountEntryPoints, VerificationGoesWhereTheIdentityStatusSays) {
  // A fresh user has no status: the identity form.
  signInFreshUser();
  m().kycOnController(nav_.get());
  EXPECT_TRUE(hudShown());
  EXPECT_TRUE(pushedOnTop<OVTradeActiveRealNameFillViewController>());

  // A failed refresh acts on the status last known.
  nav_->popToRootViewController(false);
  control().fault({{"path", "/user/info/identity/status"}, {"code", 500}});
  for (const char* status : {"REJECTED", "PENDING_REVIEW"}) {
    SCOPED_TRACE(status);
    m().kycInfo->status = status;
    m().kycOnController(nav_.get());
    ASSERT_TRUE(waitFor([this] { return !hudShown(); }));
  }
  EXPECT_TRUE(pushedOnTop<OVTradeActiveRealNameFillViewController>()) << "rejected: the form again";
  EXPECT_EQ(testsupport::listedPopups<OVTradeActiveLiveReviewSheetView>().size(), 1u) << "pending: the review sheet";
  control().clearFaults();

  // The demo user is approved: no form, only the word that it is done.
  nav_->popToRootViewController(false);
  signInDemoUser();
  m().kycOnController(nav_.get());
  ASSERT_TRUE(waitFor([this] { return hudMessage().has_value(); }));
  EXPECT_EQ(hudMessage(), OVLocalizedString("Kyc_Already_Approved"));
  foundation::RunLoop::main().runFor(0.05);
  EXPECT_EQ(nav_->viewControllers().size(), 1u);
  EXPECT_EQ(testsupport::listedPopups<OVTradeActiveLiveReviewSheetView>().size(), 1u);
}

TEST_F(TradeAccountEntryPoints, OnlyAUsableLiveAccountPassesTheLiveGate) {
  signInFreshUser();
  m().accountList = {account("L1", "LIVE"), account("D1", "DEMO")};
  EXPECT_TRUE(m().checkHasLiveAccessAndHanleOpenLiveAccess(pushed_));

  m().accountList = {reviewing(account("L1", "LIVE")), account("D1", "DEMO")};
  EXPECT_FALSE(m().checkHasLiveAccessAndHanleOpenLiveAccess(pushed_));
  EXPECT_EQ(testsupport::listedPopups<OVTradeActiveLiveReviewSheetView>().size(), 1u) << "its holder learns it is under review";
  ASSERT_TRUE(waitFor([this] { return sent(kOpenInfo) > 0; }));
  foundation::RunLoop::main().runFor(0.05);
  EXPECT_EQ(sent(kOpenInfo), 1u) << "only the sheet's own refresh: the gate asks nothing";

  m().accountList = {account("D1", "DEMO")};
  EXPECT_FALSE(m().checkHasLiveAccessAndHanleOpenLiveAccess(pushed_));
  EXPECT_TRUE(pushedOnTop<OVTradeActiveAccountFlowController>()) << "a demo user is led to a live account";

  OVCustomerManager::sharedManager().logout();
  EXPECT_FALSE(m().checkHasLiveAccessAndHanleOpenLiveAccess(pushed_));
  EXPECT_EQ(routes->opened, std::vector<std::string>{"vuvuz://orv/app/login"});
}

TEST_F(TradeAccountEntryPoints, TheReviewSheetRunsItsDismissAction) {
  int dismissed = 0;
  OVTradeAccountManager::showOpenLiveReviewSheet([&] { ++dismissed; });
  ASSERT_EQ(testsupport::listedPopups<OVTradeActiveLiveReviewSheetView>().size(), 1u);
  auto sheet = testsupport::listedPopups<OVTradeActiveLiveReviewSheetView>().back();
  EXPECT_EQ(sheet->controller, pushed_);
  EXPECT_EQ(sheet->type, 1u) << "a bottom sheet";
  sheet->ov_dismissPopup();
  ASSERT_TRUE(waitFor([&] { return dismissed > 0; }));
  sheet->ov_dismissPopup();
  foundation::RunLoop::main().runFor(0.5);
  EXPECT_EQ(dismissed, 1);
}

}  // namespace
