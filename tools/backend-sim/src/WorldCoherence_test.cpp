// The demo world tells one story: a master shows the same face and figures wherever he appears,
// a copy or a watch moves the counts, every period holds the day the world started, and the daily
// profit ranking's pages, popup, statistics and rules agree.
#include "DemoTrades.h"
#include "RestApi.h"
#include "WorldPeriods.h"

#include "testing/WorldFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

namespace json = boost::json;

using WorldCoherence = testing_sim::WorldFixture;

TEST_F(WorldCoherence, AMasterShowsOneFaceAndOneWeekFigureEverywhere) {
  const json::array week = data("GET", "/follow/master/masterRankingList?rankingRequest=WEEK").at("rankingList").as_array();
  const json::array feed = data("GET", "/follow/order/orderList?pageNum=1&pageSize=100").at("list").as_array();
  ASSERT_FALSE(week.empty());
  for (const auto& row : week) {
    const std::string id = text(row.at("userId"));
    SCOPED_TRACE(id);
    const json::value profile = data("GET", "/follow/master/masterInfo?masterUserId=" + id);
    EXPECT_EQ(profile.at("nickname"), row.at("nickname"));
    EXPECT_EQ(profile.at("profilePhoto"), row.at("profilePhoto"));
    EXPECT_EQ(profile.at("lastProfitPercent"), row.at("profitPercent"));
    EXPECT_EQ(text(profile.at("masterDays")), text(row.at("masterDays")));
    EXPECT_TRUE(profile.at("master").as_bool()) << "this week's ranking lists masters only";
    int orders = 0;
    for (const auto& order : feed) {
      if (text(order.at("userId")) != id) continue;
      ++orders;
      EXPECT_EQ(order.at("nickname"), row.at("nickname"));
      EXPECT_EQ(order.at("profilePhoto"), row.at("profilePhoto"));
      EXPECT_EQ(order.at("profitPercent"), row.at("profitPercent"));
      EXPECT_EQ(order.at("master"), profile.at("master"));
    }
    EXPECT_GT(orders, 0) << "every ranked master publishes";
    data("GET", "/follow/likeMaster/follow?masterUserId=" + id + "&followFlag=1");
  }
  const json::array watched = data("GET", "/follow/likeMaster/followList?pageNum=1&pageSize=20").at("list").as_array();
  ASSERT_EQ(watched.size(), week.size());
  for (std::size_t i = 0; i < week.size(); ++i) {
    EXPECT_EQ(watched[i].at("profilePhoto"), week[i].at("profilePhoto"));
    EXPECT_EQ(watched[i].at("profitPercent"), week[i].at("profitPercent"));
  }
  // Distinct faces: no two masters share a photo.
  std::map<std::string, std::string> owner;
  for (const auto& row : week)
    EXPECT_TRUE(owner.emplace(text(row.at("profilePhoto")), text(row.at("userId"))).second) << text(row.at("profilePhoto"));
}

TEST_F(WorldCoherence, AWatchAndACopyMoveTheCountsTheyShouldOnce) {
  auto profile = [&] { return data("GET", "/follow/master/masterInfo?masterUserId=20002").as_object(); };
  auto orderCopiers = [&] {
    return data("GET", "/follow/order/orderDetail?followOrderId=FO1001").at("followPeopleCount").as_int64();
  };
  const json::object before = profile();
  const std::int64_t copiersBefore = orderCopiers();

  data("GET", "/follow/likeMaster/follow?masterUserId=20002&followFlag=1");
  EXPECT_EQ(profile().at("fansCount").as_int64(), before.at("fansCount").as_int64() + 1);
  EXPECT_EQ(profile().at("followPeopleCount"), before.at("followPeopleCount")) << "a watch is no copy";

  for (int copy = 0; copy < 2; ++copy)
    data("POST", "/trade/order/open", {{"accountId", "D10001"}, {"symbol", "EURUSD"}, {"direction", "BUY"},
                                        {"volume", "0.02"}, {"price", "1"}, {"copyId", "FO1001"}});
  EXPECT_EQ(orderCopiers(), copiersBefore + 1) << "one copier, however many copies";
  EXPECT_EQ(profile().at("followPeopleCount").as_int64(), before.at("followPeopleCount").as_int64() + 1);
  EXPECT_EQ(data("GET", "/follow/master/masterInfo?masterUserId=20001").at("followPeopleCount").as_int64(),
            57) << "another master's copiers stay";

  data("GET", "/follow/likeMaster/follow?masterUserId=20002&followFlag=0");
  EXPECT_EQ(profile().at("fansCount"), before.at("fansCount"));
}

