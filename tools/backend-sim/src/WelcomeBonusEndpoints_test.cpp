#include "DemoTrades.h"
#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace json = boost::json;

// With the demo world's positions, as the program starts it.
class WelcomeBonusEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  WelcomeBonusEndpointsTest() { EXPECT_TRUE(sim::seedDemoTrades(world)); }
};

// Who asks decides the step flags; the amounts are the same for everyone, visitors included.
TEST_F(WelcomeBonusEndpointsTest, TheSummaryFollowsTheCallersAccounts) {
  struct Case {
    const char* name;
    const char* mobile;  // nullptr: logged out
    bool live, position, deposited;
  } cases[] = {
      {"visitor", nullptr, false, false, false},
      {"demo user with a live position and deposits", "81-13800000001", true, true, true},
      {"trader, money in his live account", "81-13800000002", true, false, true},
      {"newcomer without accounts", "81-13800000004", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string token = c.mobile ? login(c.mobile) : "";
    auto env = send(request("GET", "/activity/welcome/bonusInfo", {{"latest", "0"}}, token));
    ASSERT_EQ(env.at("code").as_int64(), 200) << json::serialize(env);
    const auto& data = env.at("data").as_object();
    EXPECT_EQ(data.at("openAccountCashBonus").as_string(), "100.00");
    EXPECT_EQ(data.at("demoBonus").as_string(), "100000.00");
    EXPECT_EQ(data.at("openLiveAccount").as_bool(), c.live);
    EXPECT_EQ(data.at("liveOpenPosition").as_bool(), c.position);
    EXPECT_EQ(data.at("finishFirstDeposit").as_bool(), c.deposited);
  }
}

}  // namespace
