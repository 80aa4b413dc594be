#include "Broker.h"
#include "DemoWorld.h"
#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

namespace json = boost::json;

// Trading as the demo user "81-13800000001" (demo account D10001, live account L10001 in group G1).
class TradeEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  TradeEndpointsTest() : RestApiFixture(24 * 3600 * 1000) {}

  std::string token = login();

  json::object call(const char* method, const char* path, std::map<std::string, std::string> params = {}) {
    return send(request(method, path, params, token));
  }
  using RestApiFixture::code;
  static std::int64_t code(const json::object& env) { return env.contains("code") ? env.at("code").as_int64() : -1; }
  static std::string text(const json::value& v, const char* key) { return std::string(v.at(key).as_string()); }
  static double number(const json::value& v, const char* key) { return std::strtod(text(v, key).c_str(), nullptr); }

  const sim::Symbol& symbol(const char* code) { return *world.symbol(code); }
  sim::Quote quote(const char* code, const std::string& group = "") {
    return world.quoteOf(symbol(code), world.lastTickMs(), group);
  }
  json::object capital(const char* account = "D10001") {
    auto env = call("GET", "/trade/account/capital", {{"accountId", account}});
    EXPECT_EQ(code(env), 200) << json::serialize(env);
    return env["data"].as_object();
  }
  json::array positions(const char* account = "D10001") {
    auto env = call("GET", "/trade/query/holdPositionRealtime/list", {{"accountId", account}});
    EXPECT_EQ(code(env), 200) << json::serialize(env);
    return env["data"].as_array();
  }
  json::object open(const char* direction, const char* volume, const char* account = "D10001",
                    const char* symbolCode = "EURUSD") {
    return call("POST", "/trade/order/open",
                {{"accountId", account}, {"symbol", symbolCode}, {"direction", direction}, {"volume", volume},
                 {"price", "1"}});
  }
  void tick(int times = 1) {
    for (int i = 0; i < times; ++i) {
      nowMs += 1000;
      world.tick();
    }
  }
};

TEST_F(TradeEndpointsTest, AccountsOfTheUserWithTheirState) {
  auto env = call("GET", "/trade/account/list");
  ASSERT_EQ(code(env), 200);
  const auto& list = env["data"].as_array();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(text(list[0], "accountId"), "D10001");
  EXPECT_EQ(text(list[0], "accountType"), "DEMO");
  EXPECT_FALSE(list[0].at("expired").as_bool());
  EXPECT_GT(list[0].at("timeLeftBeforeExpire").as_int64(), 0);
  EXPECT_EQ(text(list[1], "accountType"), "LIVE");
  EXPECT_EQ(text(list[1], "groupId"), "G1");
  EXPECT_EQ(list[1].at("leverage").as_int64(), 200);
  EXPECT_FALSE(list[1].at("underReview").as_bool());
  EXPECT_FALSE(text(list[1], "mtId").empty());

  const auto fresh = capital();
  EXPECT_EQ(text(fresh, "balance"), "100000.00");
  EXPECT_EQ(text(fresh, "equity"), "100000.00");
  EXPECT_EQ(text(fresh, "margin"), "0.00");
  EXPECT_EQ(text(fresh, "marginLevel"), "0");
  EXPECT_EQ(text(fresh, "creadit"), "0.00");

  // Only the caller's own accounts answer.
  for (const char* id : {"", "D10002", "nope"})
    EXPECT_EQ(code(call("GET", "/trade/account/capital", {{"accountId", id}})), 400) << id;
  EXPECT_EQ(code(send(request("GET", "/trade/account/list"))), 402);
}