// The order page's margin of a published order is what the broker holds for those lots at its
// open price: the copy sheet asks the same per lot, so the two pages do not contradict each other.
TEST_F(WorldCoherence, APublishedOrdersMarginIsTheBrokersForItsLots) {
  for (const char* id : {"FO1000", "FO1001", "FO1002", "FO1003", "FO1004", "FO1027"}) {
    SCOPED_TRACE(id);
    const json::value order = data("GET", std::string("/follow/order/orderDetail?followOrderId=") + id);
    const json::value info = data("GET", "/trade/symbol/info?symbolCode=" + text(order.at("symbol")));
    const double expected = number(order.at("openPrice")) * number(order.at("contractSize")) *
                            number(order.at("openVolume")) * number(order.at("bidExchangeRate")) /
                            number(info.at("leverage"));
    EXPECT_NEAR(number(order.at("openMargin")), expected, 0.011);
  }
}

// An open order's stops wait on their sides of the price, now and after the quotes walk on: a
// stop the price has already gone past would have closed it.
TEST_F(WorldCoherence, AnOpenOrdersStopsLieOnTheirSidesOfThePrice) {
  for (int minutes : {0, 10}) {
    for (int s = 0; s < minutes * 60; ++s) {
      nowMs += 1000;
      world.tick();
    }
    const json::array feed =
        data("GET", "/follow/order/orderList?pageNum=1&pageSize=100").at("list").as_array();
    int withStops = 0;
    for (const auto& order : feed) {
      if (!order.as_object().contains("sl") || text(order.at("sl")).empty()) continue;
      ++withStops;
      SCOPED_TRACE(text(order.at("followOrderId")) + " after " + std::to_string(minutes) + " min");
      const double sl = number(order.at("sl")), tp = number(order.at("tp"));
      if (text(order.at("direction")) == "BUY") {
        const double bid = number(order.at("bidPrice"));
        EXPECT_LT(sl, bid);
        EXPECT_GT(tp, bid);
      } else {
        const double ask = number(order.at("askPrice"));
        EXPECT_GT(sl, ask);
        EXPECT_LT(tp, ask);
      }
    }
    EXPECT_GT(withStops, 0) << "the case needs orders with stops";
  }
}

// A closed order's profit is the move from its open price to the chart's price at its close time
// (or to the stop the price went past), on its lots.
TEST_F(WorldCoherence, AClosedOrdersProfitFollowsTheChartAtItsCloseTime) {
  for (int i = 26; i < 34; ++i) {
    const std::string id = "FO" + std::to_string(1000 + i);
    SCOPED_TRACE(id);
    const json::value order = data("GET", "/follow/order/orderDetail?followOrderId=" + id);
    ASSERT_TRUE(order.at("alreadyCloseAll").as_bool());
    const std::int64_t closeTime = std::stoll(text(order.at("lastCloseTime")));
    const json::array bars = data("GET", "/market/kLine?symbolCode=" + text(order.at("symbol")) +
                                             "&type=M1&cursor=" + std::to_string(closeTime + 1)).as_array();
    ASSERT_FALSE(bars.empty());
    double close = number(bars.back().at("o"));
    if (order.as_object().contains("sl")) {
      const double sl = number(order.at("sl")), tp = number(order.at("tp"));
      close = std::clamp(close, std::min(sl, tp), std::max(sl, tp));
    }
    const double side = text(order.at("direction")) == "BUY" ? 1 : -1;
    const double expected = (close - number(order.at("openPrice"))) * side * number(order.at("openVolume")) *
                            number(order.at("contractSize")) * number(order.at("bidExchangeRate"));
    EXPECT_NEAR(number(order.at("totalCloseProfit")), expected, 0.011);
  }
}

