// One record, one figure: an order's copiers read the same on every list, the bonus centre's parts
// add up to its records, the funds history books what the deposit and withdrawal records moved,
// and every result follows its prices.
#include "DemoTrades.h"
#include "DepositPromotion.h"

#include "testing/WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace {

namespace json = boost::json;

class WorldFigures : public testing_sim::WorldFixture {
 protected:
  double cashBonus() { return number(data("GET", "/trade/account/capital?accountId=L10001").at("cashBonusBalance")); }
  json::array all(const std::string& method, const std::string& target) {
    return data(method, target, method == "POST" ? std::map<std::string, std::string>{{"pageNum", "1"}, {"pageSize", "100"}}
                                                 : std::map<std::string, std::string>{})
        .at("list")
        .as_array();
  }
};

// Aiko's EURUSD order, wherever it is listed, before and after the user copies it; the profile
// counts her copiers with it.
TEST_F(WorldFigures, AnOrdersCopiersAreOneCountOnEveryList) {
  const std::string id = "FO1000";
  auto countsOn = [&] {
    std::map<std::string, std::int64_t> counts;
    auto from = [&](const char* list, const json::array& rows) {
      for (const auto& row : rows)
        if (text(row.at("followOrderId")) == id) counts[list] = row.at("followPeopleCount").as_int64();
    };
    from("community and home", all("GET", "/follow/order/orderList?pageNum=1&pageSize=100"));
    from("sorted by copiers", all("GET", "/follow/order/orderList?pageNum=1&pageSize=100&orderCondition=PEOPLE"));
    from("symbol", all("GET", "/follow/order/orderListBySymbolCode?symbolCode=EURUSD&pageNum=1&pageSize=100"));
    from("profile", all("GET", "/follow/order/masterOrderList?masterUserId=20001&pageNum=1&pageSize=100"));
    from("my copies", data("POST", "/follow/order/mineOrder", {{"mineOrderType", "FOLLOW"}, {"pageNum", "1"}, {"pageSize", "20"}})
                          .at("list")
                          .as_array());
    counts["detail"] = data("GET", "/follow/order/orderDetail?followOrderId=" + id).at("followPeopleCount").as_int64();
    return counts;
  };
  const auto before = countsOn();
  EXPECT_EQ(before.count("my copies"), 0u);
  const std::int64_t copiersBefore = before.at("detail");
  for (const auto& [list, count] : before) EXPECT_EQ(count, copiersBefore) << list << " before the copy";
  const std::int64_t masterBefore = data("GET", "/follow/master/masterInfo?masterUserId=20001").at("followPeopleCount").as_int64();

  data("POST", "/trade/order/open", {{"accountId", "L10001"}, {"symbol", "EURUSD"}, {"direction", "BUY"},
                                      {"volume", "0.02"}, {"price", "1"}, {"copyId", id}});
  const auto after = countsOn();
  ASSERT_EQ(after.size(), before.size() + 1) << "the copy is listed among the user's copies";
  for (const auto& [list, count] : after) EXPECT_EQ(count, copiersBefore + 1) << list << " after the copy";
  EXPECT_EQ(data("GET", "/follow/master/masterInfo?masterUserId=20001").at("followPeopleCount").as_int64(),
            masterBefore + 1);
}