TEST_F(TradeEndpointsTest, MarketOrdersFillAtTheSidesPriceAndProfitFollowsTheQuotes) {
  const sim::Quote before = quote("EURUSD");
  auto bought = open("BUY", "1.00");
  ASSERT_EQ(code(bought), 200) << json::serialize(bought);
  EXPECT_EQ(text(bought["data"], "price"), before.ask);
  auto sold = open("SELL", "0.50");
  ASSERT_EQ(code(sold), 200);
  EXPECT_EQ(text(sold["data"], "price"), before.bid);

  // Live prices trade on the group's narrower spread.
  auto live = open("BUY", "0.10", "L10001");
  ASSERT_EQ(code(live), 200);
  EXPECT_EQ(text(live["data"], "price"), quote("EURUSD", "G1").ask);

  tick(20);
  const sim::Quote now = quote("EURUSD");
  const auto list = positions();
  ASSERT_EQ(list.size(), 2u);
  // EURUSD profit is in dollars: change x lots x 100000.
  const double buyProfit = (std::stod(now.bid) - std::stod(before.ask)) * 100000;
  const double sellProfit = (std::stod(before.bid) - std::stod(now.ask)) * 50000;
  EXPECT_EQ(text(list[0], "direction"), "BUY");
  EXPECT_EQ(text(list[0], "currentPrice"), now.bid);
  EXPECT_NEAR(number(list[0], "profit"), buyProfit, 0.006);
  EXPECT_EQ(text(list[1], "currentPrice"), now.ask);
  EXPECT_NEAR(number(list[1], "profit"), sellProfit, 0.006);

  const auto account = capital();
  const double floating = number(account, "floatProfitLoss");
  EXPECT_NEAR(floating, number(list[0], "profit") + number(list[1], "profit"), 0.011);
  EXPECT_NEAR(number(account, "equity"), 100000 + floating, 0.001);
  // 1.5 lots of 100000 euros at leverage 100.
  EXPECT_NEAR(number(account, "margin"), 1.5 * 100000 * std::stod(before.ask) / 100, 15);
  EXPECT_NEAR(number(account, "freeMargin"), number(account, "equity") - number(account, "margin"), 0.001);
}

