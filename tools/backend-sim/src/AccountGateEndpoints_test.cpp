#include "DemoWorld.h"
#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace json = boost::json;

class AccountGateEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  AccountGateEndpointsTest() : RestApiFixture(60LL * 24 * 3600 * 1000) {}

  static std::int64_t code(const json::object& env) { return env.contains("code") ? env.at("code").as_int64() : -1; }
  static std::string status(const json::object& env) { return std::string(env.at("data").at("status").as_string()); }
  std::string registered(const char* mobile) {
    auto env = send(request("POST", "/user/auth/register",
                            {{"mobile", mobile}, {"password", "demo1234"}, {"verificationCode", "888888"}}));
    EXPECT_EQ(code(env), 200) << json::serialize(env);
    return login(mobile);
  }
  // The id of the user's first account of that type ("" without one).
  std::string accountOf(const std::string& token, const char* type) {
    const json::object list = call(token, "GET", "/trade/account/list");
    for (const auto& a : list.at("data").as_array())
      if (a.at("accountType").as_string() == type) return std::string(a.at("accountId").as_string());
    return "";
  }
  const std::map<std::string, std::string> payee = {{"firstname", "Ann"}, {"lastname", "Lee"}, {"cardNumber", "1234"}};
};

TEST_F(AccountGateEndpointsTest, EachUserHasAnIdentityStateOfItsOwn) {
  struct Case {
    const char* mobile;
    const char* identity;
  };
  for (const Case& c : {Case{"81-13800000001", "APPROVED"}, Case{"81-13800000002", "REJECTED"}, Case{"81-13800000003", ""}}) {
    SCOPED_TRACE(c.mobile);
    EXPECT_EQ(status(call(login(c.mobile), "GET", "/user/info/identity/status")), c.identity);
  }
  // A submitted identity form waits for review.
  const std::string token = login("81-13800000002");
  EXPECT_EQ(code(call(token, "PUT", "/user/info/update/identity/audit",
                      {{"name", "Kai"}, {"birthday", "1990-01-01"}, {"documentNo", "T-2"}, {"documentType", "PASSPORT"},
                       {"region", "JP"}, {"photos", "/f,/b"}})),
            200);
  EXPECT_EQ(status(call(token, "GET", "/user/info/identity/status")), "PENDING_REVIEW");
}

TEST_F(AccountGateEndpointsTest, TheFirstDepositPromotionCarriesItsTiers) {
  EXPECT_EQ(code(call(login(), "GET", "/activity/deposit/info")), 1001) << "a funded live account has had its first deposit";
  auto env = call(login("81-13800000004"), "GET", "/activity/deposit/info");
  ASSERT_EQ(code(env), 200) << json::serialize(env);
  const auto& data = env.at("data").as_object();
  EXPECT_EQ(data.at("title").as_string(), "First deposit bonus");
  EXPECT_TRUE(data.at("firstDeposit").as_bool());
  ASSERT_EQ(data.at("depositBonus").as_array().size(), 3u);
  EXPECT_EQ(data.at("depositBonus").as_array().back().at("cashBonus").as_string(), "150");
  ASSERT_EQ(data.at("payMethod").as_array().size(), 3u);
  EXPECT_EQ(data.at("payMethod").as_array().front().at("limitMaxMoney").as_string(), "800");
  EXPECT_EQ(code(send(request("GET", "/activity/deposit/info"))), 402) << "signed out";
  // A tier's cash-back is its money times the factor and no method adds to it, so the tier and
  // the bottom bar show one figure; only the wallet adds a cash bonus of its own.
  const double factor = std::stod(std::string(data.at("cashbackFactor").as_string()));
  for (const auto& t : data.at("depositBonus").as_array())
    EXPECT_DOUBLE_EQ(std::stod(std::string(t.at("money").as_string())) * factor,
                     std::stod(std::string(t.at("cashback").as_string())))
        << json::serialize(t);
  for (const auto& m : data.at("payMethod").as_array())
    EXPECT_FALSE(m.as_object().contains("rewardCashback")) << json::serialize(m);
  EXPECT_FALSE(data.at("payMethod").as_array().front().as_object().contains("rewardCashbonus"));
  // The deposit form the promotion hands over asks the chosen method's rate for the amount to pay.
  for (const auto& m : data.at("payMethod").as_array()) {
    const std::string id = std::to_string(m.at("id").as_int64());
    const json::object rate = call(login("81-13800000004"), "GET", "/pay/exchange/rate/list", {{"channelId", id}});
    EXPECT_EQ(code(rate), 200) << "method " << id << ": " << json::serialize(rate);
  }
}

