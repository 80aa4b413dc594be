// The trading-account manager against the simulated broker: answers that arrive after a sign-out
// or for another account, requests already running, a change of current account, the expired
// demo, the combined refresh, and the early poll of a price near a stop.
#include "support/TradeAccountRecorder.h"
#include "support/TradeAccounts.h"
#include "RestFixture.h"

#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testsupport::account;

using resttest::RestTest;

constexpr const char* kPositions = "/trade/query/holdPositionRealtime/list";
constexpr const char* kCapital = "/trade/account/capital";
constexpr const char* kList = "/trade/account/list";

class TradeAccountManagerSim : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    logIn();
    // Start from a known state, not from what the sign-in's own refreshes bring.
    m().reset();
    control().clearRequests();
    m().addDelegate(recorder_);
  }
  void TearDown() override {
    m().removeDelegate(recorder_);
    m().reset();
    control().clearFaults();
    foundation::RunLoop::main().runPending();
    RestTest::TearDown();
  }
  static OVTradeAccountManager& m() { return OVTradeAccountManager::shardManager(); }
  std::vector<std::string> heard() { return recorder_->heard(); }
  static size_t sent(const char* path) { return control().requests(path).size(); }
  static void hold(const char* path) { control().fault({{"path", path}, {"hold", true}}); }

  // The balance tells one account's capital from another's; position recomputes are not looked at.
  std::shared_ptr<testsupport::TradeAccountRecorder> recorder_ = std::make_shared<testsupport::TradeAccountRecorder>(
      testsupport::TradeAccountRecorder::Options{.capitalBalance = true, .positions = false});
};

TEST_F(TradeAccountManagerSim, AnAnswerAfterSignOutChangesNothing) {
  m().accountList = {account("L10001", "LIVE")};
  hold(kPositions);
  bool completed = false;
  m().asyncPositonListOnCompletionBlock([&](const std::optional<OVTradePositionList>&) { completed = true; });
  ASSERT_TRUE(waitFor([] { return sent(kPositions) == 1; }));
  OVCustomerManager::sharedManager().logout();
  EXPECT_EQ(heard(), (std::vector<std::string>{"capital(none)", "info", "list(0)", "status", "current"}));

  releaseWhenHeld(kPositions);
  control().clearFaults();
  ASSERT_TRUE(waitFor([&] { return completed; })) << "the caller still hears back";
  EXPECT_TRUE(m().positionArray().empty());
  EXPECT_TRUE(m().accountList.empty());
  EXPECT_FALSE(m().hasAccount());
  EXPECT_TRUE(heard().empty()) << "no listener hears of the old user's data";
}

TEST_F(TradeAccountManagerSim, ARunningRefreshIsJoinedNotRepeated) {
  m().accountList = {account("D10001", "DEMO")};
  hold(kPositions);
  hold(kCapital);
  int positionCalls = 0, capitalCalls = 0;
  for (int i = 0; i < 2; ++i) {
    m().asyncPositonListOnCompletionBlock([&](const std::optional<OVTradePositionList>& list) {
      EXPECT_TRUE(list.has_value());
      ++positionCalls;
    });
    m().getMTAccountCapitalOnCompletionBlock([&](bool ok) {
      EXPECT_TRUE(ok);
      ++capitalCalls;
    });
  }
  releaseWhenHeld(kPositions);
  releaseWhenHeld(kCapital);
  control().clearFaults();
  ASSERT_TRUE(waitFor([&] { return positionCalls == 2 && capitalCalls == 2; })) << "every caller is answered";
  EXPECT_EQ(sent(kPositions), 1u);
  EXPECT_EQ(sent(kCapital), 1u);
  EXPECT_EQ(lastRequest(kCapital).at("params").at("accountId"), "D10001");
  EXPECT_FALSE(m().positionTask() || m().capitalTask());
  ASSERT_TRUE(m().capitalModel);
  const auto calls = heard();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "list(0)"), 1) << "one answer, told once";
}

TEST_F(TradeAccountManagerSim, AFailedCapitalAnswerTellsThePreviousCapital) {
  m().accountList = {account("D10001", "DEMO")};
  auto previous = std::make_shared<OVTradeCapitalModel>();
  previous->balance = "7";
  m().capitalModel = previous;
  control().fault({{"path", kCapital}, {"code", 500}});
  std::optional<bool> ok;
  m().getMTAccountCapitalOnCompletionBlock([&](bool success) { ok = success; });
  ASSERT_TRUE(waitFor([&] { return ok.has_value(); }));
  EXPECT_FALSE(*ok);
  EXPECT_EQ(m().capitalModel, previous);
  EXPECT_EQ(heard(), std::vector<std::string>{"capital 7"});
}

