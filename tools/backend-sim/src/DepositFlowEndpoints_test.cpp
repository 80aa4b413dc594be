#include "FileEndpoints.h"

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

TEST_F(DepositFlowEndpointsTest, ARemittanceOrderWaitsOnceItsPaymentIsReportedAndStaysItsOwnersOnly) {
  const auto created = call("POST", "/pay/remittance/order", {{"channelId", "102"}, {"orderRecharge", "100"}});
  ASSERT_EQ(code(created), 200) << json::serialize(created);
  const std::string id = std::to_string(created.at("data").at("id").as_int64());
  const auto detail = call("GET", "/pay/remittance/transferDetail", {{"id", id}});
  ASSERT_EQ(code(detail), 200);
  const auto& order = detail.at("data").as_object();
  EXPECT_EQ(order.at("remittanceStatus"), "ORDER");
  EXPECT_EQ(order.at("orderMoney"), "715.00");
  EXPECT_GT(order.at("remainingTime").as_int64(), 0);
  EXPECT_EQ(order.at("receiptInfo").as_array().size(), 5u);
  const std::string remittanceNo(order.at("remittanceNo").as_string());

  // Another user neither sees nor reports it.
  const std::string other = login("81-13800000002");
  EXPECT_EQ(code(send(request("GET", "/pay/remittance/transferDetail", {{"id", id}}, other))), 404);

  struct Report { std::map<std::string, std::string> params; std::int64_t code; };
  const Report reports[] = {
      {{{"remittanceNo", remittanceNo}, {"actualMoney", "715"}, {"cardNo", "6222"}, {"name", ""},
        {"pictureVoucher", "https://x/v.png"}}, 400},
      {{{"remittanceNo", remittanceNo}, {"actualMoney", "715"}, {"cardNo", "6222"}, {"name", "Ann"}}, 400},
      {{{"remittanceNo", "RN0"}, {"actualMoney", "715"}, {"cardNo", "6222"}, {"name", "Ann"},
        {"pictureVoucher", "https://x/v.png"}}, 404},
      {{{"remittanceNo", remittanceNo}, {"actualMoney", "715"}, {"cardNo", "6222"}, {"name", "Ann"},
        {"time", "2026-12-17 09:30"}, {"pictureVoucher", "https://x/v.png"}}, 200},
  };
  for (const Report& r : reports) EXPECT_EQ(code(call("POST", "/pay/remittance/transferInfo", r.params)), r.code);
  const auto waiting = call("GET", "/pay/remittance/transferDetail", {{"id", id}}).at("data").as_object();
  EXPECT_EQ(waiting.at("remittanceStatus"), "WAIT");
  EXPECT_EQ(waiting.at("remittanceNo"), waiting.at("orderNo")) << "one number on the order and in the list";
  EXPECT_EQ(waiting.at("userName"), "Ann");
  EXPECT_EQ(waiting.at("userTime").as_int64(), 1797499800000);
  EXPECT_EQ(waiting.at("remainingTime").as_int64(), 0);
  EXPECT_EQ(code(call("POST", "/pay/remittance/cancelTransfer", {{"id", id}})), 400) << "a reported order stays";
  EXPECT_EQ(code(call("GET", "/pay/order/orderDetail", {{"orderNo", std::string(waiting.at("orderNo").as_string())}})),
            200);

  // The list pages the user's orders newest first, after the two the demo user started with.
  const auto list = call("GET", "/pay/remittance/transferList", {{"pageNo", "1"}, {"pageSize", "20"}});
  ASSERT_EQ(code(list), 200);
  const auto& rows = list.at("data").at("list").as_array();
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(std::to_string(rows.front().at("id").as_int64()), id);
  EXPECT_EQ(rows.back().at("remittanceStatus"), "SUCCESS");

  // An unpaid order can be cancelled, once.
  const auto next = call("POST", "/pay/remittance/order", {{"channelId", "102"}, {"orderRecharge", "10"}});
  const std::string nextId = std::to_string(next.at("data").at("id").as_int64());
  EXPECT_EQ(code(call("POST", "/pay/remittance/cancelTransfer", {{"id", nextId}})), 200);
  EXPECT_EQ(code(call("POST", "/pay/remittance/cancelTransfer", {{"id", nextId}})), 400);
}

// A credited transfer carries the receipt its payer uploaded, and the receipt's address serves it.
TEST_F(DepositFlowEndpointsTest, ACreditedRemittanceShowsItsUploadedReceipt) {
  const auto detail = call("GET", "/pay/remittance/transferDetail", {{"id", "6001"}});
  ASSERT_EQ(code(detail), 200) << json::serialize(detail);
  EXPECT_EQ(detail.at("data").at("remittanceStatus"), "SUCCESS");
  const std::string voucher(detail.at("data").at("pictureVoucher").as_string());
  ASSERT_FALSE(voucher.empty());
  const auto served = sim::serveFile("GET", voucher.substr(voucher.find("/files/")));
  ASSERT_TRUE(served) << voucher;
  EXPECT_EQ(served->contentType, "image/png");
}

}  // namespace
