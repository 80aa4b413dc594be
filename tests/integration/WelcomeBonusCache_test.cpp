// The welcome-bonus cache against the simulated back end: what a load brings, logged out and in,
// and that a failed reload keeps the last good summary.
#include "RestFixture.h"

#include "support/WelcomeBonus.h"

namespace {

class WelcomeBonusCache : public resttest::RestTest {
 protected:
  // Reloads and waits for the completion; false when it did not run.
  static bool reload() {
    bool done = false;
    OVCustomerRewardInfoManager::sharedManager().getBonusWithCompletion([&] { done = true; });
    return waitFor([&] { return done; });
  }
  static OVApplicationWelcomeBonusInfoModel* summary() {
    return OVCustomerRewardInfoManager::sharedManager().bonusInfoModel.get();
  }
  void SetUp() override {
    RestTest::SetUp();
    testsupport::forgetWelcomeBonus();
  }
};

TEST_F(WelcomeBonusCache, LoadsTheSummaryAskingForTheStoredOne) {
  control().clearRequests();
  ASSERT_TRUE(reload());
  EXPECT_EQ(lastRequest("/activity/welcome/bonusInfo").at("params"), (boost::json::object{{"latest", "0"}}));
  ASSERT_TRUE(summary()) << "a visitor gets the summary too";
  EXPECT_EQ(summary()->demoBonus, "100000.00");
  EXPECT_FALSE(summary()->openLiveAccount);

  logIn();
  ASSERT_TRUE(reload());
  ASSERT_TRUE(summary());
  EXPECT_EQ(summary()->openAccountCashBonus, "100.00");
  EXPECT_EQ(summary()->totalWelcomeBonus, "150.00");
  EXPECT_EQ(summary()->firstDepositMaxCashBonus, "150.00") << "the promotion's top tier";
  EXPECT_EQ(summary()->limitedTimeDepositMaxCashBonus, "500.00") << "the promotion's cap";
  EXPECT_TRUE(summary()->openLiveAccount);
  EXPECT_TRUE(summary()->finishFirstDeposit) << "the demo user's deposits arrived";
}

TEST_F(WelcomeBonusCache, OnlyACode200AnswerReplacesTheSummary) {
  struct Case {
    const char* name;
    boost::json::object fault;
    bool kept;  // the good summary is still there afterwards
  } cases[] = {
      {"server error", {{"code", 500}}, true},
      {"session code", {{"code", 601}}, true},
      {"connection dropped", {{"drop", true}}, true},
      {"broken body", {{"body", "malformed"}}, true},
      {"success without data", {{"data", "null"}}, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    control().clearFaults();
    ASSERT_TRUE(reload());
    ASSERT_TRUE(summary());
    c.fault["path"] = "/activity/welcome/bonusInfo";
    control().fault(c.fault);
    EXPECT_TRUE(reload()) << "the completion runs whatever the answer";
    EXPECT_EQ(summary() != nullptr, c.kept);
    if (c.kept) { EXPECT_EQ(summary()->openAccountCashBonus, "100.00"); }
  }
}

TEST_F(WelcomeBonusCache, ReloadsInFlightAreNotMergedAndEachCompletes) {
  control().fault({{"path", "/activity/welcome/bonusInfo"}, {"hold", true}});
  control().clearRequests();
  int done = 0;
  auto& cache = OVCustomerRewardInfoManager::sharedManager();
  // The count is the process's: a load an earlier test dropped with the main queue stays in it.
  const int before = cache.loadsInFlight();
  cache.getBonusWithCompletion([&] { ++done; });
  cache.getBonusWithCompletion([&] { ++done; });
  ASSERT_TRUE(waitFor([&] { return control().requests("/activity/welcome/bonusInfo").size() == 2; }));
  EXPECT_FALSE(summary()) << "nothing until an answer arrives";
  control().clearFaults();
  std::int64_t released = 0;
  ASSERT_TRUE(waitFor([&] { return (released += control().release("/activity/welcome/bonusInfo")) == 2; }));
  ASSERT_TRUE(waitFor([&] { return done == 2; }));
  EXPECT_TRUE(summary());
  EXPECT_EQ(cache.loadsInFlight(), before);
}

}  // namespace
