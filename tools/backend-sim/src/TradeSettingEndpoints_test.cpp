#include "DemoWorld.h"
#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace json = boost::json;

class TradeSettingEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  json::object call(const char* method, const char* path, std::map<std::string, std::string> params = {}) {
    return send(request(method, path, params, token));
  }
  static std::int64_t code(const json::object& env) { return env.contains("code") ? env.at("code").as_int64() : -1; }
  // The proportions of the list, the current one in brackets.
  std::string options(const char* accountId) {
    auto env = call("GET", "/trade/account/leverageList", {{"accountId", accountId}});
    if (code(env) != 200) return "code " + std::to_string(code(env));
    std::string shown;
    for (const auto& o : env.at("data").as_array()) {
      const std::string p(o.at("proportion").as_string());
      shown += o.at("current").as_bool() ? "[" + p + "] " : p + " ";
    }
    return shown;
  }

  std::string token = login();
};

TEST_F(TradeSettingEndpointsTest, LeverageListMarksTheAccountsOwnAndAChangeMovesIt) {
  EXPECT_EQ(options("L10001"), "50 100 [200] 300 400 500 ");
  EXPECT_EQ(options("D10001"), "50 [100] 200 300 400 500 ");
  EXPECT_EQ(options(""), "50 100 200 300 400 500 ") << "the opening flow asks without an account";
  EXPECT_EQ(options("L10002"), "code 400") << "another user's account";

  struct Case { const char* accountId; const char* leverage; std::int64_t code; const char* after; };
  const Case cases[] = {
      {"L10001", "100", 200, "50 [100] 200 300 400 500 "},
      {"L10001", "250", 634, "50 [100] 200 300 400 500 "},
      {"L10001", "abc", 634, "50 [100] 200 300 400 500 "},
      {"L10002", "500", 400, nullptr},
      {"", "500", 400, nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(code(call("PUT", "/trade/account/leverage", {{"accountId", c.accountId}, {"leverage", c.leverage}})),
              c.code)
        << c.accountId << " " << c.leverage;
    if (c.after) {
      EXPECT_EQ(options(c.accountId), c.after) << c.leverage;
    }
  }
  EXPECT_EQ(options("L10002"), "code 400");
  token = login("81-13800000002");
  EXPECT_EQ(options("L10002"), "50 [100] 200 300 400 500 ") << "the other user's account kept its leverage";
}

TEST_F(TradeSettingEndpointsTest, PasswordHelpSendsAResetAndNeverThePassword) {
  for (const char* path : {"/trade/account/password/sendSms", "/trade/account/password/sendEmail"}) {
    const auto env = call("GET", path, {{"accountId", "L10001"}});
    ASSERT_EQ(code(env), 200) << path;
    const std::string msg(env.at("msg").as_string());
    EXPECT_NE(msg.find("sent"), std::string::npos) << msg;
    EXPECT_EQ(msg.find("Mt510001pw"), std::string::npos) << msg;
    EXPECT_EQ(msg.find("13800000001"), std::string::npos) << "the number is masked: " << msg;
    EXPECT_TRUE(env.at("data").is_null()) << path;
    EXPECT_EQ(code(call("GET", path, {{"accountId", "L10002"}})), 400) << path;
  }
}

TEST_F(TradeSettingEndpointsTest, TheDemoUserIsAMasterWhoseFollowIsItsSwitch) {
  auto mine = [&] { return call("GET", "/follow/master/mine").at("data").as_object(); };
  EXPECT_TRUE(mine().at("master").as_bool());
  EXPECT_TRUE(mine().at("autoFollowFlag").as_bool());
  ASSERT_EQ(code(call("PUT", "/common/switch/updateSwitch", {{"type", "AUTO_FOLLOW_ORDER"}, {"status", "DISABLE"}})),
            200);
  EXPECT_FALSE(mine().at("autoFollowFlag").as_bool());
  token = login("81-13800000004");
  EXPECT_FALSE(mine().at("master").as_bool());
  EXPECT_FALSE(mine().at("autoFollowFlag").as_bool()) << "only a master follows";
}

}  // namespace
