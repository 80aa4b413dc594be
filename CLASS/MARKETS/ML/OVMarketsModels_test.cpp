#include "MARKETS/ML/OVMarketsSymbolInfoModel.h"
#include "MARKETS/ML/OVTradePendingModel.h"

#include "Foundation/ModelMapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

template <class T>
T mapped(const std::string& json) {
  auto model = foundation::modelFromJsonText<T>(json);
  EXPECT_TRUE(model) << json;
  return model.value_or(T{});
}

}  // namespace

TEST(OVMarketsSymbolInfoModel, DerivedValuesAfterMapping) {
  struct Case { const char* json; const char* limitLevelPrice; std::vector<std::string> presets; };
  const Case cases[] = {
      {R"({"limitLevel":30,"tickSize":0.00001})", "0.0003", {}},
      {R"({"limitLevel":30})", "0", {}},
      {R"({"limitLevel":0,"tickSize":"0.01"})", "0", {}},
      {R"({"limitLevel":"15","tickSize":"0.25","volumeInterval":"0.01,0.1,1"})", "3.75", {"0.01", "0.1", "1"}},
      {R"({"volumeInterval":"0.5,,2,"})", "0", {"0.5", "2"}},
  };
  for (const auto& c : cases) {
    const auto model = mapped<OVMarketsSymbolInfoModel>(c.json);
    EXPECT_EQ(model.u_limitLevelPrice, c.limitLevelPrice) << c.json;
    EXPECT_EQ(model.volumeIntervalValues(), c.presets) << c.json;
  }
}

TEST(OVMarketsSymbolInfoModel, NumberLiteralsKeepTheirDigits) {
  const auto model = mapped<OVMarketsSymbolInfoModel>(
      R"({"tickSize":0.00001,"contractSize":100000,"minVolume":0.010,"marginAskExchangeRate":1.10000,
          "leverage":"200","tradeOpen":true,"type":"VUVUZ","symbolCode":"EURUSD"})");
  EXPECT_EQ(model.tickSize, "0.00001");
  EXPECT_EQ(model.contractSize, "100000");
  EXPECT_EQ(model.minVolume, "0.010");
  EXPECT_EQ(model.marginAskExchangeRate, "1.10000");
  EXPECT_EQ(model.leverage, 200);
  EXPECT_TRUE(model.tradeOpen);
  EXPECT_EQ(model.type, "VUVUZ");
}

TEST(OVMarketsSymbolInfoModel, RatePushChangesOnlyTheProfitRates) {
  const std::string json =
      R"({"profitAskExchangeRate":"1.1","profitBidExchangeRate":"1.0","marginAskExchangeRate":"2",
          "marginBidExchangeRate":"3","limitLevel":30,"tickSize":0.00001})";
  auto model = mapped<OVMarketsSymbolInfoModel>(json);
  auto expected = mapped<OVMarketsSymbolInfoModel>(json);
  model.syncProfitRateWithAskRate("1.25", "1.24");
  expected.profitAskExchangeRate = "1.25";
  expected.profitBidExchangeRate = "1.24";
  EXPECT_EQ(foundation::modelToJson(model), foundation::modelToJson(expected));
}

TEST(OVTradePendingModel, MappingNormalisesTheCurrentPriceExactly) {
  struct Case { const char* json; const char* currentPrice; const char* limitLevelPrice; };
  const Case cases[] = {
      {R"({"currentPrice":"1.10000","limitLevel":30,"tickSize":"0.00001"})", "1.1", "0.0003"},
      {R"({"currentPrice":1.10000})", "1.1", "0"},
      {R"({"currentPrice":"0.00001234"})", "0.00001234", "0"},
      {R"({"currentPrice":"1.23456789"})", "1.23456789", "0"},
      {R"({"currentPrice":"2000.000"})", "2000", "0"},
      {R"({"currentPrice":""})", "", "0"},
      {R"({"limitLevel":0,"tickSize":"0.01"})", "", "0"},
  };
  for (const auto& c : cases) {
    const auto model = mapped<OVTradePendingModel>(c.json);
    EXPECT_EQ(model.currentPrice, c.currentPrice) << c.json;
    EXPECT_EQ(model.u_limitLevelPrice, c.limitLevelPrice) << c.json;
    EXPECT_EQ(model.u_RiseType, 0) << c.json;
  }
}

TEST(OVTradePendingModel, QuotesMoveTheTriggerSidePrice) {
  struct Tick { const char* ask; const char* bid; const char* currentPrice; int64_t riseType; };
  struct Case { const char* what; const char* json; std::vector<Tick> ticks; };
  const Case cases[] = {
      {"buy follows the ask", R"({"direction":"BUY","currentPrice":"1.1"})",
       {{"1.2", "1.0", "1.2", 1}, {"1.2", "0.9", "1.2", 1}, {"1.15", "1.3", "1.15", 2}}},
      {"sell follows the bid", R"({"direction":"SELL","currentPrice":"1.1"})",
       {{"1.5", "1.05", "1.05", 2}, {"0.9", "1.06", "1.06", 1}}},
      {"any other direction is a sell", R"({"direction":"buy","currentPrice":"1.1"})", {{"2", "1.0", "1.0", 2}}},
      {"same value written differently", R"({"direction":"BUY","currentPrice":"1.10000"})",
       {{"1.10000", "1", "1.10000", 0}}},
  };
  for (const auto& c : cases) {
    auto model = mapped<OVTradePendingModel>(c.json);
    for (const auto& tick : c.ticks) {
      model.syncAsk(tick.ask, tick.bid);
      EXPECT_EQ(model.currentPrice, tick.currentPrice) << c.what;
      EXPECT_EQ(model.u_RiseType, tick.riseType) << c.what;
    }
  }
}