// The deposit form shows the tag as its badge, word for word: it is a word in the user's language.
TEST_F(AccountGateEndpointsTest, ThePromotionsTagIsAWordInTheRequestsLanguage) {
  const std::string token = login("81-13800000004");
  for (const auto& [locale, tag] : {std::pair{"en", "First deposit"}, std::pair{"de", "Ersteinzahlung"}, std::pair{"ja", "初回入金"}}) {
    SCOPED_TRACE(locale);
    const json::object env = send(inLanguage(request("GET", "/activity/deposit/info", {}, token), locale));
    ASSERT_EQ(code(env), 200) << json::serialize(env);
    EXPECT_EQ(env.at("data").at("bonusTag").as_string(), tag);
  }
}

TEST_F(AccountGateEndpointsTest, PayoutsNeedALiveAccountAndAnApprovedIdentityCheck) {
  struct Case {
    const char* name;
    std::string token;
    std::string account;
    bool allowed;
  };
  const std::string fresh = registered("81-13900000021");
  const std::string opening = registered("81-13900000022");
  ASSERT_EQ(code(call(opening, "POST", "/trade/account/open", {{"accountType", "LIVE"}})), 200);
  const Case cases[] = {
      {"a live account and an approved check", login("81-13800000001"), "L10001", true},
      {"a live account and a rejected check", login("81-13800000002"), "L10002", false},
      {"a new user with a demo account only", fresh, accountOf(fresh, "DEMO"), false},
      {"a live account under review", opening, accountOf(opening, "LIVE"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* path : {"/pay/withdraw/user/add", "/pay/withdraw/user/update"})
      EXPECT_EQ(code(call(c.token, "POST", path, payee)) == 200, c.allowed) << path;
    auto env = call(c.token, "POST", "/pay/withdraw/common", {{"accountId", c.account}, {"money", "50"}, {"channelId", "7"}});
    EXPECT_EQ(code(env) == 200, c.allowed) << json::serialize(env);
    if (!c.allowed) {
      EXPECT_EQ(env.at("msg").as_string(), "payouts need a live account and an approved identity check");
    }
  }
}

TEST_F(AccountGateEndpointsTest, AnAllowedPayoutStillChecksItsValues) {
  const std::string token = login();
  EXPECT_EQ(code(call(token, "POST", "/pay/withdraw/user/add", {{"firstname", "Ann"}})), 400);
  EXPECT_EQ(code(call(token, "POST", "/pay/withdraw/common", {{"accountId", "D10001"}, {"money", "50"}, {"channelId", "7"}})), 400)
      << "the demo account pays nothing out";
  for (const char* money : {"", "0", "-5", "ten"})
    EXPECT_EQ(code(call(token, "POST", "/pay/withdraw/common", {{"accountId", "L10001"}, {"money", money}, {"channelId", "7"}})), 400)
        << money;
  auto env = call(token, "POST", "/pay/withdraw/common", {{"accountId", "L10001"}, {"money", "50"}, {"channelId", "7"}});
  ASSERT_EQ(code(env), 200);
  EXPECT_FALSE(env.at("data").as_string().empty()) << "the withdrawal number";
}

}  // namespace
