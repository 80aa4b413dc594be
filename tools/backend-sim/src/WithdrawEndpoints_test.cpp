#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

namespace json = boost::json;

class WithdrawEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  std::string demo = login();
  std::string balance(const std::string& token) {
    const auto env = call(token, "GET", "/trade/account/capital", {{"accountId", "L10001"}});
    return std::string(env.at("data").at("balance").as_string());
  }
  std::vector<json::object> records(const std::string& token) {
    const json::object env = call(token, "GET", "/pay/withdraw/common/records", {{"pageNum", "1"}, {"pageSize", "50"}});
    std::vector<json::object> out;
    for (const auto& r : env.at("data").at("list").as_array()) out.push_back(r.as_object());
    return out;
  }
};

TEST_F(WithdrawEndpointsTest, TheDemoUserHasBothChannelsAndOthersTheBankCardOnly) {
  const json::array channels = call(demo, "GET", "/pay/withdraw/common/channel").at("data").as_array();
  ASSERT_EQ(channels.size(), 2u);
  EXPECT_EQ(channels[0].at("type"), "EPAY");
  EXPECT_EQ(channels[1].at("type"), "ZOTA");
  for (const auto& channel : channels) {
    const std::string name(channel.at("name").as_string()), type(channel.at("type").as_string());
    EXPECT_EQ(name.find(type), std::string::npos) << name << ": the user is shown the provider's code";
  }
  const json::array other = call(login("81-13800000007"), "GET", "/pay/withdraw/common/channel").at("data").as_array();
  ASSERT_EQ(other.size(), 1u);
  EXPECT_EQ(other[0].at("type"), "ZOTA");
}

TEST_F(WithdrawEndpointsTest, RecordsArePagedByPageNumNewestFirst) {
  const json::value first = call(demo, "GET", "/pay/withdraw/common/records", {{"pageNum", "1"}, {"pageSize", "5"}}).at("data");
  const json::value second = call(demo, "GET", "/pay/withdraw/common/records", {{"pageNum", "2"}, {"pageSize", "5"}}).at("data");
  ASSERT_EQ(first.at("list").as_array().size(), 5u);
  EXPECT_TRUE(first.at("haveNext").as_bool());
  EXPECT_EQ(second.at("list").as_array().size(), 2u);
  const json::object head = first.at("list").as_array()[0].as_object();
  EXPECT_EQ(head.at("status"), "WAIT");
  EXPECT_TRUE(head.at("cancelAble").as_bool());
  EXPECT_EQ(head.at("cardNo"), "******7890") << "numbers travel masked";
  double last = 1e300;
  for (const auto& r : records(demo)) {
    EXPECT_LE(r.at("createTime").to_number<double>(), last);
    last = r.at("createTime").to_number<double>();
  }
}

TEST_F(WithdrawEndpointsTest, AZotaWithdrawalIsChargedAndItsUndoGivesTheMoneyBack) {
  EXPECT_EQ(balance(demo), "2500.00");
  const auto preview = call(demo, "GET", "/pay/withdraw/common/calcOrder", {{"money", "100"}, {"channelId", "8"}});
  ASSERT_EQ(code(preview), 200) << json::serialize(preview);
  EXPECT_EQ(preview.at("data").at("fee"), "3.00");
  EXPECT_EQ(preview.at("data").at("withdrawActualMoney"), "97.00");
  EXPECT_EQ(preview.at("data").at("receiveCurrency"), "JPY");
  EXPECT_EQ(preview.at("data").at("receiveMoney"), "14550.00");
  EXPECT_EQ(preview.at("data").at("cardNo"), "******7890");

  const auto submitted =
      call(demo, "POST", "/pay/withdraw/common", {{"accountId", "L10001"}, {"money", "100"}, {"channelId", "8"}});
  ASSERT_EQ(code(submitted), 200) << json::serialize(submitted);
  const std::string number(submitted.at("data").as_string());
  EXPECT_EQ(balance(demo), "2400.00");
  EXPECT_EQ(records(demo).front().at("withdrawNo").as_string(), number);

  const auto detail = call(demo, "GET", "/pay/withdraw/common/detail", {{"withdrawNo", number}});
  ASSERT_EQ(code(detail), 200);
  EXPECT_EQ(detail.at("data").at("status"), "WAIT");
  EXPECT_TRUE(detail.at("data").at("cancelAble").as_bool());

  EXPECT_EQ(code(call(demo, "PUT", "/pay/withdraw/common/cancel", {{"withdrawNo", number}})), 200);
  EXPECT_EQ(balance(demo), "2500.00");
  const json::value after = call(demo, "GET", "/pay/withdraw/common/detail", {{"withdrawNo", number}}).at("data");
  EXPECT_EQ(after.at("status"), "CANCEL");
  EXPECT_FALSE(after.at("cancelAble").as_bool());
  EXPECT_EQ(code(call(demo, "PUT", "/pay/withdraw/common/cancel", {{"withdrawNo", number}})), 400)
      << "undone once only";
  EXPECT_EQ(balance(demo), "2500.00");
}

