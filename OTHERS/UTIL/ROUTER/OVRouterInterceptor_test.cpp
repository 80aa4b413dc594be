// The account gates on a key window, with a fake trading-account manager: where each one acts
// from, what it asks of the manager, and what the user is shown when it stops the route.
#include "UTIL/ROUTER/OVRouterInterceptor.h"

#include "ACCOUNT/VC/OVTradeActiveAccountFlowController.h"
#include "COMMON/POPUP/OVPopup.h"
#include "Foundation/UserDefaults.h"
#include "TOPUP/ML/OVApplicationTopupActivityInfoModel.h"
#include "TOPUP/VC/OVApplicationPathwayListViewController.h"
#include "TOPUP/VC/OVInitialTopupViewController.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/ProgressHUD.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/RouterGates.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

namespace {

using routertest::FakeAccounts;
using routertest::GateTest;

const auto kAnyURL = *foundation::URLComponents::fromString("vuvuz://orv/account/withdrawal");
const OVRouterItem kAnyItem{};

class OpenLiveGate : public GateTest {};

TEST_F(OpenLiveGate, AsksTheManagerWithTheStackBeneathAnyPresentedScreen) {
  struct Case {
    const char* name;
    bool presented;
    bool managerAnswer;
  };
  for (const Case& c : {Case{"live account", false, true}, Case{"no live account", false, false},
                        Case{"from a presented screen", true, true}}) {
    SCOPED_TRACE(c.name);
    reset();
    if (c.presented) presentOverHome();
    accounts->liveAccess = c.managerAnswer;
    OVOpenLiveAccountRouterInterceptor gate(accounts);
    EXPECT_EQ(gate.checkHasValidAccessBeforeOpenWithURL(kAnyURL, kAnyItem), c.managerAnswer);
    EXPECT_EQ(accounts->calls, std::vector<std::string>{"live-access"});
    EXPECT_EQ(accounts->navigation, nav.get());
    EXPECT_EQ(home->presentedViewController(), nullptr) << "dismissed first";
  }
}

TEST_F(OpenLiveGate, WithoutANavigationStackStopsAndDoesNothingElse) {
  showWithoutNavigation();
  OVOpenLiveAccountRouterInterceptor gate(accounts);
  EXPECT_FALSE(gate.checkHasValidAccessBeforeOpenWithURL(kAnyURL, kAnyItem));
  EXPECT_TRUE(accounts->calls.empty()) << "not even the sign-in, for a signed-out user";
}

class EmailGate : public GateTest {};

TEST_F(EmailGate, PassesWithABoundEmailAndThisUsersAgreementsFlag) {
  struct Case {
    const char* name;
    const char* email;
    const char* flagUser;  // whose key holds YES; none: no flag stored
    int64_t status;
    bool passes;
    std::vector<std::string> calls;
    bool flowPushed;
  };
  const Case cases[] = {
      {"e-mail and flag", "ann@example.com", "501", 1, true, {}, false},
      {"empty e-mail with the flag", "", "501", 1, false, {"open-live"}, false},
      {"flag of another user", "ann@example.com", "502", 1, false, {"open-live"}, false},
      {"no flag, no account", "ann@example.com", nullptr, 0, false, {"open-live"}, false},
      {"live account with an e-mail, without the flag", "ann@example.com", nullptr, 2, true, {}, false},
      {"live account without an e-mail", "", "501", 2, false, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    signIn("501");
    accounts->email = c.email;
    accounts->accountStatus = c.status;
    if (c.flagUser) defaults().setBool(true, std::string(kAcceptProtocolsKey) + "_" + c.flagUser);
    OVEmailProtocolsRouterInterceptor gate(accounts);
    EXPECT_EQ(gate.checkHasValidAccessBeforeOpenWithURL(kAnyURL, kAnyItem), c.passes);
    EXPECT_EQ(accounts->calls, c.calls);
    if (!c.calls.empty()) {
      EXPECT_EQ(accounts->navigation, nav.get());
    }
    auto flow = std::dynamic_pointer_cast<OVTradeActiveAccountFlowController>(nav->topViewController());
    EXPECT_EQ(flow != nullptr, c.flowPushed);
    if (flow) {
      EXPECT_TRUE(flow->hidesBottomBarWhenPushed());
    }
  }
}

TEST_F(EmailGate, FromAPresentedScreenActsOnTheStackBeneath) {
  signIn("501");
  presentOverHome();
  accounts->accountStatus = 2;
  OVEmailProtocolsRouterInterceptor gate(accounts);
  EXPECT_FALSE(gate.checkHasValidAccessBeforeOpenWithURL(kAnyURL, kAnyItem));
  EXPECT_EQ(home->presentedViewController(), nullptr);
  EXPECT_TRUE(std::dynamic_pointer_cast<OVTradeActiveAccountFlowController>(nav->topViewController()));
}

class IdentityGate : public GateTest {
 protected:
  std::shared_ptr<OVPopup> shownAlert() {
    auto alerts = testsupport::listedPopups<OVPopup>();
    return alerts.empty() ? nullptr : alerts.back();
  }
};

TEST_F(IdentityGate, OnlyAnApprovedCheckPassesOtherwiseAnAlertAtOnce) {
  for (int64_t status : {3, 0, 1, 2}) {
    SCOPED_TRACE(status);
    reset();
    accounts->identity = status;
    OVKYCRouterInterceptor gate(accounts);
    EXPECT_EQ(gate.checkHasValidAccessBeforeOpenWithURL(kAnyURL, kAnyItem), status == 3);
    auto alert = shownAlert();
    EXPECT_EQ(alert != nullptr, status != 3);
    if (!alert) continue;
    EXPECT_EQ(alert->content(), OVLocalizedString("Mine_Kyc_To_Withdraw"));
    EXPECT_TRUE(alert->title().value_or("").empty());
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[0]->title(), OVLocalizedString("Btn_Cancel"));
    EXPECT_EQ(alert->actions()[1]->title(), OVLocalizedString("Home_Authorization"));
    EXPECT_EQ(alert->actions()[1]->type(), 1u);
    EXPECT_TRUE(accounts->calls.empty()) << "nothing before the user presses";
  }
}

// Verify leaves the presented screen and starts verification; Cancel leaves the user where he was.
TEST_F(IdentityGate, VerifyStartsVerificationAndCancelBacksOut) {
  struct Case {
    size_t button;
    bool starts;
  } cases[] = {{1, true}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    reset();
    auto presented = presentOverHome();
    accounts->identity = 1;
    OVKYCRouterInterceptor gate(accounts);
    EXPECT_FALSE(gate.checkHasValidAccessBeforeOpenWithURL(kAnyURL, kAnyItem));
    finish();
    auto alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(home->presentedViewController()) << "the presented screen stays until the press";

    tap(*alert->buttons()[c.button]);
    EXPECT_EQ(home->presentedViewController() == nullptr, c.starts);
    EXPECT_EQ(accounts->calls, c.starts ? std::vector<std::string>{"kyc"} : std::vector<std::string>{});
    if (c.starts) {
      EXPECT_EQ(accounts->navigation, nav.get());
    }
  }
}

class FirstDepositGate : public GateTest {
 protected:
  // The gate with a request the test answers.
  OVFirstDepositRouterInterceptor gate{[this](OVFirstDepositRouterInterceptor::Completion completion) {
    ++requests;
    pending = std::move(completion);
  }};
  int requests = 0;
  OVFirstDepositRouterInterceptor::Completion pending;

