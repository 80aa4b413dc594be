// The next-step guide and its banner without a back end: the summary is set by hand, and the
// guide's own reloads fail (closed port), which keeps that summary.
#include "USER/ME/MANAGER/OVIntroducerManager.h"

#include "ACCOUNT/ML/OVTradeCapitalModel.h"
#include "Foundation/Date.h"
#include "Foundation/UserDefaults.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ME/MANAGER/OVIntroducerModel.h"
#include "USER/ME/VW/OVIntroducerView.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ManualClock.h"
#include "support/RouteRecorder.h"
#include "support/TemporaryDataRoot.h"
#include "support/TradeAccountRecorder.h"
#include "support/TradeAccounts.h"
#include "support/WelcomeBonus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using testsupport::account;
using Card = OVIntroducerModel;

class Introducer : public testsupport::ManualClockTest {
 protected:
  Introducer() {
    ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
    // An earlier test may have left the shipped host in the settings; its look-ups stall.
    OVApplicationRunInfo::sharedManager().reloadForTesting();
    OVCustomerManager::sharedManager().reloadForTesting();
    OVSetLocalizedStringsStandIn({{"Introducer_Register_Content", "Demo %@"},
                                  {"Introducer_Open_Live_Content", "Open %@"},
                                  {"Introducer_First_Deposit_Content1", "Deposit %@"},
                                  {"Introducer_Activity_Content", "Offer %@"},
                                  {"Introducer_First_Trade_Content", "Trade %@"},
                                  {"Register", "Register"}});
    accounts().accountList.clear();
    accounts().capitalModel.reset();
    OVIntroducerManager::reset();
    settle();
  }
  ~Introducer() override {
    OVIntroducerManager::reset();
    settle();
    testsupport::forgetWelcomeBonus();
    accounts().accountList.clear();
    accounts().accountListAnswered = false;
    accounts().capitalModel.reset();
    OVCustomerManager::sharedManager().reloadForTesting();
    OVSetLocalizedStringsStandIn({});
    ::unsetenv("VUVUZ_FRONT_DOMAIN");
  }
  static OVTradeAccountManager& accounts() { return OVTradeAccountManager::shardManager(); }
  static OVIntroducerManager& guide() { return OVIntroducerManager::shared(); }
  // Lets every reload of the guide answer (each fails here and keeps the summary).
  static void settle() { testsupport::settledWelcomeBonusCache(); }
  // Signing in makes the account manager ask for the account list, the opening record and the
  // identity status; each answer (a failure here) announces the opening status, and the guide
  // reloads the summary on each. The cache is settled only once all three have come.
  static void logIn(const char* userId = "10001") {
    const bool signingIn = !OVCustomerManager::sharedManager().isLogin();
    auto heard = std::make_shared<testsupport::TradeAccountRecorder>();
    accounts().addDelegate(heard);
    OVCustomerManager::sharedManager().onUpdateToken(boost::json::value("token-1"));
    auto user = std::make_shared<OVCustomerModel>();
    user->userId = userId;
    OVCustomerManager::sharedManager().updateUserInfo(user);
    if (signingIn) {
      EXPECT_TRUE(foundation::RunLoop::main().runUntil(
          [&] {
            return std::count(heard->calls.begin(), heard->calls.end(), "status") >= 3 && !accounts().positionTask() &&
                   !accounts().capitalTask();
          },
          10))
          << "the account manager's sign-in requests all answered";
    }
    settle();
  }
  static void decide() {
    guide().requestModel();
    settle();
  }
  static std::shared_ptr<OVIntroducerView> banner(bool inMine = false) {
    auto view = OVIntroducerView::create();
    view->setIsInMine(inMine);
    OVIntroducerManager::addView(view);
    return view;
  }
  testsupport::TemporaryDataRoot dataRoot;
};

