// The trading-account manager without a back end: the choice of the current account, the totals,
// what each push recomputes and tells, the local edits, and the poll on the manual clock. Requests
// go to a closed local port, so only whether one was started is looked at; the poll's go to a local
// server that holds its answers, since a refused connection can answer within the clock's step.
#include "MARKETS/MANAGER/OVTradeAccountManager.h"

#include "Foundation/RunLoop.h"
#include "RUNINFO/OVSessionState.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "support/TradeAccountRecorder.h"
#include "support/TradeAccounts.h"
#include "support/ManualClock.h"
#include "support/MarketQuote.h"
#include "support/OneShotHttpServer.h"
#include "support/ScopedFrontDomain.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using testsupport::account;
using testsupport::marketQuote;

// A position of one lot with contract size 1 and rates 1, so its profit follows the price 1:1.
std::shared_ptr<OVTradePositionModel> position(int64_t orderId, const char* symbol, const char* direction,
                                               const char* open, const char* current, const char* currency = "USD") {
  auto p = std::make_shared<OVTradePositionModel>();
  p->orderId = orderId;
  p->symbol = symbol;
  p->direction = direction;
  p->openPrice = open;
  p->currentPrice = current;
  p->volume = "1";
  p->contractSize = "1";
  p->profitAskExchangeRate = p->profitBidExchangeRate = "1";
  p->profitCurrency = currency;
  p->calcute();
  return p;
}

// A currency's rate as the feed pushes it, with its two sides.
OVLatestRateModel currencyRate(const char* currency, const char* ask = "", const char* bid = "") {
  OVLatestRateModel rate;
  rate.c = currency;
  rate.a = ask;
  rate.b = bid;
  return rate;
}

std::shared_ptr<OVTradeCapitalModel> capital(const char* balance, const char* credit, const char* margin) {
  auto c = std::make_shared<OVTradeCapitalModel>();
  c->balance = balance;
  c->creadit = credit;
  c->margin = margin;
  return c;
}

class TradeAccountManager : public ::testing::Test {
 protected:
  TradeAccountManager() {
    ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
    OVCustomerManager::sharedManager().logout();
    m().reset();
    foundation::RunLoop::main().runPending();
    m().addDelegate(recorder_);
  }
  ~TradeAccountManager() override {
    m().reset();
    m().kycInfo.reset();
    m().removeDelegate(recorder_);
    ::unsetenv("VUVUZ_FRONT_DOMAIN");
  }
  static OVTradeAccountManager& m() { return OVTradeAccountManager::shardManager(); }
  // Runs the queued listener calls and answers what they were.
  std::vector<std::string> heard() { return recorder_->heard(); }

  testsupport::TemporaryDataRoot root_;
  std::shared_ptr<testsupport::TradeAccountRecorder> recorder_ = std::make_shared<testsupport::TradeAccountRecorder>();
};

