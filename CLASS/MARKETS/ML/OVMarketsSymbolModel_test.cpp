#include "MARKETS/ML/OVMarketsSymbolModel.h"

#include "Foundation/ModelArchive.h"
#include "Foundation/ModelMapping.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "support/ScopedDefaultTimeZone.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

OVMarketsSymbolModel mappedSymbol(const std::string& json) {
  auto model = foundation::modelFromJsonText<OVMarketsSymbolModel>(json);
  EXPECT_TRUE(model) << json;
  return model.value_or(OVMarketsSymbolModel{});
}

}  // namespace

TEST(OVMarketsSymbolModel, TicksMoveTheDayRangeByTheBidAndEachSideItsOwnRiseType) {
  struct Tick {
    const char* ask; const char* bid;
    const char* high; const char* low; int64_t askRise; int64_t bidRise;
  };
  const Tick ticks[] = {
      {"1.1002", "1.1000", "1.1000", "1.1000", 0, 0},   // first tick: no range yet, no previous prices
      {"1.1003", "1.0999", "1.1000", "1.0999", 1, 2},   // ask up, bid down
      {"1.1003", "1.1001", "1.1001", "1.0999", 1, 1},   // unchanged ask keeps its rise type
      {"1.10030", "1.10010", "1.1001", "1.0999", 1, 1},  // equal values written longer change nothing
      {"1.1002", "1.1000", "1.1001", "1.0999", 2, 2},   // bid inside the range leaves it
      {"", "1.0990", "1.1001", "1.0990", 0, 2},         // an empty side has no direction
      {"1.1000", "1.0991", "1.1001", "1.0990", 0, 1},   // ...nor has the tick after it
      {"1.1001", "", "1.1001", "1.0990", 1, 0},         // an empty bid is no new low
      {"1.1001", "null", "1.1001", "1.0990", 1, 0},     // nor is a missing one
      {"1.1001", "abc", "1.1001", "1.0990", 1, 0},      // a non-number compares as 0, like the missing one
  };
  // The same ticks as texts and as quote records, one record reused as the feed would not.
  for (const bool fromRecord : {false, true}) {
    SCOPED_TRACE(fromRecord ? "from the quote record" : "from texts");
    OVMarketsSymbolModel model;
    model.symbolCode = "EURUSD";
    OVLatestMarketModel quote;
    for (const auto& t : ticks) {
      if (fromRecord) {
        quote.a = t.ask;
        quote.b = t.bid;
        model.syncAsk(quote);
      } else {
        model.syncAsk(t.ask, t.bid);
      }
      SCOPED_TRACE(std::string(t.ask) + " / " + t.bid);
      EXPECT_EQ(model.ask.text(), t.ask);
      EXPECT_EQ(model.bid.text(), t.bid);
      EXPECT_EQ(model.u_max.text(), t.high);
      EXPECT_EQ(model.u_min.text(), t.low);
      EXPECT_EQ(model.askRiseType, t.askRise);
      EXPECT_EQ(model.bidRiseType, t.bidRise);
    }
  }
}

TEST(OVMarketsSymbolModel, PricesSetBetweenTicksAreComparedAsSet) {
  OVMarketsSymbolModel model;
  model.syncAsk("1.2", "1.1");
  // A screen may replace the stored prices (a REST refresh) between two pushes.
  model.ask = "1.5";
  model.bid = "1.0";
  model.u_max = "1.05";
  model.u_min = "1.0";
  model.syncAsk("1.3", "1.08");
  EXPECT_EQ(model.askRiseType, 2);
  EXPECT_EQ(model.bidRiseType, 1);
  EXPECT_EQ(model.u_max.text(), "1.08");
  EXPECT_EQ(model.u_min.text(), "1.0");

  OVMarketsSymbolModel copy = model;
  copy.syncAsk("1.3", "1.07");
  EXPECT_EQ(copy.askRiseType, 2);  // equal ask keeps its move
  EXPECT_EQ(copy.bidRiseType, 2);
  EXPECT_EQ(model.bid.text(), "1.08");
}

