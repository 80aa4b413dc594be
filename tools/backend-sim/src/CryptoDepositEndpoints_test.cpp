#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace json = boost::json;

class CryptoDepositEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  std::string demo = login();
  std::string other = login("81-13800000002");
  json::object call(const std::string& token, const char* method, const char* path,
                    std::map<std::string, std::string> params = {}) {
    return send(request(method, path, params, token));
  }
  static std::int64_t code(const json::object& env) { return env.at("code").as_int64(); }
};

TEST_F(CryptoDepositEndpointsTest, NetworksOrdersAndDetailsBelongToTheirUser) {
  const auto networks = call(demo, "GET", "/pay/channel/sublist", {{"channelId", "103"}}).at("data").as_array();
  ASSERT_EQ(networks.size(), 3u);
  EXPECT_TRUE(call(demo, "GET", "/pay/channel/sublist", {{"channelId", "101"}}).at("data").as_array().empty());

  EXPECT_EQ(code(call(demo, "POST", "/pay/digital/currency/order", {{"channelId", "103"}, {"orderRecharge", "100"}})), 400)
      << "the parent channel is no network";
  EXPECT_EQ(code(call(demo, "POST", "/pay/digital/currency/order", {{"channelId", "131"}, {"orderRecharge", ""}})), 400);
  const auto created = call(demo, "POST", "/pay/digital/currency/order", {{"channelId", "131"}, {"orderRecharge", "100"}});
  ASSERT_EQ(code(created), 200);
  const std::string id = std::to_string(created.at("data").at("id").as_int64());
  EXPECT_EQ(created.at("data").at("remittanceStatus").as_string(), "ORDER");

  EXPECT_EQ(code(call(demo, "GET", "/pay/digital/currency/transferDetail", {{"id", id}})), 200);
  EXPECT_EQ(code(call(other, "GET", "/pay/digital/currency/transferDetail", {{"id", id}})), 404)
      << "another user's order stays hidden";
}

}  // namespace
