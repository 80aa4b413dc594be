#include "TRADE/ML/OVTradePositionModel.h"

#include "Foundation/ModelMapping.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

template <class T = OVTradePositionModel>
T mapped(const std::string& json) {
  auto model = foundation::modelFromJsonText<T>(json);
  EXPECT_TRUE(model) << json;
  return model.value_or(T{});
}

// One lot of 100000 units opened at 1.10000, commission 3 and swap -1.5, priced at the open.
OVTradePositionModel position(const char* direction, const char* askRate, const char* bidRate) {
  return mapped(std::string(R"({"orderId":7,"symbol":"EURUSD","direction":")") + direction +
                R"(","openPrice":"1.10000","currentPrice":"1.10000","volume":"1","contractSize":"100000",
                    "commission":"3","storage":"-1.5","profit":"-4.5","profitAskExchangeRate":")" + askRate +
                R"(","profitBidExchangeRate":")" + bidRate + R"("})");
}

}  // namespace

TEST(OVTradePositionModel, ProfitFollowsTheClosingPriceWithTheRateOfItsSign) {
  struct Case {
    const char* direction; const char* ask; const char* bid; const char* askRate; const char* bidRate;
    const char* change; int64_t sign; const char* rate; const char* beforeSwap; const char* profit;
  };
  const Case cases[] = {
      {"BUY", "1.10120", "1.10100", "1.1", "1", "0.001", 1, "0.09%", "97", "95.5"},
      {"BUY", "1.09920", "1.09900", "1.1", "1", "-0.001", -1, "-0.09%", "-113", "-114.5"},
      // A sell gains when the ask falls; the gain takes the bid-side rate.
      {"SELL", "1.09900", "1.09880", "2", "1", "-0.001", -1, "-0.09%", "97", "95.5"},
      {"SELL", "1.10100", "1.10080", "2", "1", "0.001", 1, "0.09%", "-203", "-204.5"},
      // Without the rate its sign needs, the server's profit stands.
      {"BUY", "1.10120", "1.10100", "1.1", "", "0.001", 1, "0.09%", "", "-4.5"},
      {"BUY", "1.09920", "1.09900", "", "1", "-0.001", -1, "-0.09%", "-3", "-4.5"},
  };
  for (const bool fromRecord : {false, true}) {
    for (const auto& c : cases) {
      auto model = position(c.direction, c.askRate, c.bidRate);
      OVLatestMarketModel quote;
      quote.a = c.ask;
      quote.b = c.bid;
      if (fromRecord) model.syncAsk(quote);
      else model.syncAsk(c.ask, c.bid);
      SCOPED_TRACE(std::string(fromRecord ? "record " : "texts ") + c.direction + " " + c.ask + "/" + c.bid +
                   " rates " + c.askRate + "/" + c.bidRate);
      EXPECT_EQ(model.u_priceChange.text(), c.change);
      EXPECT_EQ(model.u_priceCompareResult, c.sign);
      EXPECT_EQ(model.u_priceChangeRate.text(), c.rate);
      EXPECT_EQ(model.u_profitWithOutStorage.text(), c.beforeSwap);
      EXPECT_EQ(model.profit.text(), c.profit);
      EXPECT_EQ(model.profitValue().plainText(), c.profit[0] ? c.profit : "0");
    }
  }
}

// The profit is the change times lots, contract size and rate multiplied in that order, also where
// the products outgrow 38 digits and round, and after each of the three changes.
TEST(OVTradePositionModel, ProfitIsTheOrderedProductAlsoWhereItRounds) {
  struct Case { const char* lots; const char* size; const char* rate; const char* bid; };
  const Case cases[] = {
      {"0.1", "100000", "1", "1.10002"},
      {"0.1234567890123456789", "100000.00000000000000001", "1.23456789012345678901", "1.1000212345"},
      {"3", "2e40", "0.7", "1.5"},          // an exponent beyond the shortcut's range
      {"3", "100000", "1e-40", "1.00001"},  // and one below it
      {"99999999999999999999", "99999999999999999999", "7", "1.3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lots) + " x " + c.size + " x " + c.rate + " at " + c.bid);
    auto model = mapped(R"({"orderId":1,"symbol":"X","direction":"BUY","openPrice":"1","currentPrice":"1",
                            "volume":"1","contractSize":"1","commission":"0","storage":"0",
                            "profitAskExchangeRate":"1","profitBidExchangeRate":"1"})");
    model.syncAsk("9", c.bid);
    model.volume = c.lots;
    model.calcute();
    model.contractSize = c.size;
    model.calcute();
    model.syncProfitRateWithAskRate("1", c.rate);
    const std::string expected =
        OVMarketsUtil::profitWithPriceChange(model.u_priceChange.text(), c.lots, c.size, c.rate);
    EXPECT_EQ(model.u_profitWithOutStorage.text(), expected);
    EXPECT_EQ(model.profit.text(), expected);
  }
}

