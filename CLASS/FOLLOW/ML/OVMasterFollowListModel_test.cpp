// The published order's valuation: which price closes it, when a push recomputes, which rate
// converts, and the texts its normalisation writes.
#include "FOLLOW/ML/OVMasterFollowListModel.h"

#include <gtest/gtest.h>

#include <string>

namespace masterfollowlistmodel {

// A EURUSD order: 0.5 lots still open of 2 opened, 100000 units, commission 3, swap -1, opened at
// 1.10000, quoted bid 1.10100 / ask 1.10120. A gain converts at 1, a loss at 2.
std::string order(const std::string& fields) {
  return R"({"followOrderId":"FO1","symbol":"EURUSD","openPrice":"1.10000","surplusVolume":"0.5",)"
         R"("openVolume":"2","contractSize":"100000","commission":"3","storage":"-1","profit":"12.500",)"
         R"("bidPrice":"1.10100","askPrice":"1.10120","bidExchangeRate":"1","askExchangeRate":"2",)" +
         fields + "}";
}

OVMasterFollowListModel decode(const std::string& json) {
  auto model = foundation::modelFromJsonText<OVMasterFollowListModel>(json);
  EXPECT_TRUE(model) << json;
  return model ? *model : OVMasterFollowListModel{};
}

TEST(OVMasterFollowListModel, DecodingValuesEachSideAtItsClosingPriceAndRate) {
  struct Case {
    const char* name;
    std::string fields;
    const char* currentPrice;
    const char* priceChange;
    const char* profit;
  };
  const Case cases[] = {
      {"buy closes at the bid, a gain at the bid rate", R"("direction":"BUY")", "1.101", "0.001", "46"},
      {"sell closes at the ask, a loss at the ask rate", R"("direction":"SELL")", "1.1012", "0.0012", "-124"},
      {"no move: minus commission plus swap", R"("direction":"BUY","bidPrice":"1.1")", "1.1", "0", "-4"},
      {"closed completely: the opened lots", R"("direction":"BUY","alreadyCloseAll":true)", "1.101", "0.001", "196"},
      {"no ask rate: the server's profit, normalised", R"("direction":"BUY","askExchangeRate":"")", "1.101", "0.001",
       "12.5"},
      {"a gain with only the ask rate keeps the server's profit", R"("direction":"BUY","bidExchangeRate":"")", "1.101",
       "0.001", "12.5"},
      {"a loss with only the ask rate is valued", R"("direction":"SELL","bidExchangeRate":"")", "1.1012", "0.0012",
       "-124"},
      {"open price 0 still values", R"("direction":"BUY","openPrice":"0","bidPrice":"0.0001")", "0.0001", "0.0001",
       "1"},
  };
  for (const Case& c : cases) {
    const auto m = decode(order(c.fields));
    EXPECT_EQ(m.currentPrice, c.currentPrice) << c.name;
    EXPECT_EQ(m.u_priceChange, c.priceChange) << c.name;
    EXPECT_EQ(m.profit, c.profit) << c.name;
  }
}

TEST(OVMasterFollowListModel, NormalisationAndDerivedTexts) {
  struct Case {
    const char* name;
    std::string fields;
    const char* openPrice;
    const char* changeRate;
    const char* profitPercent;
  };
  const Case cases[] = {
      {"trailing zeros drop", R"("direction":"BUY","openPrice":"1.10")", "1.1", "0.09%", "0"},
      {"seven decimals round to six", R"("direction":"BUY","openPrice":"1.1000004","profitPercent":"12.50")",
       "1.1", "0.09%", "12.5"},
      {"a fall of 0.35 percent", R"("direction":"BUY","openPrice":"1","bidPrice":"0.9965")", "1", "-0.35%", "0"},
      {"no rate against an open price of 0", R"("direction":"BUY","openPrice":"0")", "0", "", "0"},
      {"an absent open price reads 0", R"("direction":"SELL","openPrice":null)", "0", "", "0"},
  };
  for (const Case& c : cases) {
    const auto m = decode(order(c.fields));
    EXPECT_EQ(m.openPrice, c.openPrice) << c.name;
    EXPECT_EQ(m.u_priceChangeRate, c.changeRate) << c.name;
    EXPECT_EQ(m.profitPercent, c.profitPercent) << c.name;
  }
  EXPECT_EQ(decode(order(R"("direction":"BUY","limitLevel":10,"tickSize":"0.00001")")).u_limitLevelPrice, "0.0001");
}

TEST(OVMasterFollowListModel, QuotePushesRecomputeOnlyOnAMoveAndRatePushesAlways) {
  auto buy = decode(order(R"("direction":"BUY")"));
  buy.profit = "untouched";
  buy.syncAsk("9.9", "1.101");  // the bid did not move; the ask does not close a buy
  EXPECT_EQ(buy.profit, "untouched");
  buy.syncProfitRateWithAskRate("2", "1");  // the same rates still recompute
  EXPECT_EQ(buy.profit, "46");
  buy.syncAsk("9.9", "1.102");
  EXPECT_EQ(buy.currentPrice, "1.102");
  EXPECT_EQ(buy.profit, "96");
  buy.syncProfitRateWithAskRate("2", "1.5");
  EXPECT_EQ(buy.bidExchangeRate, "1.5");
  EXPECT_EQ(buy.profit, "146");

  auto sell = decode(order(R"("direction":"SELL")"));
  sell.syncAsk("1.0999", "0.1");  // the ask closes a sell: now a gain of 0.0001, at the bid rate
  EXPECT_EQ(sell.currentPrice, "1.0999");
  EXPECT_EQ(sell.u_priceChange, "-0.0001");
  EXPECT_EQ(sell.u_priceCompareResult, -1);
  EXPECT_EQ(sell.profit, "1");
}

TEST(OVMasterFollowListModel, VolumeFollowsTheCloseAndAnAnswersVolumeIsIgnored) {
  auto open = decode(order(R"("direction":"BUY","volume":"9")"));
  EXPECT_EQ(open.volume(), "0.5");
  EXPECT_TRUE(open.isBuy());
  open.alreadyCloseAll = true;
  EXPECT_EQ(open.volume(), "2");
}

}  // namespace masterfollowlistmodel