TEST_F(TradeEndpointsTest, OrdersThatTheBrokerRefuses) {
  const sim::Quote q = quote("EURUSD");
  const std::string below = sim::decimalText(std::stoll(std::string(q.bid).erase(1, 1)) - 500, 5);
  const std::string above = sim::decimalText(std::stoll(std::string(q.ask).erase(1, 1)) + 500, 5);
  struct Case { std::map<std::string, std::string> params; std::int64_t code; };
  const Case cases[] = {
      {{{"symbol", "NOPE"}, {"direction", "BUY"}, {"volume", "1"}}, 400},
      {{{"symbol", "EURUSD"}, {"direction", "HOLD"}, {"volume", "1"}}, 400},
      {{{"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "0.001"}}, 400},  // off the lot step
      {{{"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "51"}}, 400},
      {{{"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "-1"}}, 400},
      {{{"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "1"}, {"sl", above}}, 400},
      {{{"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "1"}, {"tp", below}}, 400},
      {{{"symbol", "EURUSD"}, {"direction", "SELL"}, {"volume", "1"}, {"sl", below}}, 400},
      {{{"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "1"}, {"sl", "abc"}}, 400},
      {{{"symbol", "BTCUSD"}, {"direction", "BUY"}, {"volume", "50"}}, sim::kCodeInsufficientMargin},
      {{{"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "1"}, {"sl", below}, {"tp", above}}, 200},
  };
  for (auto c : cases) {
    c.params["accountId"] = "D10001";
    const auto env = call("POST", "/trade/order/open", c.params);
    EXPECT_EQ(code(env), c.code) << json::serialize(env);
  }
  ASSERT_EQ(positions().size(), 1u);
  EXPECT_EQ(text(positions()[0], "sl"), below);
  // A live account of another user cannot be traded.
  EXPECT_EQ(code(open("BUY", "1", "L10002")), 400);
}

// The detail says in words, in the caller's language, why a position opened; the book keeps the code.
TEST_F(TradeEndpointsTest, PositionDetailWritesTheOpenReasonAsWords) {
  ASSERT_EQ(code(open("BUY", "0.10")), 200);
  const std::string orderId = std::to_string(positions()[0].at("orderId").as_int64());
  for (const auto& [locale, words] : {std::pair{"en", "Mobile app"}, std::pair{"de", "Mobile App"}}) {
    sim::HttpIn in = request("GET", "/trade/query/holdPosition/detail", {{"accountId", "D10001"}, {"orderId", orderId}}, token);
    std::string header = testing_sim::kGeneralParam;
    const std::string english = R"("locale":"en")";
    header.replace(header.find(english), english.size(), std::string(R"("locale":")") + locale + "\"");
    in.generalParam = header;
    auto env = send(in);
    ASSERT_EQ(code(env), 200) << json::serialize(env);
    EXPECT_EQ(text(env["data"], "openReason"), words) << locale;
  }
}

TEST_F(TradeEndpointsTest, ClosingPartlyThenFullyBooksDealsIntoTheBalance) {
  ASSERT_EQ(code(open("BUY", "1.00")), 200);
  const std::string orderId = std::to_string(positions()[0].at("orderId").as_int64());
  tick(5);

  auto partial = call("POST", "/trade/order/close", {{"accountId", "D10001"}, {"orderId", orderId}, {"volume", "0.3"}});
  ASSERT_EQ(code(partial), 200) << json::serialize(partial);
  ASSERT_EQ(positions().size(), 1u);
  EXPECT_EQ(text(positions()[0], "volume"), "0.70");
  const double firstProfit = number(partial["data"], "profit");
  EXPECT_NEAR(number(capital(), "balance"), 100000 + firstProfit, 0.001);

  EXPECT_EQ(code(call("POST", "/trade/order/close", {{"accountId", "D10001"}, {"orderId", orderId}, {"volume", "0.8"}})),
            400);
  auto rest = call("POST", "/trade/order/close", {{"accountId", "D10001"}, {"orderId", orderId}});
  ASSERT_EQ(code(rest), 200);
  EXPECT_TRUE(positions().empty());
  EXPECT_EQ(code(call("POST", "/trade/order/close", {{"accountId", "D10001"}, {"orderId", orderId}})), 400);

  auto deals = call("GET", "/trade/query/closePosition/list", {{"accountId", "D10001"}, {"page", "1"}, {"pageSize", "20"}});
  ASSERT_EQ(code(deals), 200);
  const auto& list = deals["data"].at("list").as_array();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(text(list[0], "volume"), "0.70");  // newest first
  EXPECT_EQ(text(list[1], "volume"), "0.30");
  EXPECT_EQ(text(list[1], "openDirection"), "BUY");
  EXPECT_FALSE(deals["data"].at("haveNext").as_bool());

  auto detail = call("GET", "/trade/query/closePosition/detail",
                     {{"accountId", "D10001"}, {"dealId", std::to_string(list[1].at("dealId").as_int64())}});
  ASSERT_EQ(code(detail), 200);
  EXPECT_EQ(text(detail["data"], "closeType"), "CLIENT");
  EXPECT_EQ(std::to_string(detail["data"].at("orderId").as_int64()), orderId);
  EXPECT_NEAR(number(capital(), "balance"), 100000 + firstProfit + number(rest["data"], "profit"), 0.001);

  auto flows = call("GET", "/trade/query/capitalFlow/list", {{"accountId", "D10001"}});
  ASSERT_EQ(code(flows), 200);
  ASSERT_EQ(flows["data"].at("list").as_array().size(), 1u);
  EXPECT_EQ(text(flows["data"].at("list").as_array()[0], "amount"), "100000.00");
}

TEST_F(TradeEndpointsTest, StopsCanBeChangedAndCloseThePositionWhenReached) {
  ASSERT_EQ(code(open("BUY", "1")), 200);
  const std::string orderId = std::to_string(positions()[0].at("orderId").as_int64());
  const std::int64_t bidUnits = std::stoll(std::string(quote("EURUSD").bid).erase(1, 1));
  // A take-profit just above the bid: the market reaches it within hours.
  const std::string tp = sim::decimalText(bidUnits + 20, 5);
  auto update = [&](const std::string& sl, const std::string& takeProfit) {
    return code(call("PUT", "/trade/order/update",
                     {{"accountId", "D10001"}, {"orderId", orderId}, {"sl", sl}, {"tp", takeProfit}}));
  };
  EXPECT_EQ(update("0", sim::decimalText(bidUnits - 50, 5)), 400);
  EXPECT_EQ(update("0", tp), 200);
  EXPECT_EQ(text(positions()[0], "tp"), tp);
  EXPECT_EQ(text(positions()[0], "sl"), "");

  for (int i = 0; i < 6 * 3600 && !positions().empty(); ++i) tick();
  ASSERT_TRUE(positions().empty());
  auto deals = call("GET", "/trade/query/closePosition/list", {{"accountId", "D10001"}});
  const auto& deal = deals["data"].at("list").as_array().at(0);
  EXPECT_EQ(text(deal, "tp"), tp);
  EXPECT_GE(std::stod(text(deal, "closePrice")), std::stod(tp));
  EXPECT_GT(number(deal, "profit"), 0);
}

TEST_F(TradeEndpointsTest, PendingOrdersWaitForTheirPriceAndThenFill) {
  const sim::Quote q = quote("XAUUSD");
  const std::int64_t ask = std::stoll(std::string(q.ask).erase(q.ask.find('.'), 1));
  const std::string stopPrice = sim::decimalText(ask + 10, 2);
  auto added = call("POST", "/trade/pending/add",
                    {{"accountId", "D10001"}, {"symbol", "XAUUSD"}, {"direction", "BUY"}, {"volume", "0.10"},
                     {"pendingPrice", stopPrice}});
  ASSERT_EQ(code(added), 200) << json::serialize(added);
  EXPECT_EQ(text(added["data"], "type"), "BUY_STOP");
  const std::string orderId = std::to_string(added["data"].at("orderId").as_int64());

  auto pending = [&] { return call("GET", "/trade/query/pendingRealtime/list", {{"accountId", "D10001"}})["data"].as_array(); };
  ASSERT_EQ(pending().size(), 1u);
  EXPECT_EQ(text(pending()[0], "pendingPrice"), stopPrice);
  EXPECT_EQ(code(call("PUT", "/trade/pending/update",
                      {{"accountId", "D10001"}, {"orderId", orderId}, {"pendingPrice", stopPrice}, {"sl", "1"}})),
            200);
  EXPECT_EQ(text(pending()[0], "sl"), "1.00");
  auto update = [&](std::map<std::string, std::string> levels) {
    levels["accountId"] = "D10001";
    levels["orderId"] = orderId;
    levels["pendingPrice"] = stopPrice;
    return code(call("PUT", "/trade/pending/update", levels));
  };
  EXPECT_EQ(update({}), 200);
  EXPECT_EQ(text(pending()[0], "sl"), "") << "a level left out of the update is removed";
  EXPECT_EQ(update({{"sl", "1"}}), 200);

  for (int i = 0; i < 2000 && !pending().empty(); ++i) tick();
  ASSERT_TRUE(pending().empty());
  const auto list = positions();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(std::to_string(list[0].at("orderId").as_int64()), orderId);
  EXPECT_GE(std::stod(text(list[0], "openPrice")), std::stod(stopPrice));
  EXPECT_EQ(text(list[0], "sl"), "1.00");

  auto both = call("GET", "/trade/query/holdingAndPending", {{"accountId", "D10001"}, {"symbol", "XAUUSD"}});
  ASSERT_EQ(code(both), 200);
  EXPECT_EQ(both["data"].at("holding").as_array().size(), 1u);
  EXPECT_TRUE(both["data"].at("pending").as_array().empty());
  EXPECT_TRUE(call("GET", "/trade/query/holdingAndPending", {{"accountId", "D10001"}, {"symbol", "EURUSD"}})["data"]
                  .at("holding").as_array().empty());
}

TEST_F(TradeEndpointsTest, PendingOrdersThatTheBrokerRefusesOrCancels) {
  const sim::Quote q = quote("EURUSD");
  struct Case { const char* direction; std::string price; std::int64_t code; const char* type; };
  const Case cases[] = {
      {"BUY", "1.00000", 200, "BUY_LIMIT"},
      {"BUY", "1.20000", 200, "BUY_STOP"},
      {"SELL", "1.20000", 200, "SELL_LIMIT"},
      {"SELL", "1.00000", 200, "SELL_STOP"},
      {"BUY", q.ask, 400, ""},
      {"BUY", "", 400, ""},
      {"BUY", "1.000001", 400, ""},  // finer than the symbol's price step
  };
  for (const auto& c : cases) {
    auto env = call("POST", "/trade/pending/add",
                    {{"accountId", "D10001"}, {"symbol", "EURUSD"}, {"direction", c.direction}, {"volume", "0.01"},
                     {"pendingPrice", c.price}});
    EXPECT_EQ(code(env), c.code) << c.direction << " " << c.price << " " << json::serialize(env);
    if (c.code == 200) {
      EXPECT_EQ(text(env["data"], "type"), c.type);
    }
  }
  auto list = call("GET", "/trade/query/pendingRealtime/list", {{"accountId", "D10001"}})["data"].as_array();
  ASSERT_EQ(list.size(), 4u);
  const std::string first = std::to_string(list[0].at("orderId").as_int64());
  EXPECT_EQ(code(call("PUT", "/trade/pending/cancel", {{"accountId", "D10001"}, {"orderId", first}})), 200);
  EXPECT_EQ(code(call("PUT", "/trade/pending/cancel", {{"accountId", "D10001"}, {"orderId", first}})), 400);
  EXPECT_EQ(call("GET", "/trade/query/pendingRealtime/list", {{"accountId", "D10001"}})["data"].as_array().size(), 3u);
}

TEST_F(TradeEndpointsTest, OpeningAccountsAndTheDemoReset) {
  // A newly registered user has a demo account only.
  auto registered = send(request("POST", "/user/auth/register",
                                 {{"mobile", "81-13900000009"}, {"password", "demo1234"}, {"verificationCode", "888888"}}));
  ASSERT_EQ(code(registered), 200) << json::serialize(registered);
  token = login("81-13900000009");
  auto accounts = [&] { return call("GET", "/trade/account/list")["data"].as_array(); };
  ASSERT_EQ(accounts().size(), 1u);
  const std::string demo = text(accounts()[0], "accountId");
  EXPECT_EQ(code(call("POST", "/trade/account/open", {{"accountType", "DEMO"}})), 400);
  EXPECT_EQ(code(call("POST", "/trade/account/open", {{"accountType", "LIVE"}, {"leverage", "5000"}})), 400);

  EXPECT_EQ(code(call("POST", "/trade/account/open", {{"accountType", "LIVE"}, {"leverage", "300"}})), 200);
  ASSERT_EQ(accounts().size(), 2u);
  EXPECT_TRUE(accounts()[1].at("underReview").as_bool());
  EXPECT_EQ(accounts()[1].at("leverage").as_int64(), 300);
  EXPECT_EQ(text(call("GET", "/user/info/identity/status")["data"], "status"), "PENDING_REVIEW");
  EXPECT_TRUE(call("GET", "/trade/account/open/info")["data"].at("underReview").as_bool());
  EXPECT_EQ(code(open("BUY", "0.01", text(accounts()[1], "accountId").c_str())), 400);
  EXPECT_EQ(code(call("POST", "/trade/account/open", {{"accountType", "LIVE"}})), 400);

  nowMs += 31LL * 24 * 3600 * 1000;  // past the review and the demo's life
  token = login("81-13900000009");
  EXPECT_FALSE(accounts()[1].at("underReview").as_bool());
  EXPECT_EQ(text(call("GET", "/user/info/identity/status")["data"], "status"), "APPROVED");
  EXPECT_TRUE(accounts()[0].at("expired").as_bool());
  EXPECT_TRUE(accounts()[0].at("canReset").as_bool());
  EXPECT_EQ(code(open("BUY", "0.01", demo.c_str())), 400);

  EXPECT_EQ(code(call("POST", "/trade/account/open", {{"accountType", "DEMO"}})), 200);
  ASSERT_EQ(accounts().size(), 2u);
  EXPECT_FALSE(accounts()[0].at("expired").as_bool());
  EXPECT_EQ(code(open("BUY", "0.01", demo.c_str())), 200);
}

TEST_F(TradeEndpointsTest, Mt5PasswordChangeNeedsTheOldOne) {
  // The sim's MT5 passwords are its own demo data: "Mt5" + the account's digits + "pw".
  struct Case { const char* oldPassword; const char* newPassword; std::int64_t code; };
  const Case cases[] = {
      {"wrong", "newpass123", 604},
      {"", "newpass123", 604},
      {"Mt510001pw", "short", 400},
      {"Mt510001pw", "longerthansixteen1", 400},
      {"Mt510001pw", "onlylowercase", 400},
      {"Mt510001pw", "with\\backslash", 400},
      {"Mt510001pw", "newpass123", 200},
      {"Mt510001pw", "again12345", 604},
      {"newpass123", "again12345", 200},
  };
  for (const auto& c : cases)
    EXPECT_EQ(code(call("PUT", "/trade/account/password/change",
                        {{"accountId", "D10001"}, {"oldPassword", c.oldPassword}, {"newPassword", c.newPassword}})),
              c.code)
        << c.oldPassword << " -> " << c.newPassword;
  for (const char* path : {"/trade/account/password/sendEmail", "/trade/account/password/sendSms",
                           "/trade/account/mt5/download/email"}) {
    const auto env = call("GET", path, {{"accountId", "D10001"}});
    EXPECT_EQ(code(env), 200) << path;
    EXPECT_TRUE(env.at("data").is_null()) << path;  // the password never travels back
    EXPECT_EQ(code(call("GET", path, {{"accountId", ""}})), 400) << path;
  }
}

TEST_F(TradeEndpointsTest, AccountsBelowHalfTheirMarginAreStoppedOutWorstFirst) {
  ASSERT_EQ(code(open("BUY", "2")), 200);
  ASSERT_EQ(code(open("SELL", "0.01", "D10001", "XAUUSD")), 200);
  ASSERT_EQ(positions().size(), 2u);
  // The broker cuts the leverage: two lots of euros now need more than twice the equity.
  world.account("D10001")->leverage = 1;
  tick();
  const auto left = positions();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(text(left[0], "symbol"), "XAUUSD");
  auto deals = call("GET", "/trade/query/closePosition/list", {{"accountId", "D10001"}});
  const auto& deal = deals["data"].at("list").as_array().at(0);
  EXPECT_EQ(text(deal, "symbol"), "EURUSD");
  EXPECT_EQ(text(deal, "closeType"), "STOP_OUT");
}

}  // namespace