// The fields a tick writes are kept apart from the model's own members for the tick's sake; a
// copy or an assignment (a screen taking another's model) still carries every one of them.
TEST(OVMarketsSymbolModel, ACopyAndAnAssignmentCarryTheLiveStateOfATick) {
  OVMarketsSymbolModel model;
  model.u_max = "1.20";
  model.u_min = "1.00";
  model.syncAsk("1.10", "1.05");
  model.syncAsk("1.30", "0.95");
  model.t = 1700000000123;

  OVMarketsSymbolModel assigned;
  assigned = model;
  for (const OVMarketsSymbolModel& other : {OVMarketsSymbolModel(model), assigned}) {
    EXPECT_EQ(other.askRiseType, 1);
    EXPECT_EQ(other.bidRiseType, 2);
    EXPECT_EQ(other.t, 1700000000123);
    EXPECT_EQ(other.ask.text(), "1.30");
    EXPECT_EQ(other.u_max.text(), "1.20");
    EXPECT_EQ(other.u_min.text(), "0.95");
  }
  // The copy's day range is its own: a bid below it moves the copy's, not the model's.
  OVMarketsSymbolModel copy = model;
  copy.syncAsk("1.30", "0.90");
  EXPECT_EQ(copy.u_min.text(), "0.90");
  EXPECT_EQ(model.u_min.text(), "0.95");
}

// A day range read as text has its own digits; a tick's bid beyond it by value, and only then,
// moves it, however far apart the two are written.
TEST(OVMarketsSymbolModel, ADayRangeReadAsTextMovesOnlyForABidBeyondItByValue) {
  struct Case {
    const char* high;
    const char* low;
    const char* bid;
    bool newHigh, newLow;
  };
  const Case cases[] = {
      {"1.1", "1.1", "1.10010", true, false},
      {"1.1002", "1.1", "1.10010", false, false},
      {"1.10010", "1.10010", "1.10010", false, false},
      {"1.1001", "1.1001", "1.10010", false, false},
      {"2", "1", "1.10010", false, false},
      {"1.2", "1.10011", "1.10010", false, true},
      {"1.1000999999999999999999999", "1.1001000000000000000000001", "1.10010", true, true},
      {"1.1001000000000000000000001", "1.1000999999999999999999999", "1.10010", false, false},
      {"110000000000000000000", "0.0000000000000000000001", "1.10010", false, false},
      {"-1", "-1", "1.10010", true, false},
      {"0", "0", "0.00000", false, false},
      {"1.2", "1.0", "-0.5", false, true},
  };
  for (const auto& c : cases) {
    OVMarketsSymbolModel model;
    model.u_max = c.high;
    model.u_min = c.low;
    model.syncAsk("1.10020", c.bid);
    const std::string label = std::string(c.high) + " / " + c.low + " against " + c.bid;
    EXPECT_EQ(model.u_max.text(), c.newHigh ? c.bid : c.high) << label;
    EXPECT_EQ(model.u_min.text(), c.newLow ? c.bid : c.low) << label;
  }
}

// A tick stores its prices unprinted; longer prices than a tick keeps inline go in as text. Both
// compare by value, and what screens, JSON and archives read is the text as it came.
TEST(OVMarketsSymbolModel, TickedPricesOfAnyLengthCompareByValueAndReadAsTheyCame) {
  const std::string longAsk = "1.1003000000000000000000000000000000001";  // 39 characters
  const std::string longBid = "1.0999000000000000000000000000000000001";
  for (const bool fromRecord : {false, true}) {
    SCOPED_TRACE(fromRecord ? "from the quote record" : "from texts");
    OVMarketsSymbolModel model;
    model.symbolCode = "EURUSD";
    OVLatestMarketModel quote;
    const auto tick = [&](const std::string& ask, const std::string& bid) {
      if (!fromRecord) return model.syncAsk(ask, bid);
      quote.a = ask;
      quote.b = bid;
      model.syncAsk(quote);
    };
    tick("1.10020", "1.10000");
    tick(longAsk, longBid);
    EXPECT_EQ(model.ask.text(), longAsk);
    EXPECT_EQ(model.u_min.text(), longBid);
    EXPECT_EQ(model.askRiseType, 1);
    EXPECT_EQ(model.bidRiseType, 2);
    tick("1.10030", "1.09995");
    EXPECT_EQ(model.askRiseType, 2);  // 1.10030 is just below the long ask
    EXPECT_EQ(model.bidRiseType, 1);
    EXPECT_EQ(model.u_max.text(), "1.10000");
    EXPECT_EQ(model.u_min.text(), longBid);
    ASSERT_TRUE(model.askAttr);
    EXPECT_EQ(model.askAttr->string(), "1.10030");

    const boost::json::object json = foundation::modelToJson(model);
    EXPECT_EQ(json.at("ask"), "1.10030");
    EXPECT_EQ(json.at("bid"), "1.09995");
    const auto back = foundation::unarchiveModel<OVMarketsSymbolModel>(foundation::archiveModel(model));
    ASSERT_TRUE(back);
    EXPECT_EQ(back.object->ask.text(), "1.10030");
    EXPECT_EQ(back.object->u_max.text(), "1.10000");
    EXPECT_EQ(back.object->u_min.text(), longBid);
  }
}