TEST(OVTradePositionModel, ChangeRateReadsAsItsFourPlaceTextInSinglePrecision) {
  // From the opening price 1, the closing price 1 + k/10000 changes it by k ten-thousandths: the
  // rate is that text read as a float, times 100, with two decimals (small and large k, both
  // signs, and beyond what a float holds exactly).
  std::vector<int64_t> ks{0, 1, -1, 5, -5, 12, 49, 50, 51, 99, 100, 125, 1005, -1005, 33333, -33333, 99995,
                          16777215, 16777216, 16777217, 16777219, 123456789, -9999};
  for (int64_t k = -20000; k <= 20000; k += 37) ks.push_back(k);
  auto model = position("BUY", "1", "1");
  model.openPrice = "1";
  for (const int64_t k : ks) {
    const int64_t whole = 10000 + k;
    char closing[32], ratio[32], expected[32];
    std::snprintf(closing, sizeof closing, "%s%lld.%04lld", whole < 0 ? "-" : "", std::llabs(whole) / 10000,
                  std::llabs(whole) % 10000);
    std::snprintf(ratio, sizeof ratio, "%s%lld.%04lld", k < 0 ? "-" : "", std::llabs(k) / 10000, std::llabs(k) % 10000);
    std::snprintf(expected, sizeof expected, "%.2f%%", static_cast<double>(std::strtof(ratio, nullptr) * 100.0f));
    model.syncAsk("9", closing);
    EXPECT_EQ(model.u_priceChangeRate.text(), expected) << "k " << k;
  }
}

