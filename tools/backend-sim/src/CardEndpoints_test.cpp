#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace json = boost::json;

class CardEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  std::string demo = login();
  std::string other = login("81-13800000002");
  static std::map<std::string, std::string> typed(std::string cardNo, std::string cvv2 = "123") {
    return {{"cardNo", std::move(cardNo)}, {"firstName", "Hanako"}, {"lastName", "Sato"}, {"expiryYear", "2027"},
            {"expiryMonth", "5"},         {"cvv2", std::move(cvv2)}, {"cardIssuer", "MASTER"}};
  }
  json::array cards(const std::string& token) { return call(token, "GET", "/pay/card/list").at("data").as_array(); }
};

TEST_F(CardEndpointsTest, SavedCardsAreMaskedCarryNoCodeAndBelongToTheirUser) {
  ASSERT_EQ(cards(demo).size(), 1u) << "the demo user starts with one card";
  EXPECT_TRUE(cards(other).empty());
  ASSERT_EQ(code(call(demo, "POST", "/pay/card/add", typed("5500000000000004"))), 200);
  const auto listed = cards(demo);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[1].at("cardNo").as_string(), "**** **** **** 0004");
  EXPECT_FALSE(listed[1].at("privacyInfo").as_object().contains("cvv2"));
  EXPECT_EQ(listed[1].at("privacyInfo").at("expiryMonth").as_string(), "5");

  struct Bad {
    const char* key;
    const char* value;
  };
  for (const Bad& b : {Bad{"cvv2", "12"}, Bad{"cvv2", "12345"}, Bad{"cardNo", "41x1"}, Bad{"cardIssuer", "NOPE"},
                       Bad{"expiryMonth", "13"}, Bad{"firstName", ""}}) {
    SCOPED_TRACE(std::string(b.key) + "=" + b.value);
    auto params = typed("4111111111111111");
    params[b.key] = b.value;
    EXPECT_EQ(code(call(demo, "POST", "/pay/card/add", params)), 400);
  }

  const std::string id = std::to_string(listed[1].at("id").as_int64());
  EXPECT_EQ(code(call(other, "POST", "/pay/card/remove", {{"cardId", id}})), 404) << "not someone else's card";
  EXPECT_EQ(code(call(demo, "POST", "/pay/card/remove", {{"cardId", id}})), 200);
  EXPECT_EQ(cards(demo).size(), 1u);
  EXPECT_EQ(call(demo, "GET", "/pay/card/issuerList").at("data").as_array().size(), 4u);
}

TEST_F(CardEndpointsTest, PaymentsMakeOrdersOnlyTheirOwnerCanRead) {
  const std::string saved = std::to_string(cards(demo)[0].at("id").as_int64());
  const auto bySaved = call(demo, "POST", "/pay/creditcard/pay", {{"channelId", "101"}, {"money", "100"}, {"cardId", saved}});
  ASSERT_EQ(code(bySaved), 200) << json::serialize(bySaved);
  const std::string orderNo(bySaved.at("data").as_string());
  EXPECT_EQ(code(call(other, "POST", "/pay/creditcard/pay", {{"channelId", "101"}, {"money", "100"}, {"cardId", saved}})),
            404);
  EXPECT_EQ(code(call(demo, "POST", "/pay/creditcard/pay", {{"channelId", "102"}, {"money", "100"}, {"cardId", saved}})),
            400);

  const auto detail = call(demo, "GET", "/pay/order/orderDetail", {{"orderNo", orderNo}});
  ASSERT_EQ(code(detail), 200);
  EXPECT_EQ(detail.at("data").at("orderStatus").as_string(), "WAIT");
  EXPECT_EQ(detail.at("data").at("handingFee").as_string(), "2.50");
  EXPECT_EQ(code(call(other, "GET", "/pay/order/orderDetail", {{"orderNo", orderNo}})), 404) << "a foreign order";
  EXPECT_EQ(code(call(demo, "GET", "/pay/order/orderDetail", {{"orderNo", ""}})), 404);

  // A typed card is saved only when asked.
  auto once = typed("4000000000000002");
  once["channelId"] = "101";
  once["money"] = "50";
  once["saveCard"] = "false";
  ASSERT_EQ(code(call(other, "POST", "/pay/creditcard/pay", once)), 200);
  EXPECT_TRUE(cards(other).empty());
  once["saveCard"] = "true";
  ASSERT_EQ(code(call(other, "POST", "/pay/creditcard/pay", once)), 200);
  ASSERT_EQ(cards(other).size(), 1u);
  EXPECT_EQ(cards(other)[0].at("cardNo").as_string(), "**** **** **** 0002");
}

}  // namespace