TEST_F(WorldCoherence, TheProfitRankingsPagesPopupStatisticsAndRulesAgree) {
  const json::value all = data("GET", "/follow/master/profitRankingList?daysAgo=1&pageNum=1&pageSize=100");
  const json::object& mine = all.at("currentUserProfitInfo").as_object();
  const json::array& rows = all.at("profitRankingList").as_array();
  const std::size_t place = std::stoul(text(mine.at("ranking")));
  ASSERT_GE(place, 1u);
  ASSERT_LE(place, rows.size());
  EXPECT_EQ(rows[place - 1].as_object(), mine) << "the user's own line is his row of the list";
  for (std::size_t i = 1; i < rows.size(); ++i)
    EXPECT_GE(std::stod(text(rows[i - 1].at("profit"))), std::stod(text(rows[i].at("profit")))) << "best first, row " << i;

  const json::value popup = data("GET", "/follow/master/profitRankingPopup");
  for (const char* key : {"date", "profit", "ranking", "reward"}) EXPECT_EQ(popup.at(key), mine.at(key)) << key;

  // The statistics stand on today, dated today on its page, and the ranking's newest day is it.
  const json::value stats = data("GET", "/trade/query/statistic?accountId=L10001").at("profitRankingInfo");
  const json::object today =
      data("GET", "/follow/master/profitRankingList?daysAgo=0&pageNum=1&pageSize=100").at("currentUserProfitInfo").as_object();
  EXPECT_EQ(text(stats.at("ranking")), text(today.at("ranking")));
  EXPECT_EQ(stats.at("profit"), today.at("profit"));
  EXPECT_EQ(stats.at("closeCount"), today.at("closeCount"));
  EXPECT_EQ(stats.at("date").as_int64(), sim::dayStartMs(nowMs, 0));
  EXPECT_EQ(text(data("GET", "/follow/master/profitRankingDate").at(0).at("daysAgo")), "0");

  // The rules' table: "1st" $100, "2nd" $50, "3rd" $20, "4th to 10th" $5; the rows pay just that.
  const json::value rules =
      json::parse(data("GET", "/front/common/text?keys=profitRankingRule").at("list").at(0).at("value").as_string());
  std::map<std::string, std::string> table;
  for (const auto& section : rules.as_array())
    if (section.at("content").is_array())
      for (const auto& line : section.at("content").as_array()) table[text(line.at("ranking"))] = text(line.at("reward"));
  auto paid = [&](std::size_t ranking) { return "$" + text(rows[ranking - 1].at("reward")); };
  EXPECT_EQ(paid(1), table["1st"]);
  EXPECT_EQ(paid(2), table["2nd"]);
  EXPECT_EQ(paid(3), table["3rd"]);
  for (std::size_t r = 4; r <= 10; ++r) EXPECT_EQ(paid(r), table["4th to 10th"]) << r;
  EXPECT_EQ(text(rows[10].at("reward")), "0");
}

TEST_F(WorldCoherence, TheRankedDaysAreTheStartDayAndTheSixBefore) {
  const json::array days = data("GET", "/follow/master/profitRankingDate").as_array();
  ASSERT_EQ(days.size(), 7u);
  for (std::size_t i = 0; i < days.size(); ++i) {
    const std::int64_t day = sim::dayStartMs(nowMs, int(i));
    EXPECT_EQ(days[i].at("daysAgo").as_int64(), std::int64_t(i));
    EXPECT_EQ(text(days[i].at("time")), sim::monthDaySlashText(day));
    const json::value list = data("GET", "/follow/master/profitRankingList?daysAgo=" + std::to_string(i));
    EXPECT_EQ(text(list.at("profitRankingList").at(0).at("date")), sim::monthDayText(day));
  }
  EXPECT_EQ(text(days[0].at("time")), "11/14") << "the world started on 14 Nov";
  EXPECT_EQ(code(call(token, "GET", "/follow/master/profitRankingList", {{"daysAgo", "7"}})), 400);
}