// "My copy orders" lists the user's own copy: his lots, price, time and result, as his Trade tab
// shows the position, under the master who published the order.
TEST_F(WorldFigures, MyCopiesShowTheUsersOwnCopy) {
  data("POST", "/trade/order/open", {{"accountId", "L10001"}, {"symbol", "EURUSD"}, {"direction", "BUY"},
                                      {"volume", "0.02"}, {"price", "1"}, {"copyId", "FO1000"}});
  json::object copy;
  const json::array positions = data("GET", "/trade/query/holdPositionRealtime/list?accountId=L10001").as_array();
  for (const auto& p : positions)
    if (text(p.at("symbol")) == "EURUSD" && text(p.at("volume")) == "0.02") copy = p.as_object();
  ASSERT_FALSE(copy.empty());
  const json::array mine =
      data("POST", "/follow/order/mineOrder", {{"mineOrderType", "FOLLOW"}, {"pageNum", "1"}, {"pageSize", "20"}}).at("list").as_array();
  ASSERT_EQ(mine.size(), 1u);
  const json::value master = data("GET", "/follow/order/orderDetail?followOrderId=FO1000");
  EXPECT_EQ(mine[0].at("nickname"), master.at("nickname")) << "the master who published it";
  EXPECT_EQ(text(mine[0].at("surplusVolume")), "0.02");
  EXPECT_EQ(mine[0].at("openPrice"), copy.at("openPrice"));
  EXPECT_EQ(mine[0].at("profit"), copy.at("profit"));
  EXPECT_NE(mine[0].at("surplusVolume"), master.at("surplusVolume")) << "not the master's own lots";
}

// The user's own published order, first on the feed, shows the same person as his master profile
// and, as "Profit this week", the profit rate his master progress gives the week.
TEST_F(WorldFigures, TheUsersPublishedOrderShowsHisProfilesFigures) {
  ASSERT_TRUE(sim::seedDemoTrades(world));
  const json::array positions = data("GET", "/trade/query/holdPositionRealtime/list?accountId=L10001").as_array();
  ASSERT_FALSE(positions.empty());
  const std::string orderId = text(positions[0].at("orderId"));
  data("POST", "/follow/order/publishOrder", {{"openOrderId", orderId}, {"accountId", "L10001"}});
  const json::value profile = data("GET", "/follow/master/masterInfo?masterUserId=10001");
  const json::value first = all("GET", "/follow/order/orderList?pageNum=1&pageSize=20").at(0);
  EXPECT_EQ(text(first.at("followOrderId")), "FU" + orderId);
  EXPECT_EQ(first.at("master"), profile.at("master"));
  EXPECT_TRUE(first.at("master").as_bool());
  const json::value week = data("GET", "/follow/master/masterAlternativeProgress").at(0);
  EXPECT_DOUBLE_EQ(number(first.at("profitPercent")), number(week.at("profitRate")));
  EXPECT_EQ(first.at("nickname"), profile.at("nickname"));
  EXPECT_EQ(first.at("profilePhoto"), profile.at("profilePhoto"));
  // First on Community too, whichever way its list is sorted.
  for (const char* sort : {"PEOPLE", "PROFIT", "TIME", "SCORE"})
    EXPECT_EQ(text(all("GET", std::string("/follow/order/orderList?pageNum=1&pageSize=20&orderCondition=") + sort)
                       .at(0)
                       .at("followOrderId")),
              "FU" + orderId)
        << sort;
}