TEST_F(Introducer, TheCardFollowsLogInAccountAndSummaryInTheirOrder) {
  enum Login { Out, In };
  struct Case {
    const char* name;
    Login login;
    std::vector<OVTradeAccountModel> accounts;
    bool position, deposited;
    const char* firstDeposit;
    const char* limitedMax;
    const char* limitedLeft;
    int type;  // -1: no card
    const char* content;
    bool listAnswered = true;
  } cases[] = {
      {"logged out, accounts known before", Out, {account("L1", "LIVE")}, true, true, "", "", "", Card::kRegister,
       "Demo $100,000.00"},
      {"demo account only", In, {account("D1", "DEMO")}, false, false, "", "", "", Card::kOpenLive, "Open $100.00"},
      {"no usable account", In, {}, false, false, "", "", "", Card::kOpenLive, "Open $100.00"},
      {"signed in, the account list not answered yet", In, {}, false, false, "", "", "", -1, "", false},
      {"live without a position: trade before deposit", In, {account("L1", "LIVE")}, false, false, "1000.00", "", "",
       Card::kFirstTrade, "Trade --"},
      {"first deposit 1000.00", In, {account("L1", "LIVE")}, true, false, "1000.00", "", "", Card::kFirstDeposit,
       "Deposit $1,000.00"},
      {"first deposit absent", In, {account("L1", "LIVE")}, true, false, "", "", "", Card::kFirstDeposit, "Deposit $0.00"},
      {"limited 300.00 with 120 left", In, {account("L1", "LIVE")}, true, true, "", "300.00", "120", Card::kLimitedTimeDeposit,
       "Offer $300.00"},
      {"limited 200 with 0 left", In, {account("L1", "LIVE")}, true, true, "", "200", "0", -1, ""},
      {"limited 0 with 50 left", In, {account("L1", "LIVE")}, true, true, "", "0", "50", -1, ""},
      {"limited absent", In, {account("L1", "LIVE")}, true, true, "", "", "", -1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.login == In) logIn();
    else OVCustomerManager::sharedManager().logout();
    settle();
    accounts().accountList = c.accounts;
    accounts().accountListAnswered = c.listAnswered;
    auto& summary = testsupport::knownWelcomeBonus();
    summary.demoBonus = "100000.00";
    summary.openAccountCashBonus = "100.00";
    summary.liveOpenPosition = c.position;
    summary.finishFirstDeposit = c.deposited;
    summary.firstDepositMaxCashBonus = c.firstDeposit;
    summary.limitedTimeDepositMaxCashBonus = c.limitedMax;
    summary.limitedTimeDepositLeftCashBonus = c.limitedLeft;
    guide().setModel(Card::depositModelWithBonusPercent("5%"));
    decide();
    const auto& card = guide().model();
    if (c.type < 0) {
      EXPECT_EQ(card, nullptr);
      continue;
    }
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->type, std::uint64_t(c.type));
    EXPECT_EQ(card->content, c.content);
  }
}

TEST_F(Introducer, AFailedReloadKeepsTheCardAndABannerWaitsForTheFirstCard) {
  testsupport::forgetWelcomeBonus();
  auto early = banner();
  decide();
  EXPECT_EQ(guide().model(), nullptr) << "no summary yet: no card";
  EXPECT_TRUE(early->isHidden());

  testsupport::knownWelcomeBonus().demoBonus = "10";
  decide();
  ASSERT_NE(guide().model(), nullptr);
  EXPECT_FALSE(early->isHidden()) << "the computed card reaches the early banner";

  const auto shown = guide().model();
  decide();  // fails again; the summary and so the card stay
  ASSERT_NE(guide().model(), nullptr);
  EXPECT_EQ(guide().model()->content, shown->content);
}

TEST_F(Introducer, ACapitalChangeRebuildsOnlyTheFirstTradeCard) {
  logIn();
  accounts().accountList = {account("L1", "LIVE")};
  testsupport::knownWelcomeBonus().firstDepositMaxCashBonus = "50";
  decide();
  ASSERT_EQ(guide().model()->type, Card::kFirstTrade);
  auto home = banner();
  auto capital = std::make_shared<OVTradeCapitalModel>();
  capital->cashBonusBalance = "12.5";
  accounts().capitalModel = capital;
  accounts().tellStandIn(&OVTradeAccountManagerProtocol::onMTAccountManagerCapitalChanged, capital);
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(OVCustomerRewardInfoManager::sharedManager().loadsInFlight(), 0) << "a capital change sends nothing";
  ASSERT_EQ(guide().model()->type, Card::kFirstTrade);
  EXPECT_EQ(guide().model()->content, "Trade $12.50");
  EXPECT_EQ(home->contentLabel->text(), "Trade $12.50") << "every banner receives the new card";

  testsupport::knownWelcomeBonus().liveOpenPosition = true;
  decide();
  const auto deposit = guide().model();
  ASSERT_EQ(deposit->type, Card::kFirstDeposit);
  accounts().tellStandIn(&OVTradeAccountManagerProtocol::onMTAccountManagerCapitalChanged, capital);
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(guide().model(), deposit);
  EXPECT_EQ(OVCustomerRewardInfoManager::sharedManager().loadsInFlight(), 0);
}