TEST(OVMarketsSymbolModel, QuoteTimeShowsDashesUntilAQuoteTimeIsKnown) {
  struct Case {
    double t;
    const char* utc;
    const char* utcPlus8;
  };
  const Case cases[] = {
      {1700000000123, "10:13:20\u00a0PM", "6:13:20\u00a0AM"},
      {0, "--", "--"},
      {std::numeric_limits<double>::quiet_NaN(), "--", "--"},
  };
  for (const auto& c : cases) {
    OVMarketsSymbolModel model;
    model.t = c.t;
    {
      testsupport::ScopedDefaultTimeZone zone("UTC");
      EXPECT_EQ(model.u_quoteTimeText(), c.utc) << c.t;
    }
    testsupport::ScopedDefaultTimeZone zone("Asia/Shanghai");
    EXPECT_EQ(model.u_quoteTimeText(), c.utcPlus8) << c.t;
  }
  EXPECT_EQ(mappedSymbol(R"({"symbolCode":"EURUSD","ask":"1.1"})").u_quoteTimeText(), "--");
  EXPECT_EQ(mappedSymbol(R"({"symbolCode":"EURUSD","t":null})").u_quoteTimeText(), "--");
}

TEST(OVMarketsSymbolModel, StyledPricesTakeTheColourOfTheirOwnSide) {
  OVMarketsSymbolModel model = mappedSymbol(R"({"symbolCode":"EURUSD","ask":1.10020,"bid":1.10000})");
  ASSERT_TRUE(model.askAttr && model.bidAttr);
  EXPECT_EQ(model.askAttr->string(), "1.10020");
  EXPECT_EQ(model.askAttr.color(), OVMarketsUtil::quotationTextColorWithRise(0));

  model.syncAsk("1.10030", "1.09990", false);
  EXPECT_FALSE(model.tradeOpen);
  ASSERT_TRUE(model.askAttr && model.bidAttr);
  EXPECT_EQ(model.askAttr->string(), "1.10030");
  EXPECT_EQ(model.askAttr.color(), OVMarketsUtil::quotationTextColorWithRise(1));
  EXPECT_EQ(model.bidAttr->string(), "1.09990");
  EXPECT_EQ(model.bidAttr.color(), OVMarketsUtil::quotationTextColorWithRise(2));
  EXPECT_EQ(*model.bidAttr, *OVMarketsUtil::quotationAttributedString("1.09990", model.bidAttr.color()));

  // A text read once and ticked again is the new price's whole styled text, whether the tick
  // keeps its shape (digits and colour change, or digits alone) or not.
  for (const char* bid : {"1.09995", "1.09980", "1.09970", "1.0998", "10.9980", "1.09980", "1.09985", "1.09990",
                          "1.09990"}) {
    model.syncAsk("1.10030", bid, false);
    ASSERT_TRUE(model.bidAttr);
    EXPECT_EQ(*model.bidAttr, *OVMarketsUtil::quotationAttributedString(bid, model.bidAttr.color())) << bid;
  }

  // The two-argument form keeps the trading state.
  model.syncAsk("1.10030", "", true);
  model.syncAsk("1.10040", "1.1");
  EXPECT_TRUE(model.tradeOpen);
  model.syncAsk("", "");
  EXPECT_FALSE(model.askAttr);
  EXPECT_FALSE(model.bidAttr);
}

TEST(OVMarketsSymbolModel, DecodingKeysDefaultsAndLiterals) {
  struct Case {
    const char* json;
    bool tradeOpen; const char* desc; const char* ask; const char* high; const char* low; bool styled;
  };
  const Case cases[] = {
      {R"({"ask":1.10010,"bid":"1.1","desc":"Euro","description":"other","h":1.2,"l":1.0})", true, "Euro", "1.10010",
       "1.2", "1.0", true},
      {R"({"description":"Euro vs Dollar","tradeOpen":false})", false, "Euro vs Dollar", "", "", "", false},
      {R"({"desc":null,"description":"Gold","tradeOpen":true})", true, "Gold", "", "", "", false},
  };
  for (const auto& c : cases) {
    const auto model = mappedSymbol(c.json);
    SCOPED_TRACE(c.json);
    EXPECT_EQ(model.tradeOpen, c.tradeOpen);
    EXPECT_EQ(model.desc, c.desc);
    EXPECT_EQ(model.ask.text(), c.ask);
    EXPECT_EQ(model.u_max.text(), c.high);
    EXPECT_EQ(model.u_min.text(), c.low);
    EXPECT_EQ(model.askAttr.has_value(), c.styled);
    EXPECT_EQ(model.askRiseType, 0);
  }
}

