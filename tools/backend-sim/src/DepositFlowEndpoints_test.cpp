#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace json = boost::json;

class DepositFlowEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  std::string token = login();
  json::object call(const char* method, const char* path, std::map<std::string, std::string> params = {}) {
    return send(request(method, path, params, token));
  }
  static std::int64_t code(const json::object& env) { return env.at("code").as_int64(); }
};

TEST_F(DepositFlowEndpointsTest, PaymentPagesAnswerOnlyForPageChannelsWithAnAmount) {
  struct Case {
    const char* channel;
    const char* money;
    std::int64_t code;
    const char* addressStart;
  };
  for (const Case& c : {Case{"104", "100", 200, "http://"}, Case{"105", "50", 200, "https://"},
                        Case{"101", "100", 400, nullptr}, Case{"104", "", 400, nullptr}}) {
    SCOPED_TRACE(std::string(c.channel) + " " + c.money);
    const auto env = call("GET", "/pay/h5/h5Page", {{"channelId", c.channel}, {"money", c.money}});
    ASSERT_EQ(code(env), c.code) << json::serialize(env);
    if (!c.addressStart) continue;
    const std::string address(env.at("data").at("openAddress").as_string());
    EXPECT_EQ(address.rfind(c.addressStart, 0), 0u) << address;
    EXPECT_NE(address.find("orderNo=H5"), std::string::npos) << address;
  }
  // Each page gets its own order number.
  const auto first = call("GET", "/pay/h5/h5Page", {{"channelId", "104"}, {"money", "100"}});
  const auto second = call("GET", "/pay/h5/h5Page", {{"channelId", "104"}, {"money", "100"}});
  EXPECT_NE(first.at("data").at("openAddress"), second.at("data").at("openAddress"));
}

TEST_F(DepositFlowEndpointsTest, RemittanceOrdersAndTheCryptoTutorial) {
  const auto order = call("POST", "/pay/remittance/order", {{"channelId", "102"}, {"orderRecharge", "300"}});
  ASSERT_EQ(code(order), 200) << json::serialize(order);
  EXPECT_GT(order.at("data").at("id").as_int64(), 0);
  EXPECT_EQ(code(call("POST", "/pay/remittance/order", {{"channelId", "104"}, {"orderRecharge", "300"}})), 400);
  EXPECT_EQ(code(call("POST", "/pay/remittance/order", {{"channelId", "102"}, {"orderRecharge", ""}})), 400);

  const auto tutorial = call("GET", "/pay/digital/currency/tutorial");
  ASSERT_EQ(code(tutorial), 200);
  EXPECT_EQ(std::string(tutorial.at("data").at("url").as_string()).rfind("http", 0), 0u);
  EXPECT_EQ(std::string(tutorial.at("data").at("videoUrl").as_string()).rfind("http", 0), 0u);
}

}  // namespace