TEST_F(WorldCoherence, TheLastWeeksPopupIsTheNewestWeekOfTheMasterRecord) {
  const json::value popup = data("GET", "/follow/master/masterEject");
  const json::value weeks = data("GET", "/follow/master/beMasterHistory?masterType=WEEK&pageNum=1&pageSize=20");
  const json::object& newest = weeks.at("list").at(0).as_object();
  EXPECT_EQ(text(newest.at("startTime")), text(popup.at("weekStartTime")));
  EXPECT_EQ(text(newest.at("endTime")), text(popup.at("weekEndTime")));
  EXPECT_EQ(newest.at("finalRanking").as_int64(), popup.at("weekRanking").as_int64());
}

// The bonus centre's figures follow the rules printed under them, and the manager's overall rating
// is the mean of the two ratings shown with it, before and after the user rates.
TEST_F(WorldCoherence, MoneyFiguresFollowTheRulesShownBesideThem) {
  const json::value bonus = data("GET", "/activity/bonus/bonusInfo");
  const std::string rules = text(data("GET", "/front/common/text?keys=bonusRule").at("list").at(0).at("value"));
  ASSERT_NE(rules.find("Each closed lot earns $0.50"), std::string::npos) << rules;
  EXPECT_DOUBLE_EQ(std::stod(text(bonus.at("cumulativeHandMonth"))) * 0.50, std::stod(text(bonus.at("myBonus"))));
  EXPECT_EQ(bonus.at("stageMoney"), bonus.at("convertibleBonus")) << "the stage reached is what may be exchanged now";

  auto overall = [&] {
    const json::value agent = data("GET", "/crm/agent/info");
    const double mean = (std::stod(text(agent.at("responseTimelyRating"))) + std::stod(text(agent.at("attitudeRating")))) / 2;
    return std::pair{std::stod(text(agent.at("overallRating"))), mean};
  };
  const auto [before, meanBefore] = overall();
  EXPECT_NEAR(before, meanBefore, 0.05);
  data("PUT", "/crm/agent/evaluation/update", {{"agentId", "A-7001"}, {"responseTimelyRating", "4.0"}, {"attitudeRating", "3.5"}});
  const auto [after, meanAfter] = overall();
  EXPECT_GT(meanAfter, 4.5) << "one rating moves the manager's means, it does not replace them";
  EXPECT_LT(meanAfter, meanBefore);
  EXPECT_NEAR(after, meanAfter, 0.05);
}

// The message centre's messages write a dollar amount one way, "$100.00", as the app writes money:
// never "100.00 USD" beside a "$15.50" on the same screen.
TEST_F(WorldCoherence, MessagesWriteDollarAmountsOneWay) {
  const std::regex trailingCurrency(R"(\d+(\.\d+)? ?USD)");
  for (const char* type : {"SYSTEM", "BONUS"}) {
    SCOPED_TRACE(type);
    const json::value page = data("GET", std::string("/front/message/list?type=") + type + "&pageNo=1&pageSize=50");
    for (const auto& message : page.at("list").as_array()) {
      const std::string content = text(message.at("content"));
      EXPECT_FALSE(std::regex_search(content, trailingCurrency)) << content;
    }
  }
}

// A fired price alert's prices lie by the symbol's own quote, written to its decimals: not an
// EURUSD alert at 1.2345 while EURUSD trades at 1.08.
TEST_F(WorldCoherence, PriceAlertsFireNearTheSymbolsQuote) {
  const json::value page = data("GET", "/front/message/list?type=QUOTATION&pageNo=1&pageSize=50");
  ASSERT_FALSE(page.at("list").as_array().empty());
  for (const auto& message : page.at("list").as_array()) {
    const json::value alert = json::parse(text(message.at("content")));
    const std::string code = text(alert.at("symbolCode"));
    SCOPED_TRACE(code);
    const json::value quote = data("GET", "/market/symbol/price?symbolCodeList=" + code).at(0);
    const double bid = std::stod(text(quote.at("bid")));
    const std::string digits = text(quote.at("digits"));
    for (const char* key : {"askPrice", "bidPrice", "triggerPrice"}) {
      const std::string price = text(alert.at(key));
      EXPECT_NEAR(std::stod(price), bid, bid * 0.01) << key << " " << price;
      EXPECT_EQ(price.size() - price.find('.') - 1, std::stoul(digits)) << key << " " << price;
    }
  }
}