// The centre's available bonus is its convertible part plus the trading bonus, and what the usable
// records have left; "received" is every grant; the cash bonus on the account is what was
// exchanged. An exchange moves bonus from available to cash; a withdrawal cancels the share of the
// cash bonus its page warns of, and an undo gives it back.
TEST_F(WorldFigures, TheBonusPartsAddUpToTheRecords) {
  struct Figures {
    double available, convertible, trading, received, cash;
  };
  auto check = [&](const char* when) -> Figures {
    SCOPED_TRACE(when);
    const json::value info = data("GET", "/activity/bonus/bonusInfo");
    const Figures f{number(info.at("bonus")), number(info.at("convertibleBonus")), number(info.at("myBonus")),
                    number(info.at("withdrawBonus")), cashBonus()};
    double usable = 0, granted = 0, exchanged = 0;
    for (const auto& r : all("POST", "/activity/bonus/bonusRecord")) {
      if (text(r.at("status")) == "USABLE") usable += number(r.at("surplus"));
      if (number(r.at("money")) > 0) granted += number(r.at("money"));
    }
    for (const auto& e : all("POST", "/activity/bonus/exchangeRecord")) exchanged += number(e.at("money"));
    EXPECT_NEAR(f.available, f.convertible + f.trading, 0.001);
    EXPECT_NEAR(f.available, usable, 0.001);
    EXPECT_NEAR(f.received, granted, 0.001);
    EXPECT_GT(f.received, 0);
    EXPECT_NEAR(f.cash, number(data("GET", "/pay/withdraw/risk").at("riskAmount")), 0.001) << "the bonus held back";
    return f;
  };
  const Figures seeded = check("as seeded");
  double exchangedSeed = 0;
  for (const auto& e : all("POST", "/activity/bonus/exchangeRecord")) exchangedSeed += number(e.at("money"));
  EXPECT_NEAR(seeded.cash, exchangedSeed, 0.001) << "the cash bonus is what was exchanged";

  data("POST", "/activity/bonus/bonusExchange");
  const Figures exchanged = check("after an exchange");
  EXPECT_NEAR(exchanged.cash, seeded.cash + seeded.convertible, 0.001);
  EXPECT_NEAR(exchanged.available, seeded.available - seeded.convertible, 0.001);
  EXPECT_NEAR(exchanged.received, seeded.received, 0.001) << "an exchange grants nothing";

  const double factor = number(data("GET", "/pay/withdraw/common/pageInfo?channelId=8").at("bonusLossFactor"));
  ASSERT_GT(factor, 0);
  const std::string number = text(
      data("POST", "/pay/withdraw/common", {{"accountId", "L10001"}, {"money", "40"}, {"channelId", "8"}}));
  const Figures withdrawn = check("after a withdrawal");
  EXPECT_NEAR(withdrawn.cash, exchanged.cash - 40 * factor, 0.001);

  data("PUT", "/pay/withdraw/common/cancel", {{"withdrawNo", number}});
  EXPECT_NEAR(check("after its undo").cash, exchanged.cash, 0.001);
}

// The Trade tab's funds history books every deposit that arrived and every withdrawal asked for
// (given back when undone, failed or refunded), at the records' own times and amounts.
TEST_F(WorldFigures, TheFundsHistoryBooksWhatTheRecordsMoved) {
  ASSERT_TRUE(sim::seedDemoTrades(world));
  nowMs += 90 * 60 * 1000;  // the records are first read a while after the start
  token = login();
  auto cents = [](const json::value& v) { return std::llround(number(v) * 100); };
  std::multiset<std::pair<std::int64_t, std::int64_t>> expected, booked;
  for (const auto& d : all("GET", "/pay/order/orderList?pageNum=1&pageSize=100"))
    if (text(d.at("orderStatus")) == "SUCCESS") expected.emplace(d.at("orderTime").as_int64(), cents(d.at("orderMoney")));
  for (const auto& w : all("GET", "/pay/withdraw/common/records?pageNum=1&pageSize=100")) {
    const std::int64_t at = w.at("createTime").as_int64(), amount = cents(w.at("withdrawMoney"));
    expected.emplace(at, -amount);
    const std::string status = text(w.at("status"));
    if (status == "CANCEL" || status == "FAIL" || status == "REFUNDED") expected.emplace(at + 3600 * 1000, amount);
  }
  EXPECT_GE(expected.size(), 10u);
  for (const auto& f : all("GET", "/trade/query/capitalFlow/list?accountId=L10001&pageSize=100")) {
    const std::string type = text(f.at("type"));
    if (type == "DEPOSIT" || type == "WITHDRAW" || type == "WITHDRAW_CANCEL")
      booked.emplace(f.at("time").as_int64(), cents(f.at("amount")));
  }
  EXPECT_EQ(booked, expected);
  bool hundredFifty = false;
  for (const auto& [at, amount] : booked) hundredFifty |= amount == -15000;
  EXPECT_TRUE(hundredFifty) << "the $150 withdrawal under payment";
}