TEST(OVMarketsSymbolModel, ChangeAgainstThePreviousCloseAndSpreadInSteps) {
  struct Case {
    const char* json; const char* amplitude; const char* spread;
  };
  const Case cases[] = {
      {R"({"ask":"1.10010","bid":"1.10000","tickSize":"0.00001","yc":"1.00000","priceScale":5})", "+10.00%", "10"},
      {R"({"ask":"1.10000","bid":"1.10010","tickSize":"0.00001","yc":"1.1","priceScale":5})", "+0.01%", "10"},
      {R"({"ask":"1.2","bid":"1.1","tickSize":"","yc":"0","priceScale":5})", "0.00%", ""},
      {R"({"ask":"1.2","bid":"1.1","yc":""})", "0.00%", ""},
      {R"({"ask":"1.2","bid":"1.1","tickSize":"0","yc":"1.2","priceScale":2})", "-8.33%", ""},
      {R"({"ask":"2","tickSize":"0.5","yc":"4"})", "-100.00%", "4"},  // no bid counts as 0
  };
  for (const auto& c : cases) {
    const auto model = mappedSymbol(c.json);
    EXPECT_EQ(model.u_amplitude(), c.amplitude) << c.json;
    EXPECT_EQ(model.u_spread(), c.spread) << c.json;
  }
}

TEST(OVMarketsSymbolModel, SyncSymbolCopiesOnlyFromTheSameSymbol) {
  OVMarketsSymbolModel fresh = mappedSymbol(R"({"symbolCode":"EURUSD","desc":"Euro","ask":"1.2","bid":"1.1"})");
  fresh.syncAsk("1.3", "1.0", false);

  OVMarketsSymbolModel other = mappedSymbol(R"({"symbolCode":"XAUUSD","desc":"Gold","ask":"2000","bid":"1999"})");
  other.syncSymbol(fresh);
  EXPECT_FALSE(other.tradeOpen);
  EXPECT_EQ(other.desc, "Gold");
  EXPECT_EQ(other.ask.text(), "2000");
  EXPECT_EQ(other.askRiseType, 0);

  OVMarketsSymbolModel same = mappedSymbol(R"({"symbolCode":"EURUSD","yc":"1.05"})");
  same.syncSymbol(fresh);
  EXPECT_FALSE(same.tradeOpen);
  EXPECT_EQ(same.desc, "Euro");
  EXPECT_EQ(same.ask.text(), "1.3");
  EXPECT_EQ(same.bid.text(), "1.0");
  EXPECT_EQ(same.askRiseType, 1);
  EXPECT_EQ(same.bidRiseType, 2);
  ASSERT_TRUE(same.bidAttr);
  EXPECT_EQ(*same.bidAttr, *fresh.bidAttr);
  EXPECT_EQ(same.yc, "1.05");
  EXPECT_TRUE(same.u_max.empty());  // the day's range is the page's own
}

TEST(OVMarketsSymbolModel, IntradayLineKeepsItsPointsInOrderWithTheirDigits) {
  auto model = mappedSymbol(R"({"selectKlineCache":[{"o":1.10000,"h":1.1002,"l":1.0999,"c":1.10010,"t":1700000000000},
                                              "not a point",{"c":"1.1"}]})");
  ASSERT_TRUE(model.selectKlineCache);
  EXPECT_EQ(model.selectKlineCache->size(), 3u);
  ASSERT_EQ(model.u_selectKlineCache.size(), 2u);
  EXPECT_EQ(model.u_selectKlineCache[0].c, "1.10010");
  EXPECT_EQ(model.u_selectKlineCache[0].o, "1.10000");
  EXPECT_EQ(model.u_selectKlineCache[0].t, 1700000000000.0);
  EXPECT_EQ(model.u_selectKlineCache[1].c, "1.1");

  model.setSelectKlineCache(std::nullopt);
  EXPECT_FALSE(model.selectKlineCache);
  EXPECT_EQ(model.u_selectKlineCache.size(), 2u);  // nothing new to decode
  model.setSelectKlineCache(std::vector<boost::json::value>{boost::json::object{{"c", "2"}}});
  ASSERT_EQ(model.u_selectKlineCache.size(), 1u);
  EXPECT_EQ(model.u_selectKlineCache[0].c, "2");
}
