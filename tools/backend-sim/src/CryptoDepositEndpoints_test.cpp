#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace json = boost::json;

class CryptoDepositEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  std::string demo = login();
  std::string other = login("81-13800000002");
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
  const double rate = std::stod(std::string(created.at("data").at("handingFeeRate").as_string()));
  EXPECT_GT(rate, 0);
  EXPECT_DOUBLE_EQ(std::stod(std::string(created.at("data").at("handingFee").as_string())), 100 * rate / 100)
      << "the fee is the rate's share of the amount";
  EXPECT_DOUBLE_EQ(std::stod(std::string(created.at("data").at("orderMoney").as_string())), 100 + 100 * rate / 100)
      << "the payer sends amount and fee";

  EXPECT_EQ(code(call(demo, "GET", "/pay/digital/currency/transferDetail", {{"id", id}})), 200);
  EXPECT_EQ(code(call(other, "GET", "/pay/digital/currency/transferDetail", {{"id", id}})), 404)
      << "another user's order stays hidden";
}

TEST_F(CryptoDepositEndpointsTest, DeclarationMovesTheOrderToWaitAndCancelOnlyAnUnpaidOne) {
  auto create = [&] {
    return call(demo, "POST", "/pay/digital/currency/order", {{"channelId", "131"}, {"orderRecharge", "100"}}).at("data");
  };
  const auto paid = create();
  const auto unpaid = create();
  const std::string paidId = std::to_string(paid.at("id").as_int64());
  const std::string unpaidId = std::to_string(unpaid.at("id").as_int64());
  const std::string remittanceNo(paid.at("remittanceNo").as_string());
  const std::map<std::string, std::string> proof{
      {"remittanceNo", remittanceNo}, {"amount", "100"}, {"from", "TFrom1"}, {"txID", "0xabc"}};

  struct Case { const char* name; std::string token; std::map<std::string, std::string> params; std::int64_t code; };
  auto without = [&](const char* key) { auto p = proof; p[key] = ""; return p; };
  const Case declarations[] = {
      {"another user's order", other, proof, 404},
      {"no transaction id", demo, without("txID"), 400},
      {"no sending address", demo, without("from"), 400},
      {"unknown order", demo, without("remittanceNo"), 404},
      {"the owner's full declaration", demo, proof, 200},
      {"an amended one while waiting", demo, proof, 200},
  };
  for (const Case& c : declarations)
    EXPECT_EQ(code(call(c.token, "POST", "/pay/digital/currency/transferInfo", c.params)), c.code) << c.name;

  const auto detail = call(demo, "GET", "/pay/digital/currency/transferDetail", {{"id", paidId}}).at("data");
  EXPECT_EQ(detail.at("remittanceStatus").as_string(), "WAIT");
  EXPECT_EQ(detail.at("txId").as_string(), "0xabc");
  EXPECT_EQ(detail.at("remainingTime").as_int64(), 0) << "a declared order no longer counts down";
  const std::string orderNo(paid.at("orderNo").as_string());
  const auto byNumber = call(demo, "GET", "/pay/digital/currency/transferDetail", {{"orderNo", orderNo}});
  EXPECT_EQ(byNumber.at("data").at("id"), paid.at("id"));
  EXPECT_EQ(code(call(demo, "GET", "/pay/order/orderDetail", {{"orderNo", orderNo}})), 200)
      << "a declared order is a deposit record";

  const Case cancels[] = {
      {"a waiting order", demo, {{"id", paidId}}, 400},
      {"another user's order", other, {{"id", unpaidId}}, 404},
      {"the owner's unpaid order", demo, {{"id", unpaidId}}, 200},
      {"twice", demo, {{"id", unpaidId}}, 400},
  };
  for (const Case& c : cancels)
    EXPECT_EQ(code(call(c.token, "POST", "/pay/digital/currency/cancelTransfer", c.params)), c.code) << c.name;

  const auto list = call(demo, "GET", "/pay/digital/currency/transferList", {{"pageNo", "1"}, {"pageSize", "1"}}).at("data");
  ASSERT_EQ(list.at("list").as_array().size(), 1u);
  EXPECT_EQ(list.at("list").as_array()[0].at("id"), unpaid.at("id")) << "newest first";
  EXPECT_EQ(list.at("list").as_array()[0].at("remittanceStatus").as_string(), "CANCEL");
  EXPECT_TRUE(list.at("haveNext").as_bool());
  EXPECT_TRUE(call(other, "GET", "/pay/digital/currency/transferList").at("data").at("list").as_array().empty());
}

}  // namespace