// The master rules state the very needs the way-to-master progress counts down from.
TEST_F(WorldCoherence, TheMasterRulesStateTheNeedsOfTheProgress) {
  const std::string rules = text(data("GET", "/front/common/text?keys=followOrderRule").at("list").at(0).at("value"));
  const json::value progress = data("GET", "/follow/master/masterAlternativeProgress");
  struct Need {
    std::size_t period;
    const char* key;
    const char* reached;
    const char* written;
  };
  const Need needs[] = {{0, "surplusCloseCount", "closeCount", "10 trades"}, {0, "surplusVolume", "volume", "5 lots"},
                        {0, "surplusProfitLoss", "profitLoss", "$500"},      {0, "surplusProfitRate", "profitRate", "3%"},
                        {1, "surplusCloseCount", "closeCount", "40 trades"}, {1, "surplusVolume", "volume", "20 lots"},
                        {1, "surplusProfitLoss", "profitLoss", "$2000"},     {1, "surplusProfitRate", "profitRate", "10%"}};
  EXPECT_EQ(number(progress.at(0).at("closeCount")), 0) << "nothing traded this week yet: every need is open";
  for (const Need& n : needs) {
    SCOPED_TRACE(n.written);
    const json::object& period = progress.at(n.period).as_object();
    const std::string figure = std::string(n.written);
    const double need = std::stod(figure.substr(figure[0] == '$' ? 1 : 0));
    EXPECT_NEAR(number(period.at(n.key)), std::max(0.0, need - number(period.at(n.reached))), 0.005) << n.key;
    EXPECT_NE(rules.find(figure), std::string::npos) << rules;
  }
}

// The statistics, the way-to-master progress, the past master periods and the master's profile
// count one trading history: the lifetime figures are this week's (or month's) plus those of the
// past periods since the registration, each past period listed met the needs, only the period he
// registered in may be left out and then for falling short, and the session's own deals count
// everywhere at once.
TEST_F(WorldCoherence, StatisticsProgressAndMasterRecordsCountOneHistory) {
  struct Figure {
    const char* lifetime;
    const char* period;
    double weekNeed, monthNeed;
  };
  const Figure figures[] = {{"tradeCount", "closeCount", 10, 40},
                            {"openVolume", "volume", 5, 20},
                            {"closeProfitLoss", "profitLoss", 500, 2000}};
  auto check = [&] {
    const json::value stats = data("GET", "/trade/query/statistic?accountId=L10001");
    const json::value progress = data("GET", "/follow/master/masterAlternativeProgress");
    const std::int64_t registered = stats.at("registerTime").as_int64();
    EXPECT_GE(stats.at("firstProfitTime").as_int64(), registered) << "no profit before he registered";
    for (const bool month : {false, true}) {
      SCOPED_TRACE(month ? "months" : "weeks");
      const json::object& now = progress.at(month ? 1 : 0).as_object();
      const json::array records =
          data("GET", std::string("/follow/master/beMasterHistory?masterType=") + (month ? "MONTH" : "WEEK") +
                          "&pageNum=1&pageSize=50")
              .at("list")
              .as_array();
      const std::int64_t thisPeriod = std::stoll(text(now.at("startTime")));
      const std::int64_t first = month ? sim::monthBoundsMs(registered).first : sim::weekStartMs(registered);
      std::size_t periods = 0;
      for (std::int64_t start = thisPeriod; start > first; ++periods)
        start = month ? sim::monthBoundsMs(start - 1).first : start - 7 * sim::kWorldDayMs;
      ASSERT_LE(records.size(), periods);
      const bool shortFirst = records.size() < periods;
      ASSERT_EQ(records.size() + (shortFirst ? 1 : 0), periods) << "a master period missing";
      bool fellShort = false;
      for (const Figure& f : figures) {
        double sum = number(now.at(f.period));
        for (const auto& record : records) {
          const double figure = number(record.at(f.period));
          EXPECT_GE(figure, month ? f.monthNeed : f.weekNeed) << f.period << " of a period marked done";
          sum += figure;
        }
        // What the lifetime holds beyond the periods listed is the first period's.
        const double left = number(stats.at(f.lifetime)) - sum;
        if (shortFirst) {
          EXPECT_GE(left, 0) << f.lifetime;
          fellShort |= left < (month ? f.monthNeed : f.weekNeed);
        } else {
          EXPECT_NEAR(left, 0, 0.005) << f.lifetime;
        }
      }
      EXPECT_EQ(fellShort, shortFirst) << "a period left out met the needs";
      for (const auto& record : records) {
        EXPECT_GE(number(record.at("profitRate")), month ? 10 : 3);
        EXPECT_GT(std::stoll(text(record.at("endTime"))), registered) << "a period before he registered";
        EXPECT_LT(std::stoll(text(record.at("endTime"))), thisPeriod);
      }
      if (!month) {
        const json::value profile = data("GET", "/follow/master/masterInfo?masterUserId=10001");
        EXPECT_EQ(text(profile.at("totalTradeCount")), text(stats.at("tradeCount")));
        EXPECT_EQ(text(profile.at("totalProfit")), text(stats.at("closeProfitLoss")));
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(text(profile.at("lastProfitPercent")), text(records[0].at("profitRate"))) << "last week's rate";
      }
    }
  };
  {
    SCOPED_TRACE("before the session trades");
    check();
  }
  ASSERT_TRUE(sim::seedDemoTrades(world));
  const json::value progress = data("GET", "/follow/master/masterAlternativeProgress");
  EXPECT_GT(number(progress.at(0).at("closeCount")), 0);
  SCOPED_TRACE("after the session's deals");
  check();
}

