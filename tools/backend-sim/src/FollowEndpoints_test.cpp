#include "DemoWorld.h"
#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace json = boost::json;

// Copy trading as the demo user "81-13800000001" (demo account D10001).
class FollowEndpoints : public testing_sim::RestApiFixture {
 protected:
  std::string token = login();

  json::object call(const char* method, const std::string& target, std::map<std::string, std::string> params = {},
                    bool signedIn = true) {
    return send(request(method, target, params, signedIn ? token : ""));
  }
  static const json::array& list(const json::object& env) { return env.at("data").at("list").as_array(); }
};

TEST_F(FollowEndpoints, TheFeedHoldsOpenOrdersPagedByPageNumAndFiltersByCategory) {
  struct Case {
    const char* target;
    size_t rows;
    bool haveNext;
  };
  const Case cases[] = {
      {"/follow/order/orderList?pageNum=1&pageSize=20", 20, true},
      {"/follow/order/orderList?pageNum=2&pageSize=20", 6, false},
      {"/follow/order/orderList?pageNum=1&pageSize=20&category=METALS", 5, false},
      {"/follow/order/orderList?pageNum=1&pageSize=20&category=XAUUSD", 0, false},  // a symbol is no category
      {"/follow/order/orderList?pageNum=1&pageSize=20&category=FOREX", 11, false},
      {"/follow/order/orderList?pageNo=2&pageSize=20", 20, true},  // "pageNo" is not this list's name
      {"/follow/order/orderListBySymbolCode?pageNum=1&pageSize=20&symbolCode=EURUSD", 6, false},
      {"/follow/order/orderListBySymbolCode?pageNum=1&pageSize=20&symbolCode=", 0, false},
  };
  for (const auto& c : cases) {
    auto answer = call("GET", c.target, {}, false);
    ASSERT_EQ(code(answer), 200) << c.target;
    EXPECT_EQ(list(answer).size(), c.rows) << c.target;
    EXPECT_EQ(answer.at("data").at("haveNext").as_bool(), c.haveNext) << c.target;
    for (const auto& order : list(answer)) EXPECT_FALSE(order.at("alreadyCloseAll").as_bool()) << c.target;
  }
  const auto feed = call("GET", "/follow/order/orderList?pageNum=1&pageSize=20");
  const auto& first = list(feed)[0].as_object();
  for (const char* key : {"followOrderId", "symbol", "direction", "openPrice", "surplusVolume", "askPrice", "bidPrice",
                          "tradeOpen", "contractSize", "limitLevel", "tickSize", "profitCurrency", "askExchangeRate",
                          "bidExchangeRate", "profit"})
    EXPECT_TRUE(first.contains(key)) << key;
}

// A published order opened before the world started at a price its symbol's minute chart shows
// then, and it keeps its open time and price while the world's clock and quotes go on.
TEST_F(FollowEndpoints, AnOrdersOpenPriceLiesOnTheChartOfItsTimeAndStaysPut) {
  const auto before = call("GET", "/follow/order/orderList?pageNum=1&pageSize=100", {}, false);
  ASSERT_FALSE(list(before).empty());
  for (int i = 0; i < 600; ++i) {
    nowMs += 1000;
    world.tick();
  }
  const auto after = call("GET", "/follow/order/orderList?pageNum=1&pageSize=100", {}, false);
  ASSERT_EQ(list(after).size(), list(before).size());
  for (std::size_t i = 0; i < list(before).size(); ++i) {
    const auto& order = list(before)[i].as_object();
    SCOPED_TRACE(std::string(order.at("followOrderId").as_string()));
    const std::int64_t openTime = std::stoll(std::string(order.at("openTime").as_string()));
    EXPECT_LT(openTime, world.startMs());
    const sim::Symbol* s = world.symbol(std::string(order.at("symbol").as_string()));
    ASSERT_TRUE(s);
    const sim::Bar minute = world.bars(*s, 60, openTime + 1, 1).back();
    const double price = std::stod(std::string(order.at("openPrice").as_string()));
    EXPECT_GE(price, std::stod(minute.low));
    EXPECT_LE(price, std::stod(minute.high));
    EXPECT_EQ(list(after)[i].at("openTime"), order.at("openTime"));
    EXPECT_EQ(list(after)[i].at("openPrice"), order.at("openPrice"));
  }
}

TEST_F(FollowEndpoints, TheFeedSortsByTheOrderConditionAndKeepsItsOwnOrderForScore) {
  struct Case {
    const char* condition;
    const char* key;
  };
  const Case cases[] = {{"TIME", "openTime"}, {"PROFIT", "profit"}, {"PEOPLE", "followPeopleCount"}};
  auto number = [](const json::value& v) {
    return v.is_string() ? std::stod(std::string(v.as_string())) : v.to_number<double>();
  };
  for (const auto& c : cases) {
    std::vector<double> keys;
    for (const char* page : {"1", "2"}) {
      auto answer = call("GET", std::string("/follow/order/orderList?pageSize=20&orderCondition=") + c.condition +
                                    "&pageNum=" + page,
                         {}, false);
      for (const auto& o : list(answer)) keys.push_back(number(o.at(c.key)));
    }
    ASSERT_EQ(keys.size(), 26u) << c.condition;
    EXPECT_TRUE(std::is_sorted(keys.rbegin(), keys.rend())) << c.condition << " goes from the largest down";
  }
  const auto score = call("GET", "/follow/order/orderList?pageNum=1&pageSize=20&orderCondition=SCORE", {}, false);
  const auto plain = call("GET", "/follow/order/orderList?pageNum=1&pageSize=20", {}, false);
  EXPECT_EQ(list(score), list(plain));
}

