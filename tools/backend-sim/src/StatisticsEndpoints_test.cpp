#include "DemoWorld.h"
#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace json = boost::json;

class StatisticsEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  StatisticsEndpointsTest() : RestApiFixture(24 * 3600 * 1000) {}

  static std::int64_t code(const json::object& env) { return env.contains("code") ? env.at("code").as_int64() : -1; }
  static std::string text(const json::value& v, const char* key) { return std::string(v.at(key).as_string()); }
};

TEST_F(StatisticsEndpointsTest, StatisticsCountTheCallersAccountOnly) {
  const std::string token = login();
  auto env = call(token, "GET", "/trade/query/statistic", {{"accountId", "L10001"}});
  ASSERT_EQ(code(env), 200) << json::serialize(env);
  const auto& data = env["data"].as_object();
  // Forty-seven seeded days, from the day after he registered (Tuesday 26 Sep) to the Sunday
  // before the world's start: four or five trades a day, one of them a loss.
  EXPECT_EQ(text(data, "tradeCount"), "212");
  EXPECT_EQ(text(data, "profitTradeCount"), "165");
  EXPECT_EQ(text(data, "closeProfitLoss"), "14838.00");
  EXPECT_EQ(text(data, "openVolume"), "110.90");
  EXPECT_EQ(data.at("leverage").as_int64(), 200);
  EXPECT_EQ(data.at("registerDay").as_int64(), 49);
  EXPECT_GT(data.at("firstProfitTime").as_int64(), data.at("registerTime").as_int64());
  EXPECT_NEAR(data.at("tradeCycle").as_double(), 2983.02, 0.01);
  EXPECT_TRUE(data.at("profitRankingInfo").is_object());

  // A fresh demo account has traded nothing: no first profit, no cycle.
  auto demo = call(token, "GET", "/trade/query/statistic", {{"accountId", "D10001"}})["data"].as_object();
  EXPECT_EQ(text(demo, "tradeCount"), "0");
  EXPECT_EQ(demo.at("firstProfitTime").as_int64(), 0);

  // Another user's account, or none, is refused.
  EXPECT_EQ(code(call(token, "GET", "/trade/query/statistic", {{"accountId", "L10002"}})), 400);
  EXPECT_EQ(code(call(token, "GET", "/trade/query/statistic")), 400);
  EXPECT_EQ(code(call("", "GET", "/trade/query/statistic", {{"accountId", "L10001"}})), 402);
}

TEST_F(StatisticsEndpointsTest, MasterProgressListsTheWeekThenTheMonth) {
  auto env = call(login(), "GET", "/follow/master/masterAlternativeProgress");
  ASSERT_EQ(code(env), 200);
  const auto& list = env["data"].as_array();
  ASSERT_EQ(list.size(), 2u);
  const auto start = [&](size_t i) { return std::stoll(text(list[i], "startTime")); };
  const auto end = [&](size_t i) { return std::stoll(text(list[i], "endTime")); };
  EXPECT_EQ(end(0) - start(0) + 1, 7LL * 24 * 3600 * 1000);
  EXPECT_GE(end(1) - start(1) + 1, 28LL * 24 * 3600 * 1000);
  EXPECT_EQ(list[0].at("surplusCloseCount").as_int64(), 10);
  EXPECT_EQ(text(list[0], "surplusVolume"), "5.00");
}

TEST_F(StatisticsEndpointsTest, AccountCardUsersAndTheirBonuses) {
  struct Case {
    const char* mobile;
    size_t accounts;
    bool expired;
    std::int64_t maxSecondsLeft;
  };
  const Case cases[] = {{"81-13800000004", 0, false, 0},
                        {"81-13800000005", 1, false, 5 * 24 * 3600},
                        {"81-13800000006", 1, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mobile);
    const std::string token = login(c.mobile);
    const json::array list = call(token, "GET", "/trade/account/list")["data"].as_array();
    ASSERT_EQ(list.size(), c.accounts);
    if (!c.accounts) continue;
    EXPECT_EQ(list[0].at("expired").as_bool(), c.expired);
    EXPECT_LE(list[0].at("timeLeftBeforeExpire").as_int64(), c.maxSecondsLeft);
    EXPECT_EQ(list[0].at("canReset").as_bool(), c.expired);
  }
  const std::string token = login();
  auto bonus = call(token, "GET", "/activity/welcome/bonusInfo")["data"].as_object();
  EXPECT_EQ(text(bonus, "openAccountCashBonus"), "100.00");
  EXPECT_EQ(text(bonus, "totalWelcomeBonus"), "150.00");
  EXPECT_EQ(text(call(token, "GET", "/user/info/identity/status")["data"], "bonus"), "20");
}

}  // namespace