  static OVResponse answer(int64_t code, const char* json = "null") {
    OVResponse r;
    r.responseCode = code;
    r.responseData = boost::json::parse(json);
    r.responseModels = OVModelClass::of<OVApplicationTopupActivityInfoModel>().map(r.responseData);
    return r;
  }
  static bool loading(ui::ViewController& screen) {
    auto hud = ui::ProgressHUD::forView(*screen.view());
    return hud && hud->mode() != ui::ProgressHUD::Mode::Text;
  }
};

TEST_F(FirstDepositGate, NeverLetsTheRouteOnAndPushesWhatTheAnswerSays) {
  struct Case {
    const char* name;
    int64_t code;
    bool promotion;
  };
  for (const Case& c : {Case{"a promotion", 200, true}, Case{"a failure", 500, false}, Case{"a refusal", 400, false}}) {
    SCOPED_TRACE(c.name);
    reset();
    const int before = requests;
    EXPECT_FALSE(gate.checkHasValidAccessBeforeOpenWithURL(kAnyURL, kAnyItem));
    EXPECT_EQ(requests, before + 1);
    EXPECT_TRUE(loading(*home));
    EXPECT_EQ(nav->topViewController(), home) << "nothing before the answer";
    pending(answer(c.code, R"({"title":"First deposit bonus","rule":["Deposit $100"]})"));
    EXPECT_FALSE(ui::ProgressHUD::forView(*home->view())) << "no message either";
    auto top = nav->topViewController();
    ASSERT_NE(top, home);
    EXPECT_TRUE(top->hidesBottomBarWhenPushed());
    auto promotion = std::dynamic_pointer_cast<OVInitialTopupViewController>(top);
    EXPECT_EQ(promotion != nullptr, c.promotion);
    EXPECT_EQ(std::dynamic_pointer_cast<OVApplicationPathwayListViewController>(top) != nullptr, !c.promotion);
    if (promotion) {
      ASSERT_TRUE(promotion->infoModel());
      EXPECT_EQ(promotion->infoModel()->title, "First deposit bonus");
    }
  }
}

TEST_F(FirstDepositGate, FromAPresentedScreenPushesOnTheStackBeneath) {
  presentOverHome();
  EXPECT_FALSE(gate.checkHasValidAccessBeforeOpenWithURL(kAnyURL, kAnyItem));
  EXPECT_EQ(home->presentedViewController(), nullptr);
  pending(answer(500));
  EXPECT_TRUE(std::dynamic_pointer_cast<OVApplicationPathwayListViewController>(nav->topViewController()));
}

TEST_F(FirstDepositGate, AScreenGoneBeforeTheAnswerGetsNothing) {
  auto second = std::make_shared<ui::ViewController>();
  nav->pushViewController(second, false);
  settle();
  EXPECT_FALSE(gate.checkHasValidAccessBeforeOpenWithURL(kAnyURL, kAnyItem));
  nav->popViewController(false);
  settle();
  std::weak_ptr<ui::ViewController> gone = second;
  second.reset();
  ASSERT_TRUE(gone.expired()) << "the request holds the screen weakly";
  pending(answer(200, R"({"title":"First deposit bonus"})"));
  EXPECT_EQ(nav->viewControllers().size(), 1u);
}

}  // namespace
