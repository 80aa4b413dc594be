#include "testing/RestApiFixture.h"
#include "testing/ClientRequest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>
#include <string>

namespace {

namespace json = boost::json;

class MarketDetailEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  std::string token = login();

  json::value data(const char* method, const char* path, std::map<std::string, std::string> params) {
    auto env = send(request(method, path, params, token));
    EXPECT_EQ(env.at("code").as_int64(), 200) << path << " " << json::serialize(env);
    return env["data"];
  }
  static double number(const json::value& v, const char* key) {
    return std::strtod(std::string(v.at(key).as_string()).c_str(), nullptr);
  }
};

TEST_F(MarketDetailEndpointsTest, ContractSpecificationMatchesTheMarginTheBrokerHolds) {
  struct Case { const char* symbol; const char* type; std::int64_t leverage; };
  const Case cases[] = {{"EURUSD", "VUVUZ", 100}, {"XAUUSD", "CFD_LEVERAGE", 100}, {"BTCUSD", "CFD_LEVERAGE", 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.symbol);
    const auto info = data("GET", "/trade/symbol/info", {{"accountId", "D10001"}, {"symbolCode", c.symbol}});
    EXPECT_EQ(info.at("symbolCode").as_string(), c.symbol);
    EXPECT_EQ(info.at("type").as_string(), c.type);
    EXPECT_EQ(info.at("leverage").as_int64(), c.leverage);  // the account's 1:100 caps the symbol's own
    EXPECT_FALSE(info.at("tickSize").as_string().empty());
    EXPECT_FALSE(info.at("volumeSize").as_string().empty());

    const auto order = data("POST", "/trade/order/open",
                            {{"accountId", "D10001"}, {"symbol", c.symbol}, {"direction", "BUY"}, {"volume", "0.10"}});
    const double price = number(order, "price");
    // lots x contract x rate, times the price for a CFD, over the leverage: the client's margin rule.
    double expected = 0.10 * number(info, "contractSize") * number(info, "marginAskExchangeRate") / c.leverage;
    if (std::string(c.type) == "CFD_LEVERAGE") expected *= price;
    const auto capital = data("GET", "/trade/account/capital", {{"accountId", "D10001"}});
    EXPECT_NEAR(number(capital, "margin"), expected, 0.011);
    data("POST", "/trade/order/close",
         {{"accountId", "D10001"}, {"orderId", std::to_string(order.at("orderId").as_int64())}});
  }
  EXPECT_EQ(send(request("GET", "/trade/symbol/info", {{"symbolCode", "NOPE"}})).at("code").as_int64(), 400);
}

TEST_F(MarketDetailEndpointsTest, BarsJoinUpEndAtTheLiveBidAndBoundTheDaysRange) {
  const sim::Symbol* s = world.symbol("EURUSD");
  ASSERT_TRUE(s);
  for (const std::int64_t period : {60, 300, 3600, 86400}) {
    SCOPED_TRACE(period);
    const auto bars = world.bars(*s, period, 0, 120);
    ASSERT_EQ(bars.size(), 120u);
    for (std::size_t i = 0; i + 1 < bars.size(); ++i) EXPECT_EQ(bars[i].close, bars[i + 1].open) << i;
    for (const auto& b : bars) {
      EXPECT_LE(std::strtod(b.low.c_str(), nullptr), std::strtod(std::min(b.open, b.close).c_str(), nullptr));
      EXPECT_GE(std::strtod(b.high.c_str(), nullptr), std::strtod(std::max(b.open, b.close).c_str(), nullptr));
    }
    EXPECT_EQ(bars.back().close, world.quoteOf(*s, world.lastTickMs()).bid) << "the newest bar ends at the live bid";
    EXPECT_EQ(world.bars(*s, period, bars[60].timeMs, 10).back().timeMs, bars[59].timeMs) << "paging back agrees";
    EXPECT_EQ(world.bars(*s, period, bars[60].timeMs, 10).back().close, bars[59].close);
  }
  const auto day = data("GET", "/market/symbol/newDetail", {{"symbolCode", "EURUSD"}}).at("symbolTradeDetailsDTO");
  const std::int64_t minutes = world.now() % 86400000 / 60000 + 1;
  for (const auto& b : world.bars(*s, 60, 0, static_cast<int>(minutes))) {
    EXPECT_GE(number(day, "h"), std::strtod(b.high.c_str(), nullptr));
    EXPECT_LE(number(day, "l"), std::strtod(b.low.c_str(), nullptr));
  }
}