TEST_F(TradeAccountManager, TheCurrentAccountIsTheUsableLiveOneElseTheUsableDemo) {
  auto reviewing = account("L1", "LIVE");
  reviewing.underReview = true;
  auto expiredDemo = account("D1", "DEMO");
  expiredDemo.expired = true;
  struct Case {
    const char* name;
    std::vector<OVTradeAccountModel> list;
    const char* current;  // nullptr: none
    int64_t status;
    bool fetches;  // positions and capital are requested
  };
  const Case cases[] = {
      {"live under review and a usable demo", {reviewing, account("D1", "DEMO")}, "D1", 2, true},
      {"a live account without id and no demo", {account("", "LIVE")}, nullptr, 2, false},
      {"only an expired demo", {expiredDemo}, "D1", 1, false},
      {"the usable live account wins", {account("D1", "DEMO"), account("L1", "LIVE")}, "L1", 2, true},
      {"a lower-case type is no demo", {account("D1", "demo")}, nullptr, 0, false},
      {"no accounts", {}, nullptr, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m().accountList = c.list;
    const auto* current = m().currentAccount();
    EXPECT_EQ(current ? current->accountId : "(none)", c.current ? c.current : "(none)");
    EXPECT_EQ(m().hasAccount(), c.current != nullptr);
    EXPECT_EQ(m().status(), c.status);
    m().asyncPositionAndCaipital();
    EXPECT_EQ(m().positionTask(), c.fetches);
    EXPECT_EQ(m().capitalTask(), c.fetches);
    m().reset();  // drops the requests' answers
  }
}

// The infrastructure reads the account through OVSessionState, which this manager answers.
TEST_F(TradeAccountManager, TheInfrastructureSeesTheCurrentAccountAndHearsOnlyItsChanges) {
  m().accountList = {account("D1", "DEMO"), account("L1", "LIVE")};
  EXPECT_EQ(OVSessionState::currentAccountId(), "L1");
  m().accountList = {};
  EXPECT_EQ(OVSessionState::currentAccountId(), "");

  auto owner = std::make_shared<int>(0);
  int changes = 0;
  OVSessionState::followCurrentAccount(owner, [&changes] { ++changes; });
  m().tellStandIn(&OVTradeAccountManagerProtocol::onMTAccountManagerCurrentAccountChanged);
  m().tellStandIn(&OVTradeAccountManagerProtocol::onMTAccountManagerOpenAccountStatusChanged);
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(changes, 1);
  owner.reset();
  m().tellStandIn(&OVTradeAccountManagerProtocol::onMTAccountManagerCurrentAccountChanged);
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(changes, 1) << "a follower whose owner is gone hears nothing";
}

TEST_F(TradeAccountManager, IdentityStatusMapsToTheOpenInfoStatus) {
  const std::pair<const char*, int64_t> cases[] = {
      {"APPROVED", 3}, {"PENDING_REVIEW", 1}, {"REJECTED", 2}, {"approved", 0}, {"", 0}};
  EXPECT_EQ(m().openInfoStatus(), 0) << "no status known";
  for (const auto& [status, expected] : cases) {
    m().kycInfo = OVApplicationKycInfoModel{};
    m().kycInfo->status = status;
    EXPECT_EQ(m().openInfoStatus(), expected) << status;
  }
}

TEST_F(TradeAccountManager, TotalsFollowThePositionsExactly) {
  struct Case {
    const char* margin;
    std::vector<const char*> profits;
    const char *floating, *equity, *free, *level;
  };
  const Case cases[] = {
      {"200", {"50", "-20"}, "30", "1030", "830", "515.00"},
      {"0", {"50", "-20"}, "30", "1030", "1030", "0"},
      {"300", {"0.1", "0.2"}, "0.3", "1000.3", "700.3", "333.43"},
      {"200", {}, "0", "1000", "800", "500.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.margin);
    OVTradePositionList list;
    for (const char* profit : c.profits) {
      auto p = std::make_shared<OVTradePositionModel>();
      p->profit = profit;
      list.push_back(p);
    }
    m().setPositionArray(list);
    m().capitalModel = capital("1000", "", c.margin);
    m().p_calcuteTotalProfit();
    EXPECT_EQ(m().capitalModel->floatProfitLoss, c.floating);
    EXPECT_EQ(m().capitalModel->equity, c.equity);
    EXPECT_EQ(m().capitalModel->freeMargin, c.free);
    EXPECT_EQ(m().capitalModel->marginLevel, c.level);
    EXPECT_EQ(m().capitalModel->balance, "1000") << "the server's own figures stay";
    EXPECT_EQ(heard(), std::vector<std::string>{"capital"});
  }
  m().capitalModel.reset();
  m().p_calcuteTotalProfit();
  EXPECT_EQ(heard(), std::vector<std::string>{"capital(none)"}) << "told even before the capital loaded";
}

TEST_F(TradeAccountManager, AQuoteRecomputesOnlyItsSymbolsPositionsThenTheCapitalOnce) {
  m().setPositionArray({position(1, "EURUSD", "BUY", "1.1", "1.1"), position(2, "XAUUSD", "BUY", "2000", "2000"),
                        position(3, "EURUSD", "SELL", "1.2", "1.2")});
  m().capitalModel = capital("1000", "0", "100");
  m().p_calcuteTotalProfit();
  heard();

  m().socket_onReceivedLatestQuotation(marketQuote("GBPUSD", "1.3", "1.29"));
  EXPECT_TRUE(heard().empty()) << "a symbol without positions tells nobody";
  m().socket_onReceivedLatestQuotation(OVLatestMarketModel{});
  EXPECT_TRUE(heard().empty()) << "a record without a symbol matches nothing";

  OVLatestMarketModel euro = marketQuote("EURUSD", "1.15", "1.14");
  m().socket_onReceivedLatestQuotation(euro);
  EXPECT_EQ(heard(), (std::vector<std::string>{"position 1", "position 3", "capital"}));
  const auto& positions = m().positionArray();
  EXPECT_EQ(positions[0]->currentPrice, "1.14") << "a buy closes at the bid";
  EXPECT_EQ(positions[2]->currentPrice, "1.15") << "a sell closes at the ask";
  EXPECT_EQ(positions[1]->currentPrice, "2000");
  EXPECT_EQ(m().capitalModel->floatProfitLoss, "0.09");  // 0.04 + 0.05
  EXPECT_EQ(m().capitalModel->equity, "1000.09");

  // The running total stays what a full recount gives.
  m().socket_onReceivedLatestQuotation(euro);
  euro.b = "1.09";
  m().socket_onReceivedLatestQuotation(euro);
  const std::string live = m().capitalModel->floatProfitLoss;
  m().p_calcuteTotalProfit();
  EXPECT_EQ(m().capitalModel->floatProfitLoss, live);
  EXPECT_EQ(live, "0.04");  // -0.01 + 0.05
}

TEST_F(TradeAccountManager, ARateUpdatesExactlyThePositionsCountedInItsCurrency) {
  m().setPositionArray({position(1, "USDJPY", "BUY", "150", "151", "JPY"), position(2, "EURUSD", "BUY", "1", "1"),
                        position(3, "JP225", "BUY", "39000", "39010", "JPY"),
                        position(4, "AUDJPY", "SELL", "100", "99", "JPY")});
  m().capitalModel = capital("1000", "0", "0");
  heard();
  m().socket_onReceivedLatestRate(currencyRate("JPY", "0.0066", "0.0067"));
  EXPECT_EQ(heard(), (std::vector<std::string>{"position 1", "position 3", "position 4", "capital"}));
  const auto& positions = m().positionArray();
  for (size_t i : {0u, 2u, 3u}) EXPECT_EQ(positions[i]->profitBidExchangeRate, "0.0067") << i;
  EXPECT_EQ(positions[1]->profitBidExchangeRate, "1");
  EXPECT_EQ(positions[0]->profit.text(), "0.0067");
  EXPECT_FALSE(m().positionTask()) << "a rate never polls";
}

TEST_F(TradeAccountManager, PushesWithoutPositionsAreIgnored) {
  m().capitalModel = capital("1000", "0", "0");
  m().socket_onReceivedLatestQuotation(marketQuote("EURUSD", "", ""));
  m().socket_onReceivedLatestRate(currencyRate("USD"));
  EXPECT_TRUE(heard().empty());
  EXPECT_TRUE(m().capitalModel->equity.empty()) << "the server's capital stands";
}

TEST_F(TradeAccountManager, LocalEditsChangeTheListAndRefreshTheCapitalOnlyForNewLots) {
  m().accountList = {account("D1", "DEMO")};
  auto held = position(7, "EURUSD", "BUY", "1.1", "1.2");
  m().setPositionArray({held, position(8, "EURUSD", "BUY", "1.1", "1.1")});
  m().capitalModel = capital("1000", "0", "0");

  m().updatePosition(7, "1", "1.0", "1.3");
  EXPECT_EQ(held->sl, "1.0");
  EXPECT_EQ(held->tp, "1.3");
  EXPECT_FALSE(m().capitalTask()) << "unchanged lots refresh nothing";
  EXPECT_EQ(heard(), (std::vector<std::string>{"capital", "list(2)"}));

  m().updatePosition(7, "0.5", "", "");
  EXPECT_EQ(held->volume, "0.5");
  EXPECT_EQ(held->profit.text(), "0.05") << "recomputed for the new lots";
  EXPECT_TRUE(held->sl.empty() && held->tp.empty()) << "an empty text removes the level";
  EXPECT_TRUE(m().capitalTask());
  // The request's own (failed) answer is of no interest here: drop it, then put the state back.
  auto other = m().positionArray()[1];
  m().reset();
  EXPECT_EQ(heard(), (std::vector<std::string>{"capital", "list(2)"}));
  m().setPositionArray({held, other});
  m().capitalModel = capital("1000", "0", "0");

  m().updatePosition(99, "1", "", "");
  OVTradePositionModel unknown;
  unknown.orderId = 99;
  m().removePosition(unknown);
  EXPECT_TRUE(heard().empty()) << "an unknown order changes nothing";

  m().removePosition(*held);  // without a usable account the capital refresh sends nothing
  ASSERT_EQ(m().positionArray().size(), 1u);
  EXPECT_EQ(m().positionArray()[0]->orderId, 8);
  EXPECT_EQ(m().capitalModel->floatProfitLoss, "0");
  EXPECT_EQ(heard(), (std::vector<std::string>{"capital", "list(1)"}));
}

TEST_F(TradeAccountManager, SignOutForgetsTheAccountsAndTheUsersRecordsAndTellsInOrder) {
  m().accountList = {account("D1", "DEMO")};
  m().capitalModel = capital("1000", "0", "0");
  m().setPositionArray({position(1, "EURUSD", "BUY", "1", "1")});
  m().kycInfo = OVApplicationKycInfoModel{};
  m().kycInfo->status = "PENDING_REVIEW";
  m().openInfo = OVTradeOpenAccountInfoModel{};
  m().openInfo->documentNo = "P1234567";
  m().p_addTimer();
  m().handleLoginStateChanged();  // not signed in
  EXPECT_TRUE(m().accountList.empty());
  EXPECT_FALSE(m().kycInfo);
  EXPECT_FALSE(m().openInfo);
  EXPECT_EQ(m().openInfoStatus(), 0);
  EXPECT_FALSE(m().capitalModel);
  EXPECT_TRUE(m().positionArray().empty());
  EXPECT_FALSE(m().isPolling());
  EXPECT_EQ(heard(), (std::vector<std::string>{"capital(none)", "info", "list(0)", "status", "current"}));
}

class TradeAccountPoll : public TradeAccountManager {
 protected:
  TradeAccountPoll() { server_.holdAnswers(); }
  // The held answers land while the server lives, so no transfer outlives the test.
  ~TradeAccountPoll() override {
    server_.releaseAnswers();
    foundation::RunLoop::main().runUntilIdle(10);
  }

  testsupport::OneShotHttpServer server_{200, "application/json", "{}"};
  testsupport::ScopedFrontDomain domain_{server_.url("")};
  testsupport::ScopedManualClock clock_;
};

TEST_F(TradeAccountPoll, RunsEveryThirtySecondsOnlyWithAUsableAccount) {
  m().accountList = {account("D1", "DEMO")};
  m().p_addTimer();
  m().p_addTimer();
  clock_.advance(29.9);
  EXPECT_FALSE(m().positionTask());
  clock_.advance(0.1);
  EXPECT_TRUE(m().positionTask() && m().capitalTask()) << "positions and capital at the 30th second";
  m().reset();  // drops those requests' answers and stops the poll
  EXPECT_EQ(heard(), std::vector<std::string>{"capital(none)"}) << "and the totals at once";

  m().accountList = {account("L1", "LIVE")};
  m().accountList[0].underReview = true;
  m().p_addTimer();
  clock_.advance(60);
  EXPECT_FALSE(m().positionTask()) << "no usable account, no poll";
  EXPECT_TRUE(heard().empty());
}

}  // namespace