// A result is the move on its lots: (close - open) x side x lots x contract, for the seeded deals as
// for the deals closed now, and for a published order as the quotes stand.
TEST_F(WorldFigures, EveryResultFollowsItsPrices) {
  ASSERT_TRUE(sim::seedDemoTrades(world));
  const json::array deals = all("GET", "/trade/query/closePosition/list?accountId=L10001&pageSize=100");
  int checked = 0;
  for (const auto& d : deals) {
    const std::string symbol = text(d.at("symbol"));
    if (symbol.size() < 3 || symbol.compare(symbol.size() - 3, 3, "USD") != 0) continue;  // the dollar is the profit's
    SCOPED_TRACE(symbol + " deal " + text(d.at("dealId")));
    const double contract = number(data("GET", "/trade/symbol/info?symbolCode=" + symbol).at("contractSize"));
    const double side = text(d.at("openDirection")) == "BUY" ? 1 : -1;
    const double expected =
        (number(d.at("closePrice")) - number(d.at("openPrice"))) * side * number(d.at("volume")) * contract;
    EXPECT_NEAR(number(d.at("profit")), expected, 0.011);
    ++checked;
  }
  EXPECT_GE(checked, 15);

  for (const auto& o : all("GET", "/follow/order/orderList?pageNum=1&pageSize=100")) {
    SCOPED_TRACE(text(o.at("followOrderId")));
    const bool buy = text(o.at("direction")) == "BUY";
    const double move = (number(o.at(buy ? "bidPrice" : "askPrice")) - number(o.at("openPrice"))) * (buy ? 1 : -1);
    const double rate = number(o.at(move < 0 ? "askExchangeRate" : "bidExchangeRate"));
    const double expected = move * number(o.at("surplusVolume")) * number(o.at("contractSize")) * rate -
                            number(o.at("commission")) + number(o.at("storage"));
    EXPECT_NEAR(number(o.at("profit")), expected, 0.011);
    EXPECT_NEAR(number(o.at("profit")), move * number(o.at("surplusVolume")) * number(o.at("contractSize")) * rate, 0.011)
        << "nothing but the move that the page does not show";
  }
}

// An offer counts down to one end the back end set: a later look at the channels or the promotion
// page finds the same deadline, and the time left shrinks by the time that passed.
TEST_F(WorldFigures, CountdownsCountToOneDeadline) {
  std::string newcomer = login("81-13800000004");
  auto channels = [&] {
    std::map<std::string, std::string> ends;
    const json::array list = send(request("GET", "/pay/channel/list", {}, token)).at("data").as_array();
    for (const auto& ch : list)
      for (const char* key : {"cashbackDeadline", "cashbonusDeadline"})
        if (ch.as_object().contains(key)) ends[text(ch.at("id")) + key] = text(ch.at(key));
    return ends;
  };
  auto promotion = [&] { return send(request("GET", "/activity/deposit/info", {}, newcomer)).at("data"); };
  const auto endsBefore = channels();
  ASSERT_EQ(endsBefore.size(), 2u);
  const json::value before = promotion();
  nowMs += 5 * 60 * 1000;
  token = login();
  newcomer = login("81-13800000004");
  EXPECT_EQ(channels(), endsBefore) << "the same deadlines five minutes later";
  const json::value after = promotion();
  EXPECT_EQ(after.at("firstDepositActivityInfo").at("extraCashbackRemainingTime").as_int64(),
            before.at("firstDepositActivityInfo").at("extraCashbackRemainingTime").as_int64() - 5 * 60 * 1000);
  EXPECT_EQ(after.at("limitedTimeActivityInfo").at("endTime"), before.at("limitedTimeActivityInfo").at("endTime"));
}

