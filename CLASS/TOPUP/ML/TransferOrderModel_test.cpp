// The manual deposit order as the server's JSON maps onto it: id keys, status words, derived
// amounts and archiving.
#include "TOPUP/ML/OVApplicationUSDTRemitModel.h"

#include "Foundation/ModelMapping.h"

#include <gtest/gtest.h>

namespace {

OVApplicationUSDTRemitModel mapOrder(const char* json) {
  auto model = foundation::modelFromJsonText<OVApplicationUSDTRemitModel>(json);
  EXPECT_TRUE(model) << json;
  return model ? *model : OVApplicationUSDTRemitModel{};
}

}  // namespace

TEST(OVApplicationBaseTransferModel, IdFieldWinsOverId) {
  struct Case { const char* json; int64_t idField; };
  for (const Case& c : {Case{R"({"idField":5,"id":9})", 5}, Case{R"({"id":9})", 9}, Case{R"({"id":"12"})", 12},
                        Case{R"({"orderNo":"x"})", 0}}) {
    EXPECT_EQ(mapOrder(c.json).idField, c.idField) << c.json;
  }
}

TEST(OVApplicationBaseTransferModel, StatusWordsBecomeNumbersOnce) {
  struct Case { const char* json; int64_t status; };
  const Case cases[] = {
      {R"({"remittanceStatus":"ORDER"})", 1},       {R"({"remittanceStatus":"WAIT"})", 2},
      {R"({"remittanceStatus":"VERIFY_PASS"})", 3}, {R"({"remittanceStatus":"SUCCESS"})", 4},
      {R"({"remittanceStatus":"TIMEOUT"})", 5},     {R"({"remittanceStatus":"FAIL"})", 6},
      {R"({"remittanceStatus":"CANCEL"})", 7},      {R"({"remittanceStatus":"REFUNDED"})", 8},
      {R"({"remittanceStatus":"PROCESSING"})", 9},  {R"({"remittanceStatus":""})", 1},
      {R"({})", 1},                                 {R"({"remittanceStatus":"success"})", 0},
      {R"({"remittanceStatus":"LOST"})", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(mapOrder(c.json).u_remitStatus, c.status) << c.json;

  auto order = mapOrder(R"({"remittanceStatus":"ORDER","orderMoney":"700","actualMoney":"690"})");
  order.remittanceStatus = "SUCCESS";
  EXPECT_EQ(order.u_remitStatus, 1);
  EXPECT_EQ(order.u_orderMoney(), "700");
}

TEST(OVApplicationBaseTransferModel, DerivedAmountsFollowTheStatus) {
  struct Case { const char* json; const char* money; const char* recharge; };
  const Case cases[] = {
      {R"({"remittanceStatus":"SUCCESS","orderMoney":"700","actualMoney":"690","orderRecharge":"100","actualRecharge":"98"})",
       "690", "98"},
      // A succeeded order whose actual amounts are missing keeps showing the ordered ones.
      {R"({"remittanceStatus":"SUCCESS","orderMoney":"700","orderRecharge":"100"})", "700", "100"},
      {R"({"remittanceStatus":"WAIT","orderMoney":"700","actualMoney":"690","orderRecharge":"100","actualRecharge":"98"})",
       "700", "100"},
  };
  for (const Case& c : cases) {
    const auto order = mapOrder(c.json);
    EXPECT_EQ(order.u_orderMoney(), c.money) << c.json;
    EXPECT_EQ(order.u_orderRecharge(), c.recharge) << c.json;
  }
}

TEST(OVApplicationBaseTransferModel, ArchiveKeepsEveryFieldAndTheStatusNumber) {
  auto order = mapOrder(R"({"id":3,"orderNo":"D1","remittanceStatus":"WAIT","receiveAddress":"T9","remainingTime":5000,
                            "receiptInfo":[{"fieldName":"Bank","fieldValue":"X"}]})");
  order.remittanceStatus = "SUCCESS";
  const auto bytes = OVApplicationBaseModel::encodeWithCoder(order);
  const auto back = OVApplicationBaseModel::initWithCoder<OVApplicationUSDTRemitModel>(bytes);
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(back.object->idField, 3);
  EXPECT_EQ(back.object->orderNo, "D1");
  EXPECT_EQ(back.object->receiveAddress, "T9");
  EXPECT_EQ(back.object->remainingTime, 5000);
  EXPECT_EQ(back.object->u_remitStatus, 2);
  EXPECT_TRUE(back.object->receiptInfo.is_array());
}
