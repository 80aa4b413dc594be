// The account handlers with a fake trading-account manager: which opening the route entry asks
// for, and the stack they act on.
#include "UTIL/ROUTER/OVRouterHandler.h"

#include "ACCOUNT/VC/OVApplicationAccountListController.h"
#include "support/RouterGates.h"

#include <gtest/gtest.h>

namespace {

using routertest::GateTest;

OVRouterItem entry(const std::string& url) {
  OVRouterItem item;
  item.url = url;
  item.handler = "OVOpenAccountRouterHandler";
  return item;
}

foundation::URLComponents opened(const std::string& url) { return *foundation::URLComponents::fromString(url); }

class AccountHandlers : public GateTest {};

TEST_F(AccountHandlers, OpenAccountReadsTheTypeFromTheEntryNotTheOpenedLink) {
  struct Case {
    const char* entryURL;
    const char* openedURL;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"vuvuz://orv/app/account/open", "vuvuz://orv/app/account/open", {"open-live"}},
      {"vuvuz://orv/app/account/open", "vuvuz://orv/app/account/open?accountType=DEMO", {"open-live"}},
      {"vuvuz://orv/app/account/open?accountType=DEMO", "vuvuz://orv/app/account/open", {"open-demo"}},
      {"vuvuz://orv/app/account/open?accountType=LIVE", "vuvuz://orv/app/account/open?accountType=DEMO", {"open-live"}},
      {"vuvuz://orv/app/account/open?accountType=FOO", "vuvuz://orv/app/account/open", {}},
      {"vuvuz://orv/app/account/open?accountType=demo", "vuvuz://orv/app/account/open", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entryURL) + " opened as " + c.openedURL);
    reset();
    OVOpenAccountRouterHandler handler(accounts);
    EXPECT_TRUE(handler.checkHasValidAccessBeforeOpenWithURL(opened(c.openedURL), entry(c.entryURL)));
    EXPECT_TRUE(accounts->calls.empty()) << "the check starts nothing";
    handler.customePageOpenHandleWithURL(opened(c.openedURL), entry(c.entryURL));
    EXPECT_EQ(accounts->calls, c.calls);
    if (!c.calls.empty()) {
      EXPECT_EQ(accounts->navigation, nav.get());
    }
  }
}

TEST_F(AccountHandlers, AHolderGoesToTheAccountsTheyHoldInsteadOfAnOpening) {
  struct Case {
    const char* entryURL;
    int64_t status;  // 2 live, 1 demo only, 0 none
    bool toAccounts;
  };
  const Case cases[] = {
      {"vuvuz://orv/app/account/open", 2, true},
      {"vuvuz://orv/app/account/open", 1, false},
      {"vuvuz://orv/app/account/open?accountType=DEMO", 1, true},
      {"vuvuz://orv/app/account/open?accountType=DEMO", 2, true},
      {"vuvuz://orv/app/account/open?accountType=DEMO", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entryURL) + " with status " + std::to_string(c.status));
    reset();
    signIn("501");
    accounts->accountStatus = c.status;
    OVOpenAccountRouterHandler handler(accounts);
    handler.customePageOpenHandleWithURL(opened(c.entryURL), entry(c.entryURL));
    finish();
    const bool listed = std::dynamic_pointer_cast<OVApplicationAccountListController>(nav->topViewController()) != nullptr;
    EXPECT_EQ(listed, c.toAccounts);
    EXPECT_EQ(accounts->calls.empty(), c.toAccounts) << "no opening is started for a holder";
  }
}

TEST_F(AccountHandlers, VerificationStartsOnTheStackOnTop) {
  OVKYCRouterHandler handler(accounts);
  const auto url = opened("vuvuz://orv/app/kyc");
  EXPECT_TRUE(handler.checkHasValidAccessBeforeOpenWithURL(url, OVRouterItem{}));
  handler.customePageOpenHandleWithURL(url, OVRouterItem{});
  EXPECT_EQ(accounts->calls, std::vector<std::string>{"kyc"});
  EXPECT_EQ(accounts->navigation, nav.get());
}

TEST_F(AccountHandlers, BothLeaveAPresentedScreenAndNeedAStack) {
  const auto url = opened("vuvuz://orv/app/kyc");
  OVOpenAccountRouterHandler open(accounts);
  OVKYCRouterHandler kyc(accounts);

  presentOverHome();
  open.customePageOpenHandleWithURL(url, entry("vuvuz://orv/app/account/open"));
  EXPECT_EQ(home->presentedViewController(), nullptr) << "dismissed without animation, at once";
  presentOverHome();
  kyc.customePageOpenHandleWithURL(url, OVRouterItem{});
  EXPECT_EQ(home->presentedViewController(), nullptr);
  EXPECT_EQ(accounts->calls, (std::vector<std::string>{"open-live", "kyc"}));
  EXPECT_EQ(accounts->navigation, nav.get());

  showWithoutNavigation();
  accounts->calls.clear();
  open.customePageOpenHandleWithURL(url, entry("vuvuz://orv/app/account/open"));
  kyc.customePageOpenHandleWithURL(url, OVRouterItem{});
  EXPECT_TRUE(accounts->calls.empty());
}

}  // namespace