TEST_F(MarketDetailEndpointsTest, DetailWindowsHoldTheLivePrice) {
  const auto detail = data("GET", "/market/symbol/newDetail", {{"accountId", "D10001"}, {"symbolCode", "AAPL"}});
  EXPECT_EQ(detail.at("symbolCode").as_string(), "AAPL");
  EXPECT_EQ(detail.at("symbolTradeInfoDTO").at("symbolCode").as_string(), "AAPL");
  const auto& day = detail.at("symbolTradeDetailsDTO");
  EXPECT_EQ(number(day, "buy") + number(day, "sell"), 100);
  EXPECT_TRUE(day.as_object().contains("volume"));  // a share
  const auto& windows = detail.at("priceRiseFallList").as_array();
  ASSERT_EQ(windows.size(), 3u);
  for (const auto& w : windows) {
    EXPECT_LE(number(w, "minPrice"), number(w, "currentPrice"));
    EXPECT_GE(number(w, "maxPrice"), number(w, "currentPrice"));
  }
  EXPECT_EQ(data("GET", "/market/symbol/riseFallList", {{"symbolCode", "AAPL"}}).as_array().size(), 3u);
  EXPECT_FALSE(data("GET", "/market/symbol/newDetail", {{"symbolCode", "EURUSD"}})
                   .at("symbolTradeDetailsDTO").as_object().contains("volume"));

  const auto rows = data("GET", "/symbol/symbol/info", {{"symbolCode", "EURUSD"}}).as_array();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].at("value").as_array()[0].as_string(), "EURUSD");
  for (const auto& row : rows) EXPECT_TRUE(row.as_object().contains("footer") && row.as_object().contains("help"));

  const auto line = data("GET", "/market/timeSharingDiagram", {{"symbolCode", "EURUSD"}});
  EXPECT_EQ(line.at("minute1Count").as_int64(), 1440);
  const auto& points = line.at("selectKlineCacheSubList").as_array();
  ASSERT_FALSE(points.empty());
  EXPECT_LT(points.front().at("t").as_int64(), points.back().at("t").as_int64());
}

// The day's minute points are one walk: half an hour moves them at most a third of the day's span,
// never from one extreme of the day to the other (worlds started late and early in the day).
TEST(MarketDetailWorlds, TheTimeChartsMinutePointsWalkRatherThanSwingBetweenTheDaysExtremes) {
  for (std::int64_t start : {1700000000000LL, 1700000000000LL - 15LL * 3600 * 1000}) {
    std::int64_t now = start;
    sim::DemoWorld world(1, [&] { return now; }, 60000);
    sim::Faults faults;
    sim::RestApi api(world, faults, testing_sim::kTable);
    for (const char* code : {"EURUSD", "XAUUSD", "BTCUSD"}) {
      SCOPED_TRACE(std::string(code) + " " + std::to_string(start));
      sim::HttpIn in;
      in.method = "GET";
      in.target = std::string("/market/timeSharingDiagram?symbolCode=") + code;
      in.generalParam = testing_sim::kGeneralParam;
      const auto line = json::parse(api.handle(in).body).at("data");
      std::vector<double> closes;
      for (const auto& p : line.at("selectKlineCacheSubList").as_array())
        closes.push_back(std::strtod(std::string(p.at("c").as_string()).c_str(), nullptr));
      ASSERT_GT(closes.size(), 60u);
      const auto [low, high] = std::minmax_element(closes.begin(), closes.end());
      const double span = *high - *low;
      ASSERT_GT(span, 0);
      double widest = 0;
      for (std::size_t i = 0; i + 30 < closes.size(); ++i)
        for (std::size_t j = i + 1; j <= i + 30; ++j) widest = std::max(widest, std::abs(closes[j] - closes[i]));
      EXPECT_LE(widest, span / 3) << "half an hour crossed " << widest / span * 100 << "% of the day's span";
    }
  }
}

// Quotes sent over twenty minutes: the lists' and the detail's day high and low bound every bid
// sent since the day opened, the change is the bid against yesterday's close that opens the day,
// and the minute bars served before the ticks went on are served again unchanged.
TEST_F(MarketDetailEndpointsTest, DayFiguresFollowTheTicksSentAndServedHistoryStays) {
  const sim::Symbol* s = world.symbol("EURUSD");
  ASSERT_TRUE(s);
  const auto before = world.bars(*s, 60, 0, 120);
  std::vector<double> bids;
  for (int i = 0; i < 1200; ++i) {
    nowMs += 1000;
    for (const auto& q : world.tick())
      if (q.symbol == "EURUSD") bids.push_back(std::stod(q.bid));
  }
  const auto list = data("GET", "/market/symbol/price", {{"symbolCodeList", "EURUSD"}}).as_array().at(0);
  const auto day = data("GET", "/market/symbol/newDetail", {{"symbolCode", "EURUSD"}}).at("symbolTradeDetailsDTO");
  for (const double bid : bids) {
    EXPECT_GE(number(list, "h"), bid);
    EXPECT_LE(number(list, "l"), bid);
  }
  EXPECT_EQ(day.at("h"), list.at("h"));
  EXPECT_EQ(day.at("l"), list.at("l"));
  EXPECT_EQ(day.at("o"), list.at("yc")) << "yesterday's close opens the day";
  EXPECT_EQ(list.at("bid").as_string(), world.quoteOf(*s, 0).bid);

  const auto again = world.bars(*s, 60, before.back().timeMs + 60000, 120);
  ASSERT_EQ(again.size(), before.size());
  for (std::size_t i = 0; i + 1 < before.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(again[i].timeMs, before[i].timeMs);
    EXPECT_EQ(again[i].close, before[i].close);
    EXPECT_EQ(again[i].high, before[i].high);
    EXPECT_EQ(again[i].low, before[i].low);
  }
  // The twenty minutes since are bars of the ticks: each one's range holds its own bids.
  const auto recent = world.bars(*s, 60, 0, 20);
  for (std::size_t i = 0; i + 1 < recent.size(); ++i) EXPECT_EQ(recent[i].close, recent[i + 1].open) << i;
  EXPECT_EQ(recent.back().close, world.quoteOf(*s, 0).bid);
}