// The bonus centre's tasks follow the user's own records: a user whose deposits arrived is not
// offered a first deposit, and one without a live account is not told he opened one.
TEST_F(WorldFigures, TheTasksFollowTheUsersRecords) {
  auto statuses = [&](const std::string& who) {
    std::map<std::string, std::string> out;
    const json::array tasks = send(request("GET", "/activity/bonus/recommendTask", {}, who)).at("data").as_array();
    for (const auto& t : tasks) out[text(t.at("id"))] = text(t.at("status"));
    return out;
  };
  bool deposited = false;
  for (const auto& d : all("GET", "/pay/order/orderList?pageNum=1&pageSize=100")) deposited |= text(d.at("orderStatus")) == "SUCCESS";
  ASSERT_TRUE(deposited);
  const auto demo = statuses(token);
  EXPECT_EQ(demo.at("T1"), "FINISH");
  EXPECT_EQ(demo.at("T2"), "FINISH") << "his records show deposits";
  const auto newcomer = statuses(login("81-13800000004"));
  EXPECT_EQ(newcomer.at("T1"), "INIT") << "no live account yet";
  EXPECT_EQ(newcomer.at("T2"), "INIT");
}

// Whether a user has funded his live account is one fact: the Home guide's summary, the account
// tag, the bonus centre's task and the first-deposit promotion all say it alike. A deposit counts
// once it arrived; money a live account holds counts too. The newcomer's rows run in order, his
// deposit first waiting, then arrived.
TEST_F(WorldFigures, EveryFirstDepositFlagSaysWhetherTheUserFundedHisAccount) {
  enum Step { kNone, kDepositWaits, kDepositArrives };
  struct Case {
    const char* name;
    const char* mobile;
    Step step;
    bool deposited;
  } cases[] = {
      {"demo user, deposits arrived", "81-13800000001", kNone, true},
      {"trader, money in his live account", "81-13800000002", kNone, true},
      {"newcomer, no account", "81-13800000004", kNone, false},
      {"newcomer, a card deposit still waiting", "81-13800000004", kDepositWaits, false},
      {"newcomer, that deposit arrived", "81-13800000004", kDepositArrives, true},
  };
  auto answer = [&](const std::string& target, const std::string& who) {
    return send(request("GET", target, {}, who));
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sim::User* user = world.userByMobile(c.mobile);
    ASSERT_TRUE(user);
    if (c.step == kDepositWaits) {
      sim::DepositOrder order{"CD9001", "WAIT", "100", "2.5", "2.5", "USD", "102.5", "", 30};
      order.orderTime = world.now();
      user->depositOrders.push_back(order);
    }
    if (c.step == kDepositArrives) user->depositOrders.back().status = "SUCCESS";
    const std::string who = login(c.mobile);
    EXPECT_EQ(answer("/activity/welcome/bonusInfo?latest=0", who).at("data").at("finishFirstDeposit").as_bool(),
              c.deposited)
        << "the Home guide's summary";
    EXPECT_EQ(answer("/user/tag", who).at("data").at("finishFirstDeposit").as_bool(), c.deposited) << "the account tag";
    std::string task;
    const json::value tasks = answer("/activity/bonus/recommendTask", who).at("data");
    for (const auto& t : tasks.as_array())
      if (text(t.at("id")) == "T2") task = text(t.at("status"));
    EXPECT_EQ(task, c.deposited ? "FINISH" : "INIT") << "the first-deposit task";
    EXPECT_EQ(answer("/activity/deposit/info", who).at("code").as_int64() == 200, !c.deposited)
        << "the first-deposit promotion";
    EXPECT_EQ(answer("/user/vip", who).at("data").at("vip").as_bool(), c.deposited) << "Me's \"deposit to enjoy VIP\"";
    if (!user->liveHost) {
      ASSERT_EQ(code(request("POST", "/im/sendMsg", {{"roomId", "7"}, {"content", "%5Bemo%263%3B%5D"}}, who)), 200);
      const auto chat = answer("/im/lastList?roomId=7&length=100", who).at("data").as_array();
      ASSERT_FALSE(chat.empty());
      EXPECT_EQ(text(chat.back().at("level")), c.deposited ? "3" : "-1") << "the live room's VIP mark";
    }
  }
}