TEST_F(Introducer, GoneBannersLeaveTheGuideAndResetForgetsTheRest) {
  testsupport::knownWelcomeBonus();
  auto kept = banner();
  {
    auto rebuilt = banner();
    EXPECT_EQ(guide().views().size(), 2u);
  }
  decide();
  ASSERT_EQ(guide().views().size(), 1u) << "a banner of a rebuilt tab does not stay";
  EXPECT_EQ(guide().views().front(), kept);
  OVIntroducerManager::reset();
  EXPECT_TRUE(guide().views().empty());
}

TEST_F(Introducer, BannersShowEveryCardButType3AndTheMeTabNeverShowsRegister) {
  auto home = banner();
  auto mine = banner(true);
  struct Case {
    std::shared_ptr<Card> card;
    bool home, mine;
  } cases[] = {
      {Card::loginModelWithDemoAmount("$1"), true, false},
      {Card::openLiveModelWithBonusAmount("$1"), true, true},
      {Card::depositModelWithBonusPercent("5%"), false, false},
      {Card::activityModelWithBonus("300.00"), true, true},
      {nullptr, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.card ? int(c.card->type) : -1);
    guide().setModel(c.card);
    EXPECT_EQ(!home->isHidden(), c.home);
    EXPECT_EQ(!mine->isHidden(), c.mine);
  }
  guide().setModel(Card::openLiveModelWithBonusAmount("$1"));
  EXPECT_EQ(home->actionButton->currentTitle(), std::optional<std::string>(" Btn_Open "));
}

TEST_F(Introducer, ANewCardReplacesTheButtonsAction) {
  testsupport::RouteRecorder routes({"vuvuz://orv/app/login/register", "vuvuz://orv/account/recharge"});
  auto home = banner();
  guide().setModel(Card::loginModelWithDemoAmount("$1"));
  guide().setModel(Card::firstDepositModelWithBonusAmount("$1"));
  home->actionButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(routes.opened, (std::vector<std::string>{"vuvuz://orv/account/recharge"}));
}

TEST_F(Introducer, AClosedBannerHidesEveryBannerOfThatUserFor24Hours) {
  logIn("10001");
  accounts().accountListAnswered = true;  // no account at all
  auto& summary = testsupport::knownWelcomeBonus();
  summary.openAccountCashBonus = "100";
  decide();
  auto home = banner();
  auto mine = banner(true);
  ASSERT_FALSE(home->isHidden());
  home->p_close();
  advance(0.25);
  settle();
  const double closedAt = foundation::Date::now().secondsSince1970();  // when the fade ended
  EXPECT_TRUE(home->isHidden());
  EXPECT_TRUE(mine->isHidden()) << "the guide's reload hands the card to every banner";
  EXPECT_DOUBLE_EQ(foundation::UserDefaults::standardUserDefaults().doubleForKey("kIntroducerLastCloseTimeKey_10001"),
                   closedAt);

  advance(86400);
  decide();
  EXPECT_TRUE(home->isHidden()) << "exactly 24 hours later still hidden";
  advance(1);
  decide();
  EXPECT_FALSE(home->isHidden());
  EXPECT_FALSE(mine->isHidden());
  EXPECT_EQ(home->alpha(), 1) << "shown again fully opaque";

  home->p_close();
  advance(0.25);
  settle();
  logIn("10002");
  decide();
  EXPECT_FALSE(home->isHidden()) << "another user's banners show at once";
}

}  // namespace
