// The symbol detail payloads as the server sends them: abbreviated turnover and volume, the
// positions' profit and the row count, the rise/fall windows' bounds, and the time-share answer.
#include "MARKETS/ML/OVMarketsSymbolDetailNewModel.h"

#include "MARKETS/ML/OVMarketsTimeModel.h"

#include <gtest/gtest.h>

namespace {

TEST(OVMarketsSymbolDetailModelTest, AmountsAreAbbreviatedAboveAThousand) {
  const std::pair<const char*, const char*> cases[] = {
      {"999.5", "999.5"},     {"1000", "1.00K"},      {"1234567", "1.23M"}, {"1000000", "1.00M"},
      {"2500000000", "2.50B"}, {"-5000", "-5000"},    {"", ""}};
  for (const auto& [amount, shown] : cases) {
    SCOPED_TRACE(amount);
    auto day = foundation::modelFromJsonText<OVMarketsSymbolDetailModel>(std::string(R"({"amount":")") + amount + "\"}");
    ASSERT_TRUE(day);
    EXPECT_EQ(day->u_amount(), shown);
  }
  auto number = foundation::modelFromJsonText<OVMarketsSymbolDetailModel>(R"({"amount":1234567,"volume":2500})");
  ASSERT_TRUE(number);
  EXPECT_EQ(number->u_amount(), "1.23M");
  EXPECT_TRUE(number->u_share());
  EXPECT_EQ(number->u_volume(), "2.50K");

  auto forex = foundation::modelFromJsonText<OVMarketsSymbolDetailModel>(R"({"amount":"12","h":"1.1"})");
  EXPECT_FALSE(forex->u_share());
  EXPECT_EQ(forex->u_volume(), "");
}

TEST(OVMarketsSymbolDetailNewModelTest, ThePayloadMapsItsPartsAndSumsThePositions) {
  auto detail = foundation::modelFromJsonText<OVMarketsSymbolDetailNewModel>(R"({
    "symbolCode":"EURUSD","priceDiff":"5",
    "priceRiseFallList":[{"maxPrice":"1.1000","minPrice":"","openPrice":"1.09","volatility":"0.0123"},{},{}],
    "symbolPriceList":[{"description":"Euro"}],
    "symbolTradeDetailsDTO":{"c":"1.0850","h":"1.0900","l":"1.0800","amount":"2500000000"},
    "symbolTradeInfoDTO":{"priceScale":5,"tickSize":"0.00001"}})");
  ASSERT_TRUE(detail);
  ASSERT_EQ(detail->u_priceRiseFallList.size(), 3u);
  EXPECT_EQ(detail->u_priceRiseFallList[0]->maxPrice, "1.1");
  EXPECT_EQ(detail->u_priceRiseFallList[0]->minPrice, "") << "a missing low stays missing until a price sets it";
  ASSERT_TRUE(detail->symbolTradeDetailsDTO);
  EXPECT_EQ(detail->symbolTradeDetailsDTO->u_amount(), "2.50B");
  ASSERT_TRUE(detail->symbolTradeInfoDTO);
  EXPECT_EQ(detail->symbolTradeInfoDTO->priceScale, 5);
  EXPECT_EQ(detail->u_profit(), "0");
  EXPECT_EQ(detail->u_data_count(), 0);

  auto holdings = foundation::modelFromJsonText<OVMarketsSymbolHoldPendingModel>(R"({
    "holding":[{"symbol":"EURUSD","profit":"12.5"},{"symbol":"EURUSD","profit":-2.25}],
    "pending":[{"symbol":"EURUSD"},{"symbol":"EURUSD"},{"symbol":"EURUSD"}]})");
  ASSERT_TRUE(holdings);
  ASSERT_EQ(holdings->holding.size(), 2u);
  detail->u_tradingHoldPositionList = holdings->u_tradingHoldPositionList;
  detail->u_tradingPendingList = holdings->u_tradingPendingList;
  EXPECT_EQ(detail->u_profit(), "10.25");
  EXPECT_EQ(detail->u_data_count(), 5);

  detail->setPriceRiseFallList({boost::json::object{{"maxPrice", "2"}}});
  ASSERT_EQ(detail->u_priceRiseFallList.size(), 1u);
  EXPECT_EQ(detail->u_priceRiseFallList[0]->maxPrice, "2");
}

TEST(OVMarketsSymbolPriceUpDownModelTest, ACurrentPriceBeyondABoundMovesIt) {
  OVMarketsSymbolPriceUpDownModel window;
  window.setMaxPrice("");
  EXPECT_EQ(window.maxPrice, "0");
  window.setMaxPrice("1.1000");
  window.setMinPrice("1.0900");
  window.setCurrentPrice("1.1012");
  EXPECT_EQ(window.maxPrice, "1.1012");
  EXPECT_EQ(window.minPrice, "1.09");
  window.setCurrentPrice("1.0950");
  EXPECT_EQ(window.maxPrice, "1.1012");
  EXPECT_EQ(window.minPrice, "1.09");
  window.setCurrentPrice("1.0800");
  EXPECT_EQ(window.minPrice, "1.0800");
}

TEST(OVMarketsTimeModelTest, TheTimeShareAnswerCarriesPointsAndSlots) {
  auto model = foundation::modelFromJsonText<OVMarketsTimeModel>(
      R"({"minute1Count":1440,"selectKlineCacheSubList":[{"c":"1.10","t":1704067200000},{"c":1.2,"t":1704067260000}]})");
  ASSERT_TRUE(model);
  EXPECT_EQ(model->minute1Count, 1440);
  ASSERT_EQ(model->selectKlineCacheSubList.size(), 2u);
  EXPECT_EQ(model->selectKlineCacheSubList[1]->time, 1704067260000);
  EXPECT_EQ(model->selectKlineCacheSubList[1]->price, "1.2");
}

}  // namespace