// The deposit promotion is one offer: the Home guide's "up to" figures are the promotion page's
// top tier and its limited-time cap, what is left of the cap shrinks by what a deposit earned, and
// nothing is left for a user the promotion no longer applies to.
TEST_F(WorldFigures, TheGuidesDepositFiguresAreThePromotionsOwn) {
  const std::string who = login("81-13800000004");
  auto figures = [&] {
    const json::value summary = send(request("GET", "/activity/welcome/bonusInfo", {{"latest", "0"}}, who)).at("data");
    const json::value promotion = send(request("GET", "/activity/deposit/info", {}, who)).at("data");
    return std::make_pair(summary, promotion);
  };
  const auto [summary, promotion] = figures();
  const json::array& tiers = promotion.at("depositBonus").as_array();
  ASSERT_FALSE(tiers.empty());
  EXPECT_DOUBLE_EQ(number(summary.at("firstDepositMaxCashBonus")), number(tiers.back().at("cashBonus")));
  const json::value& limited = promotion.at("limitedTimeActivityInfo");
  const double cap = number(limited.at("cashBonusLimit"));
  EXPECT_DOUBLE_EQ(number(summary.at("limitedTimeDepositMaxCashBonus")), cap);
  EXPECT_DOUBLE_EQ(number(summary.at("limitedTimeDepositLeftCashBonus")), cap - number(limited.at("acquiredCashBonus")));

  // A deposit of the top tier's amount earns its cash bonus; the cap left shrinks by it.
  sim::User* newcomer = world.userByMobile("81-13800000004");
  ASSERT_TRUE(newcomer);
  sim::creditPromotionCashBonus(world, *newcomer, number(tiers.back().at("money")));
  const auto [after, promotionAfter] = figures();
  const double acquired = number(promotionAfter.at("limitedTimeActivityInfo").at("acquiredCashBonus"));
  EXPECT_GT(acquired, 0);
  EXPECT_DOUBLE_EQ(number(after.at("limitedTimeDepositLeftCashBonus")), cap - acquired);

  // A user who funded his account has no promotion left to be offered.
  EXPECT_NE(send(request("GET", "/activity/deposit/info", {}, token)).at("code").as_int64(), 200);
  EXPECT_EQ(number(data("GET", "/activity/welcome/bonusInfo?latest=0").at("limitedTimeDepositLeftCashBonus")), 0);
}

// The movers carry the spread the user's own quote lists carry: his account's price group's.
TEST_F(WorldFigures, TheMoversSpreadIsTheQuoteListsSpread) {
  auto spreads = [&](const json::array& rows, const char* code, const char* ask, const char* bid) {
    std::map<std::string, double> out;
    for (const auto& r : rows) out[text(r.at(code))] = number(r.at(ask)) - number(r.at(bid));
    return out;
  };
  const auto listed = spreads(all("GET", "/market/symbol/page?accountId=L10001&pageNo=1&pageSize=100"), "symbolCode", "ask", "bid");
  const json::array rising = data("GET", "/ai/statistics/list?accountId=L10001&type=VOLUME_TOP").as_array();
  ASSERT_FALSE(rising.empty());
  for (const auto& [code, spread] : spreads(rising, "symbol", "askPrice", "bidPrice"))
    EXPECT_NEAR(spread, listed.at(code), 1e-9) << code;
  const json::array timeline = data("GET", "/ai/statistics/marketFluctuationList?accountId=L10001&pageNo=1&pageSize=20").at("list").as_array();
  ASSERT_FALSE(timeline.empty());
  for (const auto& [code, spread] : spreads(timeline, "symbol", "askPrice", "bidPrice"))
    EXPECT_NEAR(spread, listed.at(code), 1e-9) << code << " on the timeline";
}

}  // namespace
