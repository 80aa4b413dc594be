#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace json = boost::json;

class FundsRecordEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  std::string demo = login();
  std::string other = login("81-13800000002");
  json::object records(const std::string& token, const char* pageNo) {
    return send(request("GET", "/pay/order/orderList", {{"pageNo", pageNo}, {"pageSize", "20"}}, token))
        .at("data")
        .as_object();
  }
  static std::vector<std::string> numbers(const json::object& page) {
    std::vector<std::string> out;
    for (const auto& r : page.at("list").as_array()) out.emplace_back(r.at("orderNo").as_string());
    return out;
  }
};

TEST_F(FundsRecordEndpointsTest, PagesTheUsersOwnOrdersNewestFirst) {
  const json::object first = records(demo, "1"), second = records(demo, "2");
  ASSERT_EQ(first.at("list").as_array().size(), 20u);
  EXPECT_TRUE(first.at("haveNext").as_bool());
  EXPECT_EQ(second.at("list").as_array().size(), 4u);
  EXPECT_FALSE(second.at("haveNext").as_bool());
  const auto& head = first.at("list").as_array()[0].as_object();
  EXPECT_EQ(head.at("orderNo").as_string(), "CD5001");
  EXPECT_EQ(head.at("channelName").as_string(), "Visa / Mastercard (HKD)");
  EXPECT_EQ(head.at("orderStatus").as_string(), "SUCCESS");
  EXPECT_EQ(head.at("orderStatusName").as_string(), "Successful");
  EXPECT_EQ(head.at("orderMoney").as_string(), "100");
  double last = 1e300;
  for (const auto& page : {first, second})
    for (const auto& r : page.at("list").as_array()) {
      const double time = double(r.at("orderTime").as_int64());
      EXPECT_LE(time, last);
      last = time;
    }
  EXPECT_TRUE(records(other, "1").at("list").as_array().empty()) << "another user has no records of the demo user";
}

TEST_F(FundsRecordEndpointsTest, ANewCryptoOrderHeadsTheRecordsAndItsDetailIsFound) {
  nowMs += 1000;
  const json::object order = send(request("POST", "/pay/digital/currency/order",
                                          {{"channelId", "131"}, {"orderRecharge", "100"}}, demo));
  ASSERT_EQ(order.at("code").as_int64(), 200);
  const std::string orderNo(order.at("data").at("orderNo").as_string());
  const auto head = records(demo, "1").at("list").as_array()[0].as_object();
  EXPECT_EQ(head.at("orderNo").as_string(), orderNo);
  EXPECT_EQ(head.at("channelName").as_string(), "USDT");
  EXPECT_EQ(head.at("orderStatus").as_string(), "ORDER");
  const json::object detail = send(request("GET", "/pay/order/orderDetail", {{"orderNo", orderNo}}, demo));
  ASSERT_EQ(detail.at("code").as_int64(), 200);
  EXPECT_EQ(detail.at("data").at("orderRecharge").as_string(), "100");
  EXPECT_NE(send(request("GET", "/pay/order/orderDetail", {{"orderNo", orderNo}}, other)).at("code").as_int64(), 200);
}

}  // namespace
