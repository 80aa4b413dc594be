#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

namespace {

namespace json = boost::json;

class AlarmEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  // The second demo user starts without alerts.
  std::string token = login("81-13800000002");

  json::object call(const char* method, const char* path, std::map<std::string, std::string> params) {
    return send(request(method, path, params, token));
  }
  std::int64_t code(const json::object& env) { return env.at("code").as_int64(); }
  json::array list(const char* symbol) {
    auto env = call("GET", "/market/alarm/list", {{"symbolCode", symbol}});
    EXPECT_EQ(code(env), 200);
    return env.at("data").as_array();
  }
  std::map<std::string, std::string> rule(const char* price) {
    return {{"alarmType", "ONLY_ONCE"}, {"compareOperator", "GE"}, {"direction", "SELL"},
            {"price", price},           {"symbolCode", "EURUSD"}};
  }
};

TEST_F(AlarmEndpointsTest, AnAlertIsAddedSwitchedChangedAndDeleted) {
  EXPECT_EQ(code(call("POST", "/market/alarm/add", rule("1.2"))), 200);
  auto alarms = list("EURUSD");
  ASSERT_EQ(alarms.size(), 1u);
  const std::string id(alarms[0].at("id").as_string());
  EXPECT_EQ(alarms[0].at("switchFlag").as_bool(), true);
  EXPECT_EQ(alarms[0].at("price").as_string(), "1.2");

  EXPECT_EQ(code(call("POST", "/market/alarm/updateSwitch", {{"id", id}, {"switchFlag", "0"}})), 200);
  EXPECT_EQ(list("EURUSD")[0].at("switchFlag").as_bool(), false);

  auto change = rule("1.3");
  change["id"] = id;
  change["switchFlag"] = "0";
  change["direction"] = "BUY";
  EXPECT_EQ(code(call("POST", "/market/alarm/update", change)), 200);
  EXPECT_EQ(list("EURUSD")[0].at("direction").as_string(), "BUY");
  EXPECT_EQ(list("EURUSD")[0].at("switchFlag").as_bool(), false);

  auto groups = call("GET", "/market/alarm/allAlarm", {});
  ASSERT_EQ(groups.at("data").as_array().size(), 1u);
  const auto& group = groups.at("data").as_array()[0].as_object();
  EXPECT_EQ(group.at("tickSize").as_string(), "0.00001");
  EXPECT_FALSE(group.at("bidPrice").as_string().empty());
  EXPECT_EQ(group.at("marketAlarmList").as_array().size(), 1u);
  EXPECT_TRUE(call("GET", "/market/alarm/allAlarm", {{"categoryCode", "NOPE"}}).at("data").as_array().empty());

  EXPECT_EQ(code(call("POST", "/market/alarm/del", {{"ids", id}})), 200);
  EXPECT_TRUE(list("EURUSD").empty());
}

TEST_F(AlarmEndpointsTest, BadRulesAreRefusedAndTheLimitAnswers1501) {
  struct Case { const char* key; const char* value; };
  for (const Case& c : {Case{"alarmType", "WEEKLY"}, Case{"compareOperator", "ge"}, Case{"direction", ""},
                        Case{"price", "0.00"}, Case{"price", "."}, Case{"symbolCode", "NOPE"},
                        // 40 digits, and a target finer than the symbol's five places
                        Case{"price", "1234567890123456789012345678901234567890"}, Case{"price", "1e-10"},
                        Case{"price", "0.0000000001"}, Case{"price", "1.234567"}}) {
    auto bad = rule("1.2");
    bad[c.key] = c.value;
    EXPECT_EQ(code(call("POST", "/market/alarm/add", bad)), 400) << c.key << "=" << c.value;
  }
  EXPECT_EQ(code(call("POST", "/market/alarm/del", {})), 400);
  EXPECT_EQ(code(call("POST", "/market/alarm/add", rule("000000001.23456"))), 200) << "leading zeros count for nothing";
  for (int i = 0; i < 19; ++i) ASSERT_EQ(code(call("POST", "/market/alarm/add", rule("1.2"))), 200) << i;
  EXPECT_EQ(code(call("POST", "/market/alarm/add", rule("1.2"))), 1501);
  std::string ids;
  for (const auto& a : list("EURUSD")) ids += (ids.empty() ? "" : ",") + std::string(a.at("id").as_string());
  EXPECT_EQ(code(call("POST", "/market/alarm/del", {{"ids", ids}})), 200);
  EXPECT_TRUE(list("EURUSD").empty());
}

TEST_F(AlarmEndpointsTest, TheDemoUserStartsWithAlertsOnTwoSymbols) {
  token = login();
  auto groups = call("GET", "/market/alarm/allAlarm", {}).at("data").as_array();
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].at("marketAlarmList").as_array()[0].at("symbolCode").as_string(), "XAUUSD");
  EXPECT_EQ(groups[0].at("marketAlarmList").as_array().size(), 2u);
}

}  // namespace