TEST_F(MarketDetailEndpointsTest, QuoteListsCarryWhatTheQuoteModelDerivesFrom) {
  const auto page = data("GET", "/market/symbol/page",
                         {{"categoryCode", "FOREX"}, {"openTimeSharingDiagram", "1"}, {"pageNo", "1"}, {"pageSize", "20"}});
  const auto& first = page.at("list").as_array().at(0);
  EXPECT_EQ(first.at("tickSize").as_string(), "0.00001");
  EXPECT_EQ(first.at("priceScale").as_int64(), 5);
  EXPECT_FALSE(first.at("yc").as_string().empty());
  EXPECT_EQ(first.at("selectKlineCache").as_array().size(), 30u);
  const auto plain = data("GET", "/market/symbol/page",
                          {{"categoryCode", "FOREX"}, {"openTimeSharingDiagram", "0"}, {"pageNo", "1"}, {"pageSize", "20"}});
  EXPECT_FALSE(plain.at("list").as_array().at(0).as_object().contains("selectKlineCache"));

  // The chart periods as the client names them.
  const auto bars = data("GET", "/market/kLine", {{"symbolCode", "EURUSD"}, {"type", "MINUTE15"}});
  ASSERT_GE(bars.as_array().size(), 2u);
  EXPECT_EQ(bars.as_array()[1].at("t").as_int64() - bars.as_array()[0].at("t").as_int64(), 900000);
}

// The VIP banner shows the caller's spread less priceDiff: a VIP spread above 0 and below the
// spread the caller's own quotes carry, for the common prices and for a price group's.
TEST_F(MarketDetailEndpointsTest, TheVipSpreadIsSmallerThanTheCallersOwnSpread) {
  for (const char* account : {"D10001", "L10001"}) {
    SCOPED_TRACE(account);
    const auto quote = data("GET", "/market/symbol/price", {{"accountId", account}, {"symbolCodeList", "EURUSD"}});
    const auto& q = quote.as_array().at(0);
    const std::int64_t spread = std::llround((number(q, "ask") - number(q, "bid")) * 1e5);
    const auto detail = data("GET", "/market/symbol/newDetail", {{"accountId", account}, {"symbolCode", "EURUSD"}});
    const std::int64_t diff = std::stoll(std::string(detail.at("priceDiff").as_string()));
    EXPECT_GT(diff, 0);
    EXPECT_GT(spread - diff, 0) << "spread " << spread << ", priceDiff " << diff;
  }
}

TEST_F(MarketDetailEndpointsTest, QuotePagesCarryTheTradingStateAndAClosedMarketStandsStill) {
  const auto page = data("GET", "/market/symbol/page",
                         {{"categoryCode", "INDICES"}, {"pageNo", "1"}, {"pageSize", "20"}, {"openTimeSharingDiagram", "1"}});
  std::map<std::string, bool> open;
  for (const auto& s : page.at("list").as_array()) {
    open[std::string(s.at("symbolCode").as_string())] = s.at("tradeOpen").as_bool();
    EXPECT_FALSE(s.at("selectKlineCache").as_array().empty()) << "the intraday line was asked for";
  }
  EXPECT_EQ(open, (std::map<std::string, bool>{{"US30", true}, {"NAS100", true}, {"JP225", false}}));

  const auto before = world.quoteOf(*world.symbol("JP225"), 0);
  for (int i = 0; i < 20; ++i)
    for (const auto& q : world.tick()) EXPECT_NE(q.symbol, "JP225") << "a closed market pushes nothing";
  EXPECT_EQ(world.quoteOf(*world.symbol("JP225"), 0).bid, before.bid);
}

}  // namespace