TEST_F(WithdrawEndpointsTest, SubmissionsOutsideWhatMayBeWithdrawnAreRefused) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> params;
    std::int64_t code;
  };
  const Case cases[] = {
      {"more than the balance less the held-back bonus", {{"money", "2470.01"}, {"channelId", "8"}}, 400},
      {"an unknown channel", {{"money", "100"}, {"channelId", "9"}}, 400},
      {"three decimals", {{"money", "100.001"}, {"channelId", "8"}}, 400},
      {"not covering the fee", {{"money", "2"}, {"channelId", "8"}}, 400},
      {"the demo account", {{"accountId", "D10001"}, {"money", "100"}, {"channelId", "8"}}, 400},
      {"exactly what may be withdrawn", {{"money", "2470"}, {"channelId", "8"}}, 200},
  };
  for (const Case& c : cases) {
    auto params = c.params;
    params.emplace("accountId", "L10001");
    EXPECT_EQ(code(call(demo, "POST", "/pay/withdraw/common", params)), c.code) << c.name;
  }
  EXPECT_EQ(balance(demo), "30.00");
}

TEST_F(WithdrawEndpointsTest, DetailAndUndoAnswerOnlyTheCallersOwnWithdrawals) {
  const std::string number(records(demo).front().at("withdrawNo").as_string());
  const std::string other = login("81-13800000007");
  EXPECT_EQ(code(call(other, "GET", "/pay/withdraw/common/detail", {{"withdrawNo", number}})), 404);
  EXPECT_EQ(code(call(other, "PUT", "/pay/withdraw/common/cancel", {{"withdrawNo", number}})), 404);
  EXPECT_TRUE(call(demo, "GET", "/pay/withdraw/common/detail", {{"withdrawNo", number}})
                  .at("data")
                  .at("cancelAble")
                  .as_bool())
      << "the other user's undo changed nothing";
}

TEST_F(WithdrawEndpointsTest, AUserWithoutABankAccountSavesOneWithTheTextMessageCode) {
  const std::string token = login("81-13800000007");
  EXPECT_EQ(code(call(token, "GET", "/pay/withdraw/zota/account/check")), 1001);
  EXPECT_EQ(code(call(token, "GET", "/pay/withdraw/common/calcOrder", {{"money", "100"}, {"channelId", "8"}})), 1001);
  // The code counts once one was sent to this user's own number.
  EXPECT_EQ(code(call(token, "POST", "/user/vcode/send", {{"type", "PHONE"}, {"dest", "81-13800000007"}})), 200);
  const std::map<std::string, std::string> japan = {{"bankId", "102"},        {"bankAccountNumber", "9876543210"},
                                                    {"verifyCode", "888888"}, {"nameInKatakana", "ペイ"},
                                                    {"bankBranch", "Ginza"},  {"bankAccountType", "1"}};
  struct Case {
    const char* name;
    const char* path;
    std::map<std::string, std::string> change;
    std::int64_t code;
  };
  const Case cases[] = {
      {"a wrong code", "add", {{"verifyCode", "123456"}}, 630},
      {"an unknown bank", "add", {{"bankId", "999"}}, 400},
      {"no branch in Japan", "add", {{"bankBranch", ""}}, 400},
      {"an unknown account type", "add", {{"bankAccountType", "9"}}, 400},
      {"letters in the number", "add", {{"bankAccountNumber", "12ab"}}, 400},
      {"an update before any account", "update", {}, 400},
      {"all fields", "add", {}, 200},
      {"a second add", "add", {}, 400},
      {"an update", "update", {{"bankAccountNumber", "5555444433"}}, 200},
  };
  for (const Case& c : cases) {
    auto params = japan;
    for (const auto& [k, v] : c.change) params[k] = v;
    const std::string path = std::string("/pay/withdraw/zota/account/") + c.path;
    EXPECT_EQ(code(call(token, "POST", path.c_str(), params)), c.code) << c.name;
  }
  const json::value saved = call(token, "GET", "/pay/withdraw/zota/account/check").at("data");
  EXPECT_EQ(saved.at("bankName"), "MUFG Bank");
  EXPECT_EQ(saved.at("bankAccountNumber"), "******4433");
  EXPECT_EQ(saved.at("bankAccountTypeDesc"), "Ordinary");
  EXPECT_EQ(saved.at("name"), "Hanako Suzuki") << "the legal name, not the nickname";
}

}  // namespace

namespace {

// Each channel's fee is what its listed text says ("1.5% + $1.00") at every amount, and the cash
// bonus held back is the live account's, as its account card shows it.
TEST_F(WithdrawEndpointsTest, TheFeeIsTheChannelsListedRuleAndTheHeldBackBonusTheAccountsOwn) {
  const json::object channels = call(demo, "GET", "/pay/withdraw/common/channel");
  for (const auto& ch : channels.at("data").as_array()) {
    const std::string rule(ch.at("commission").as_string());
    SCOPED_TRACE(rule);
    double percent = 0, fixed = 0;
    ASSERT_EQ(std::sscanf(rule.c_str(), "%lf%% + $%lf", &percent, &fixed), 2);
    for (const char* money : {"20", "100", "1000"}) {
      const auto preview = call(demo, "GET", "/pay/withdraw/common/calcOrder",
                                {{"money", money}, {"channelId", std::string(ch.at("id").as_string())}});
      ASSERT_EQ(code(preview), 200) << json::serialize(preview);
      char expected[32];
      std::snprintf(expected, sizeof expected, "%.2f", std::atof(money) * percent / 100 + fixed);
      EXPECT_EQ(preview.at("data").at("fee"), expected) << money;
    }
  }
  const auto capital = call(demo, "GET", "/trade/account/capital", {{"accountId", "L10001"}});
  const auto risk = call(demo, "GET", "/pay/withdraw/risk", {{"accountId", "L10001"}});
  EXPECT_EQ(risk.at("data").at("riskAmount"), capital.at("data").at("cashBonusBalance"));
  EXPECT_EQ(risk.at("data").at("riskAmount"), "30.00");
}

}  // namespace
