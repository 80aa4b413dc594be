#include "DemoWorld.h"
#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace json = boost::json;

class AccountOpeningEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  AccountOpeningEndpointsTest() : RestApiFixture(60LL * 24 * 3600 * 1000) {}

  json::object call(const std::string& token, const char* method, const char* path,
                    std::map<std::string, std::string> params = {}) {
    return send(request(method, path, params, token));
  }
  static std::int64_t code(const json::object& env) { return env.contains("code") ? env.at("code").as_int64() : -1; }
  // The options as "proportion" texts, the current one marked with "*".
  static std::string options(const json::object& env) {
    std::string out;
    for (const auto& o : env.at("data").as_array()) {
      if (!out.empty()) out += " ";
      out += std::string(o.at("proportion").as_string()) + (o.at("current").as_bool() ? "*" : "");
    }
    return out;
  }
};

TEST_F(AccountOpeningEndpointsTest, TheLeverageOptionsMarkTheAccountsOwnLeverage) {
  struct Case {
    const char* name;
    const char* mobile;
    std::map<std::string, std::string> params;
    const char* expected;
  } cases[] = {
      {"the live account at 1:200, unnamed", "81-13800000001", {}, "50 100 200* 400 500"},
      {"the demo account at 1:100, named", "81-13800000001", {{"accountId", "D10001"}}, "50 100* 200 400 500"},
      {"no live account: nothing is current", "81-13800000044", {}, "50 100 200 400 500"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto env = call(login(c.mobile), "GET", "/trade/account/leverageList", c.params);
    ASSERT_EQ(code(env), 200) << json::serialize(env);
    EXPECT_EQ(options(env), c.expected);
  }
  // Another user's account is not listed for this one.
  EXPECT_EQ(code(call(login("81-13800000044"), "GET", "/trade/account/leverageList", {{"accountId", "L10001"}})), 400);
}

TEST_F(AccountOpeningEndpointsTest, TheOpenerHasNeitherATradingAccountNorAnEMail) {
  const std::string token = login("81-13800000044");
  EXPECT_TRUE(call(token, "GET", "/trade/account/list").at("data").as_array().empty());
  EXPECT_EQ(call(token, "GET", "/trade/account/open/info").at("data").at("email").as_string(), "");
  // The demo code binds an address, and the opening information carries it from then on.
  EXPECT_EQ(code(call(token, "PUT", "/user/info/update/email", {{"email", "ab@x.com"}, {"newCode", "888888"}})), 200);
  EXPECT_EQ(call(token, "GET", "/trade/account/open/info").at("data").at("email").as_string(), "ab@x.com");
}

}  // namespace