TEST(OVTradePositionModel, OnlyTheClosingSideOfAQuoteMovesThePosition) {
  struct Case { const char* direction; const char* first[2]; const char* otherSideOnly[2]; const char* moved[2]; };
  const Case cases[] = {
      {"BUY", {"1.10120", "1.10100"}, {"1.10500", "1.10100"}, {"1.10500", "1.10200"}},
      {"SELL", {"1.09900", "1.05000"}, {"1.09900", "1.06000"}, {"1.09800", "1.06000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    auto model = position(c.direction, "1", "1");
    model.syncAsk(c.first[0], c.first[1]);
    EXPECT_EQ(model.profit.text(), "95.5");
    // A rate changed behind the model's back shows whether a quote recomputed it.
    model.profitBidExchangeRate = "2";
    model.syncAsk(c.otherSideOnly[0], c.otherSideOnly[1]);
    EXPECT_EQ(model.profit.text(), "95.5");
    model.syncAsk(c.moved[0], c.moved[1]);
    EXPECT_EQ(model.profit.text(), "395.5");
  }
}

TEST(OVTradePositionModel, RatePushRecomputesWithTheNewRates) {
  auto model = position("BUY", "", "");
  model.syncAsk("1.10120", "1.10100");
  EXPECT_EQ(model.profit.text(), "-4.5");
  model.syncProfitRateWithAskRate("0.7", "0.5");
  EXPECT_EQ(model.profitAskExchangeRate, "0.7");
  EXPECT_EQ(model.u_profitWithOutStorage.text(), "47");
  EXPECT_EQ(model.profit.text(), "45.5");
}

TEST(OVTradePositionModel, NearAStopFromHalfWayOn) {
  struct Case { const char* current; const char* tp; const char* sl; bool near; };
  const Case cases[] = {
      {"1.10090", "1.10200", "", false},
      {"1.10100", "1.10200", "", false},  // exactly half way is not yet nearer
      {"1.10110", "1.10200", "", true},
      {"1.10200", "1.10200", "", true},
      {"1.10350", "1.10200", "", true},
      {"1.09950", "", "1.09800", false},
      {"1.09890", "", "1.09800", true},
      {"1.09700", "", "1.09800", true},
      {"1.10110", "1.10200", "1.09800", true},
      {"1.09890", "1.10200", "1.09800", true},
      {"1.10050", "1.10200", "1.09800", false},
      {"1.20000", "", "", false},
  };
  for (const auto& c : cases) {
    auto model = mapped(std::string(R"({"direction":"BUY","openPrice":"1.10000","currentPrice":")") + c.current +
                        R"(","tp":")" + c.tp + R"(","sl":")" + c.sl + R"("})");
    EXPECT_EQ(model.isExceedSLTP(), c.near) << c.current << " tp " << c.tp << " sl " << c.sl;
  }
}

TEST(OVTradePositionModel, DecodingKeepsPriceDigitsAndStripsOnlyTrailingZeros) {
  struct Case { const char* json; const char* open; const char* current; const char* profit; };
  const Case cases[] = {
      {R"({"openPrice":1.085120000,"currentPrice":"1.08512","profit":"12.50"})", "1.08512", "1.08512", "12.5"},
      {R"({"openPrice":"1.1234567","currentPrice":1.1234567,"profit":0})", "1.1234567", "1.1234567", "0"},
      {R"({"openPrice":0.00001234,"currentPrice":"0.00001240","profit":-3.10})", "0.00001234", "0.0000124", "-3.1"},
      {R"({"openPrice":"2000.000","currentPrice":2000})", "2000", "2000", "0"},
      {R"({})", "0", "0", "0"},
      {R"({"openPrice":"abc","profit":"null"})", "0", "0", "0"},
  };
  for (const auto& c : cases) {
    const auto model = mapped(c.json);
    EXPECT_EQ(model.openPrice, c.open) << c.json;
    EXPECT_EQ(model.currentPrice, c.current) << c.json;
    EXPECT_EQ(model.profit.text(), c.profit) << c.json;
  }
}

TEST(OVTradePositionModel, DecodingKeepsOtherNumberLiteralsAsWritten) {
  const auto model = mapped<OVTradePositionDetailModel>(
      R"({"orderId":9007199254740993,"volume":1.00,"sl":1.09500,"tp":1.10500,"commission":3.50,"storage":-0.10,
          "tickSize":0.00001,"limitLevel":30,"openPrice":"1.10000","currentPrice":"1.10010","direction":"SELL",
          "margin":220.00,"openReason":"copy","openTime":1700000000000.5})");
  EXPECT_EQ(model.orderId, 9007199254740993);
  EXPECT_EQ(model.volume, "1.00");
  EXPECT_EQ(model.sl, "1.09500");
  EXPECT_EQ(model.tp, "1.10500");
  EXPECT_EQ(model.commission, "3.50");
  EXPECT_EQ(model.storage, "-0.10");
  EXPECT_EQ(model.u_limitLevelPrice, "0.0003");
  EXPECT_EQ(model.u_priceChange.text(), "0.0001");
  EXPECT_EQ(model.u_priceChangeRate.text(), "0.01%");
  EXPECT_EQ(model.margin, "220.00");
  EXPECT_EQ(model.openReason, "copy");
  EXPECT_EQ(model.openTime, 1700000000000.5);
}

TEST(OVTradePositionModel, SyncPositionTakesLiveValuesOfTheSameOrderOnly) {
  auto fresh = position("BUY", "1.1", "1");
  fresh.syncAsk("1.10120", "1.10100");

  auto mine = position("BUY", "", "");
  mine.volume = "0.5";
  mine.syncPosition(fresh);
  EXPECT_EQ(mine.currentPrice, "1.10100");
  EXPECT_EQ(mine.profit.text(), "95.5");
  EXPECT_EQ(mine.profitBidExchangeRate, "1");
  EXPECT_EQ(mine.u_priceChangeRate.text(), fresh.u_priceChangeRate.text());
  EXPECT_EQ(mine.volume, "0.5");

  auto other = position("BUY", "", "");
  other.orderId = 8;
  other.syncPosition(fresh);
  EXPECT_EQ(other.currentPrice, "1.1");
  EXPECT_EQ(other.profit.text(), "-4.5");
}