// Lists of the world's own writing do not repeat themselves: a news filter shows its category's
// headlines only, the recordings' second page holds other broadcasts than the first, and a room
// that has not started has no audience yet.
TEST_F(WorldCoherence, CannedListsDoNotRepeatThemselves) {
  std::map<std::string, std::string> categoryOf;
  for (const char* category : {"MARKET", "FOREX", "CRYPTO"}) {
    const json::value list = data("GET", std::string("/news/list?category=") + category + "&pageNo=1&pageSize=50");
    for (const auto& article : list.at("list").as_array()) {
      const auto [it, fresh] = categoryOf.emplace(text(article.at("title")), category);
      EXPECT_TRUE(fresh) << text(article.at("title")) << " under " << category << " and " << it->second;
    }
  }
  std::set<std::string> titles;
  for (int page = 1; page <= 2; ++page) {
    const json::value list = data("GET", "/live/playbackList?pageNo=" + std::to_string(page) + "&pageSize=20");
    for (const auto& room : list.at("list").as_array())
      EXPECT_TRUE(titles.insert(text(room.at("title"))).second) << text(room.at("title")) << " on page " << page;
  }
  const json::value announced = data("GET", "/live/recordDetail?recordId=8");
  const json::value live = data("GET", "/live/recordDetail?recordId=7");
  EXPECT_EQ(announced.at("status"), "NOT_START");
  EXPECT_EQ(announced.at("pageviews").as_int64(), 0);
  EXPECT_GT(live.at("pageviews").as_int64(), 0);
  EXPECT_GT(std::stoll(text(announced.at("liveTime"))), nowMs) << "announced rooms start after the world did";
  EXPECT_LT(std::stoll(text(live.at("liveTime"))), nowMs);
}

