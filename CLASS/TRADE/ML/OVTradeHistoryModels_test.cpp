#include "TRADE/ML/OVTradeCapitalFLowModel.h"
#include "TRADE/ML/OVTradeClosePositionModel.h"

#include "Foundation/ModelMapping.h"

#include <gtest/gtest.h>

#include <string>

TEST(OVTradeClosePositionModel, ResultIsProfitPlusSwapWithoutCommission) {
  struct Case { const char* json; const char* result; };
  const Case cases[] = {
      {R"({"profit":-12.5,"storage":0.35,"commission":2})", "-12.15"},
      {R"({"profit":"40.10"})", "40.1"},
      {R"({"storage":"-1.5"})", "-1.5"},
      {R"({})", "0"},
      {R"({"profit":"null","storage":"2"})", "2"},
  };
  for (const auto& c : cases) {
    auto deal = foundation::modelFromJsonText<OVTradeClosePositionModel>(c.json);
    ASSERT_TRUE(deal) << c.json;
    EXPECT_EQ(deal->u_profit(), c.result) << c.json;
  }
}

TEST(OVTradeClosePositionModel, DetailAndCapitalFlowMapTheirFields) {
  const auto detail = foundation::modelFromJsonText<OVTradeClosePositionDetailModel>(
      R"({"dealId":88001,"orderId":77001,"symbol":"XAUUSD","openDirection":"SELL","volume":0.10,
          "openPrice":2320.50,"closePrice":"2310.00","closeTime":1700000000000,"closeType":"STOP_OUT",
          "closeReason":"Stop out","margin":46.41,"profit":104.9,"sl":"","priceScale":2})");
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->dealId, 88001);
  EXPECT_EQ(detail->orderId, 77001);
  EXPECT_EQ(detail->volume, "0.10");
  EXPECT_EQ(detail->openPrice, "2320.50");
  EXPECT_EQ(detail->closeTime, 1700000000000.0);
  EXPECT_EQ(detail->closeType, "STOP_OUT");
  EXPECT_EQ(detail->margin, "46.41");
  EXPECT_EQ(detail->u_profit(), "104.9");
  EXPECT_TRUE(detail->sl.empty());

  const auto flow = foundation::modelFromJsonText<OVTradeCapitalFLowModel>(
      R"({"amount":-50.00,"time":1700000000000,"type":"WITHDRAW","desc":"Withdrawal"})");
  ASSERT_TRUE(flow);
  EXPECT_EQ(flow->amount, "-50.00");
  EXPECT_EQ(flow->time, 1700000000000.0);
  EXPECT_EQ(flow->type, "WITHDRAW");
  EXPECT_EQ(flow->desc, "Withdrawal");
}