TEST_F(FollowEndpoints, AnOrderDetailIsFoundByItsIdAndAnUnknownIdIsRefused) {
  const auto found = call("GET", "/follow/order/orderDetail?followOrderId=FO1003", {}, false);
  ASSERT_EQ(code(found), 200);
  EXPECT_EQ(found.at("data").at("followOrderId"), "FO1003");
  const auto closed = call("GET", "/follow/order/orderDetail?followOrderId=FO1027", {}, false);
  ASSERT_EQ(code(closed), 200);
  EXPECT_TRUE(closed.at("data").at("alreadyCloseAll").as_bool());
  for (const char* id : {"", "FO1003%26x%3D2", "nope"})
    EXPECT_NE(code(call("GET", std::string("/follow/order/orderDetail?followOrderId=") + id, {}, false)), 200) << id;
}

TEST_F(FollowEndpoints, AMastersOrdersSplitIntoOpenAndClosed) {
  auto open = call("GET", "/follow/order/masterOrderList?pageNum=1&pageSize=20&masterUserId=20001&type=NEW");
  auto closed = call("GET", "/follow/order/masterOrderList?pageNum=1&pageSize=20&masterUserId=20001&type=HISTORY");
  ASSERT_FALSE(list(open).empty());
  ASSERT_FALSE(list(closed).empty());
  for (const auto& o : list(open)) EXPECT_FALSE(o.at("alreadyCloseAll").as_bool());
  for (const auto& o : list(closed)) {
    EXPECT_TRUE(o.at("alreadyCloseAll").as_bool());
    EXPECT_TRUE(o.as_object().contains("totalCloseProfit"));
  }
  auto detail = call("GET", "/follow/order/orderDetail?followOrderId=FO1001");
  ASSERT_EQ(code(detail), 200);
  EXPECT_EQ(detail.at("data").at("symbol").as_string(), "XAUUSD");
  EXPECT_EQ(code(call("GET", "/follow/order/orderDetail?followOrderId=FO9")), 400);
}

TEST_F(FollowEndpoints, PublishingAPositionPutsItInTheFeedAndMineAndCopiesAreMine) {
  auto opened = call("POST", "/trade/order/open",
                     {{"accountId", "D10001"}, {"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "0.05"}, {"price", "1"}});
  ASSERT_EQ(code(opened), 200) << json::serialize(opened);
  const std::string orderId = std::to_string(opened.at("data").at("orderId").as_int64());

  auto offered = [&] {
    const auto positions = call("GET", "/trade/query/holdPositionRealtime/list?accountId=D10001");
    for (const auto& p : positions.at("data").as_array())
      if (std::to_string(p.at("orderId").as_int64()) == orderId) return p.at("publishOrderFlag").as_bool();
    return false;
  };
  EXPECT_TRUE(offered()) << "a master's position is offered for publishing";
  EXPECT_EQ(code(call("POST", "/follow/order/publishOrder", {{"openOrderId", orderId}, {"accountId", ""}})), 400)
      << "no account";
  EXPECT_EQ(code(call("POST", "/follow/order/publishOrder", {{"openOrderId", "1"}, {"accountId", "D10001"}})), 400)
      << "no such position";
  ASSERT_EQ(code(call("POST", "/follow/order/publishOrder", {{"openOrderId", orderId}, {"accountId", "D10001"}})), 200);
  EXPECT_EQ(code(call("POST", "/follow/order/publishOrder", {{"openOrderId", orderId}, {"accountId", "D10001"}})), 400)
      << "published once";

  const auto feed = call("GET", "/follow/order/orderList?pageNum=1&pageSize=20");
  EXPECT_EQ(list(feed)[0].at("followOrderId").as_string(), "FU" + orderId);
  EXPECT_EQ(list(feed)[0].at("surplusVolume").as_string(), "0.05");
  const auto mine = call("POST", "/follow/order/mineOrder", {{"mineOrderType", "PUBLISH"}, {"pageNum", "1"}, {"pageSize", "20"}});
  ASSERT_EQ(list(mine).size(), 1u);
  EXPECT_FALSE(offered()) << "published once";

  ASSERT_EQ(code(call("POST", "/trade/order/open", {{"accountId", "D10001"}, {"symbol", "EURUSD"}, {"direction", "BUY"},
                                                    {"volume", "0.02"}, {"price", "1"}, {"copyId", "FO1001"}})),
            200);
  const auto copied = call("POST", "/follow/order/mineOrder", {{"mineOrderType", "FOLLOW"}, {"pageNum", "1"}, {"pageSize", "20"}});
  ASSERT_EQ(list(copied).size(), 1u);
  EXPECT_EQ(list(copied)[0].at("followOrderId").as_string(), "FO1001");
}

TEST_F(FollowEndpoints, CashbackTiersAndTheirRulesAreServedAsTheSheetReadsThem) {
  auto config = call("GET", "/front/common/config?keys=followerRewardRule", {}, false);
  const auto tiers = json::parse(config.at("data").at("followerRewardRule").as_string());
  ASSERT_TRUE(tiers.is_array());
  for (const auto& t : tiers.as_array())
    for (const char* key : {"startVolume", "endVolume", "reward"}) EXPECT_TRUE(t.as_object().contains(key)) << key;
  auto text = call("GET", "/front/common/text?keys=followOrderPartRule", {}, false);
  const auto items = json::parse(text.at("data").at("list").at(0).at("value").as_string());
  ASSERT_TRUE(items.is_array());
  EXPECT_EQ(items.at(0).at("type").as_string(), "title");
  auto bonus = call("GET", "/follow/order/followBonus?volume=0.5", {}, false);
  EXPECT_EQ(bonus.at("data").at("reward").as_string(), "5.00");
}

}  // namespace
