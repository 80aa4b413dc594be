#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

namespace json = boost::json;

// A deposit's cash bonus is the back end's own figure: bonus fields a client forges are ignored.
class DepositPromotionBonusTest : public testing_sim::RestApiFixture {
 protected:
  std::string newcomer = login("81-13800000004");  // has the promotion
  json::object call(const std::string& token, const char* method, const char* path,
                    std::map<std::string, std::string> params) {
    return send(request(method, path, params, token));
  }
  static std::map<std::string, std::string> forged(std::map<std::string, std::string> params) {
    for (const char* key : {"cashBonus", "cashReward", "bonus", "cashback", "rewardId"}) params[key] = "9999";
    return params;
  }
  // Pays by a typed card and answers the credited cash bonus as the order's detail shows it.
  std::string cardDeposit(const std::string& token, const char* money) {
    const auto env = call(token, "POST", "/pay/creditcard/pay",
                          forged({{"channelId", "101"}, {"money", money}, {"cardNo", "4111111111111111"},
                                  {"firstName", "Hanako"}, {"lastName", "Sato"}, {"expiryYear", "2028"},
                                  {"expiryMonth", "5"}, {"cvv2", "123"}, {"cardIssuer", "VISA"}}));
    EXPECT_EQ(env.at("code").as_int64(), 200) << json::serialize(env);
    if (!env.at("data").is_string()) return "";
    const auto detail = call(token, "GET", "/pay/order/orderDetail", {{"orderNo", std::string(env.at("data").as_string())}});
    return std::string(detail.at("data").at("cashBonus").as_string());
  }
  json::object promotion() {
    return call(newcomer, "GET", "/activity/deposit/info", {}).at("data").as_object();
  }
};

TEST_F(DepositPromotionBonusTest, CardDepositsEarnTheTierBonusThenWhatIsLeftOfTheCap) {
  struct Case {
    const char* money;
    const char* credited;
    const char* acquired;
  };
  // The first deposit earns its tier; later ones are capped by 500 minus what was acquired.
  const Case cases[] = {{"700", "60", "60"},   {"99", "0", "60"},     {"1000", "150", "210"},
                        {"1000", "150", "360"}, {"1000", "140", "500"}, {"1000", "0", "500"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    EXPECT_EQ(cardDeposit(newcomer, c.money), c.credited);
    const auto info = promotion();
    EXPECT_FALSE(info.at("firstDeposit").as_bool()) << "the first deposit is made";
    EXPECT_EQ(info.at("limitedTimeActivityInfo").at("acquiredCashBonus").as_string(), c.acquired);
  }
}

TEST_F(DepositPromotionBonusTest, RemittanceOrdersCreditTheBackEndsFigure) {
  EXPECT_TRUE(promotion().at("firstDeposit").as_bool());
  const auto env = call(newcomer, "POST", "/pay/remittance/order",
                        forged({{"channelId", "102"}, {"orderRecharge", "500"}}));
  ASSERT_EQ(env.at("code").as_int64(), 200) << json::serialize(env);
  EXPECT_EQ(env.at("data").at("cashBonus").as_string(), "60");
  EXPECT_EQ(promotion().at("limitedTimeActivityInfo").at("acquiredCashBonus").as_string(), "60");
}

TEST_F(DepositPromotionBonusTest, UsersWithoutThePromotionAreCreditedNothing) {
  EXPECT_EQ(cardDeposit(login(), "1000"), "0") << "a funded live account has no promotion";
}

}  // namespace