// Worlds started on a table of days (a Monday, a Sunday, the last of a month, New Year's Eve, a
// leap day): every period served holds the start day or lies wholly before it.
TEST(WorldPeriodsAroundTheStart, PeriodsHoldTheStartDayOnAnyDay) {
  const std::int64_t starts[] = {1700000000000,   // Tue 14 Nov 2023 22:13 UTC
                                 1701043200000,   // Mon 27 Nov 2023 00:00
                                 1704067199000,   // Sun 31 Dec 2023 23:59:59
                                 1709208000000,   // Thu 29 Feb 2024 12:00
                                 1798502400000};  // Tue 29 Dec 2026 00:00
  for (const std::int64_t start : starts) {
    SCOPED_TRACE(start);
    std::int64_t now = start;
    sim::DemoWorld world(1, [&] { return now; }, 60000);
    sim::Faults faults;
    sim::RestApi api(world, faults, testing_sim::kTable);
    auto get = [&](const std::string& target) {
      sim::HttpIn in;
      in.method = "GET";
      in.target = target;
      in.generalParam = testing_sim::kGeneralParam;
      return json::parse(api.handle(in).body).at("data");
    };
    for (const char* period : {"WEEK", "MONTH"}) {
      const json::value ranking = get(std::string("/follow/master/masterRankingList?rankingRequest=") + period);
      EXPECT_LE(ranking.at("startTime").as_int64(), start) << period;
      EXPECT_GE(ranking.at("endTime").as_int64(), start) << period;
      EXPECT_EQ(sim::dayStartMs(ranking.at("startTime").as_int64()), ranking.at("startTime").as_int64()) << "midnight";
    }
    const json::value week = get("/follow/master/masterRankingList?rankingRequest=WEEK");
    EXPECT_EQ(week.at("endTime").as_int64() - week.at("startTime").as_int64() + 1, 7 * sim::kWorldDayMs);
    const auto [first, next] = sim::monthBoundsMs(start);
    EXPECT_LT(first, next);
    EXPECT_EQ(sim::monthBoundsMs(first - 1).second, first) << "months meet";
    EXPECT_EQ(sim::weekStartMs(start, 1) + 7 * sim::kWorldDayMs, sim::weekStartMs(start));
  }
}

}  // namespace

TEST_F(WorldCoherence, ARankedTraderIsOnePersonApartFromTheDeskTheMastersTheManagerAndNewUsers) {
  std::set<std::int64_t> others;
  const json::value desk = data("GET", "/chat/searchUser",
                                {{"keywords", "desk"}, {"pageNo", "1"}, {"pageSize", "100"}, {"imUserId", "900001"}});
  ASSERT_TRUE(desk.is_object());
  for (const auto& p : desk.at("list").as_array()) others.insert(p.at("userId").as_int64());
  const json::value week = data("GET", "/follow/master/masterRankingList?rankingRequest=WEEK");
  for (const auto& m : week.at("rankingList").as_array()) others.insert(std::stoll(text(m.at("userId"))));
  ASSERT_GT(others.size(), 20u);
  for (const char* mobile : {"81-13900000011", "81-13900000012"}) {  // people who join the world
    auto env = send(request("POST", "/user/auth/register", {{"mobile", mobile}, {"password", "secret1"}, {"verificationCode", "888888"}}));
    ASSERT_EQ(env.at("code").as_int64(), 200) << mobile;
    others.insert(std::stoll(std::string(env.at("data").at("userId").as_string())));
  }
  const json::value agent = data("GET", "/crm/agent/info");
  ASSERT_TRUE(agent.is_object());
  const std::string manager = text(agent.at("name"));
  std::map<std::int64_t, std::string> nameOf;
  std::map<std::string, std::int64_t> idOf;
  for (int day = 0; day <= 6; ++day) {
    const json::value list =
        data("GET", "/follow/master/profitRankingList?daysAgo=" + std::to_string(day) + "&pageNum=1&pageSize=100");
    for (const auto& row : list.at("profitRankingList").as_array()) {
      const std::int64_t id = row.at("userId").as_int64();
      const std::string name = text(row.at("nickname"));
      if (id == 10001) continue;  // the user himself
      SCOPED_TRACE(name + " on day " + std::to_string(day));
      EXPECT_FALSE(others.count(id)) << "an id of the desk, a master or a new user";
      EXPECT_NE(name, manager);
      EXPECT_TRUE(nameOf.emplace(id, name).first->second == name) << "one id, one name";
      EXPECT_TRUE(idOf.emplace(name, id).first->second == id) << "one name, one id";
    }
  }
}