TEST_F(TradeAccountManagerSim, ANewCurrentAccountDropsTheOldDataAndReloadsBoth) {
  // The demo was current; the list answer brings the usable live account.
  m().accountList = {account("D10001", "DEMO")};
  auto old = std::make_shared<OVTradePositionModel>();
  old->orderId = 1;
  old->symbol = "EURUSD";
  m().setPositionArray({old});
  m().capitalModel = std::make_shared<OVTradeCapitalModel>();
  std::optional<bool> listed;
  m().getMTAccountList([&](bool ok, const std::optional<std::string>&) { listed = ok; });
  ASSERT_TRUE(waitFor([&] { return listed.has_value(); }));
  EXPECT_TRUE(*listed);
  ASSERT_TRUE(m().currentAccount());
  EXPECT_EQ(m().currentAccount()->accountId, "L10001");
  EXPECT_EQ(OVMarketsSocket::sharedInstance().currentGroupId(), std::optional<std::string>("G1"))
      << "the quote feed follows the account's price group";
  const auto first = heard();
  ASSERT_GE(first.size(), 2u);
  EXPECT_EQ(first[0], "capital(none)") << "the old account's capital is cleared first";
  EXPECT_EQ(first[1], "list(0)");

  ASSERT_TRUE(waitFor([] { return sent(kPositions) == 1 && sent(kCapital) == 1; }));
  EXPECT_EQ(lastRequest(kPositions).at("params").at("accountId"), "L10001");
  EXPECT_EQ(lastRequest(kCapital).at("params").at("accountId"), "L10001");
  ASSERT_TRUE(waitFor([] { return !m().positionTask() && !m().capitalTask(); }));
  ASSERT_TRUE(m().capitalModel);
  EXPECT_EQ(m().capitalModel->balance, "2500.00");
}

TEST_F(TradeAccountManagerSim, AnExpiredDemoIsClearedAfterEveryListAnswerAndNeverFetched) {
  auto expired = account("D10001", "DEMO");
  expired.expired = true;
  m().accountList = {expired};
  m().setPositionArray({std::make_shared<OVTradePositionModel>()});
  m().capitalModel = std::make_shared<OVTradeCapitalModel>();
  control().fault({{"path", kList}, {"code", 500}});  // the list stays as it was
  std::optional<bool> listed;
  m().getMTAccountList([&](bool ok, const std::optional<std::string>&) { listed = ok; });
  ASSERT_TRUE(waitFor([&] { return listed.has_value(); }));
  EXPECT_FALSE(*listed);
  EXPECT_TRUE(m().hasAccount()) << "an expired demo can be current";
  EXPECT_TRUE(m().positionArray().empty());
  EXPECT_FALSE(m().capitalModel);
  EXPECT_EQ(heard(), (std::vector<std::string>{"capital(none)", "list(none)", "status", "current"}));

  std::optional<bool> capital;
  m().getMTAccountCapitalOnCompletionBlock([&](bool ok) { capital = ok; });
  EXPECT_EQ(capital, std::optional<bool>(false)) << "answered at once with a failure";
  m().asyncPositionAndCaipital();
  m().handleAppBecomeActive();
  m().p_handlerTimer(nullptr);
  EXPECT_EQ(sent(kPositions) + sent(kCapital), 0u);
}

TEST_F(TradeAccountManagerSim, TheCombinedRefreshAnnouncesEachEventOnceWhateverFails) {
  for (bool failing : {false, true}) {
    SCOPED_TRACE(failing ? "all three fail" : "all three answer");
    if (failing)
      for (const char* path : {kList, "/trade/account/open/info", "/user/info/identity/status"})
        control().fault({{"path", path}, {"code", 500}});
    m().syncOpenInfoAndAccountList();
    // The list's own position and capital fetches may answer before or after the combined announcement.
    const auto announcedCurrent = [this] {
      return std::find(recorder_->calls.begin(), recorder_->calls.end(), "current") != recorder_->calls.end();
    };
    ASSERT_TRUE(waitFor(announcedCurrent));
    ASSERT_TRUE(waitFor([] { return !m().positionTask() && !m().capitalTask(); }));
    foundation::RunLoop::main().runFor(0.05);
    auto calls = heard();
    std::vector<std::string> announcements;
    for (const auto& c : calls)
      if (c == "info" || c == "status" || c == "current") announcements.push_back(c);
    EXPECT_EQ(announcements, (std::vector<std::string>{"info", "status", "current"}));
    if (!failing) {
      ASSERT_TRUE(m().kycInfo);
      EXPECT_EQ(m().kycInfo->status, "APPROVED");
      ASSERT_TRUE(m().openInfo);
      EXPECT_EQ(m().status(), 2);
    }
  }
}

TEST_F(TradeAccountManagerSim, APriceNearAStopPollsOncePerRunningRequest) {
  m().accountList = {account("L10001", "LIVE")};
  auto near = std::make_shared<OVTradePositionModel>();
  near->orderId = 5;
  near->symbol = "EURUSD";
  near->direction = "BUY";
  near->openPrice = near->currentPrice = "1.10000";
  near->tp = "1.10200";
  near->volume = near->contractSize = "1";
  near->calcute();
  m().setPositionArray({near});
  hold(kPositions);
  hold(kCapital);

  OVLatestMarketModel tick;
  tick.s = "EURUSD";
  tick.a = "1.10100";
  tick.b = "1.10090";  // not yet half-way to the take-profit
  m().socket_onReceivedLatestQuotation(tick);
  EXPECT_FALSE(m().positionTask());
  for (const char* bid : {"1.10110", "1.10150", "1.10300"}) {
    tick.b = bid;
    m().socket_onReceivedLatestQuotation(tick);
    EXPECT_TRUE(m().positionTask() && m().capitalTask()) << bid;
  }
  releaseWhenHeld(kPositions);
  releaseWhenHeld(kCapital);
  control().clearFaults();
  ASSERT_TRUE(waitFor([] { return !m().positionTask() && !m().capitalTask(); }));
  EXPECT_EQ(sent(kPositions), 1u);
  EXPECT_EQ(sent(kCapital), 1u);
}

}  // namespace
