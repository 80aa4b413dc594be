#include "ChatWorld.h"
#include "RestApi.h"

#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

namespace json = boost::json;

using testing_sim::kGeneralParam;

using RestApiTest = testing_sim::RestApiFixture;

TEST_F(RestApiTest, LogsInWithAnEncryptedBodyAndServesTheUserRecord) {
  const std::string token = login();
  auto info = send(request("GET", "/user/info", {}, token));
  ASSERT_EQ(info.at("code").as_int64(), 200);
  EXPECT_EQ(info.at("data").at("id").as_string(), "10001");
  EXPECT_EQ(info.at("data").at("mobile").as_string(), "81-13800000001");
  EXPECT_EQ(code(request("PUT", "/user/auth/login", {{"mobile", "81-13800000001"}, {"password", "nope"}})), 603);
  // The bare number is another phone: users are keyed by calling code and number.
  EXPECT_EQ(code(request("PUT", "/user/auth/login", {{"mobile", "13800000001"}, {"password", "demo1234"}})), 604);
  EXPECT_EQ(code(request("PUT", "/user/auth/login", {{"mobile", "81-19999999999"}, {"password", "x"}})), 604);
}

TEST_F(RestApiTest, JsonBodyModeCarriesEncryptedJsonText) {
  const std::string stamp = std::to_string(nowMs);
  sim::HttpIn in = request("PUT", "/user/auth/login");
  in.contentType = "application/json";
  in.body = json::serialize(json::object{
      {"data", testing_sim::independentEncrypt(R"({"mobile":"81-13800000001","password":"demo1234"})", stamp)},
      {"stamp", stamp}});
  EXPECT_EQ(code(in), 200);
}

TEST_F(RestApiTest, BadHeadersAndBodiesGetAnErrorEnvelope) {
  struct Case {
    const char* name;
    std::function<void(sim::HttpIn&)> spoil;
  } cases[] = {
      {"no GeneralParam", [](sim::HttpIn& in) { in.generalParam.reset(); }},
      {"GeneralParam not JSON", [](sim::HttpIn& in) { in.generalParam = "{\"appType\":"; }},
      {"GeneralParam lacks a key", [](sim::HttpIn& in) { in.generalParam = R"({"appType":"VORKAPLENT"})"; }},
      {"GeneralParam not UTF-8", [](sim::HttpIn& in) { in.generalParam = "{\"a\":\"\xc3\"}"; }},
      {"body under a wrong stamp", [](sim::HttpIn& in) { in.body.replace(in.body.size() - 13, 13, "1234567890123"); }},
      {"body not Base64", [](sim::HttpIn& in) { in.body = "data=%21%21%21%21&stamp=1700000000000"; }},
      {"body without stamp", [](sim::HttpIn& in) { in.body = in.body.substr(0, in.body.find("&stamp")); }},
      {"plain form body", [](sim::HttpIn& in) { in.body = "mobile=1&password=2"; }},
      {"JSON body not UTF-8", [](sim::HttpIn& in) { in.contentType = "application/json"; in.body = "{\"data\":\"\xff\"}"; }},
  };
  for (const auto& c : cases) {
    auto in = request("PUT", "/user/auth/login", {{"mobile", "81-13800000001"}, {"password", "demo1234"}});
    c.spoil(in);
    auto env = send(in);
    EXPECT_EQ(env.at("code").as_int64(), 400) << c.name;
    EXPECT_NE(env.at("msg").as_string(), "") << c.name;
  }
  EXPECT_EQ(code(request("GET", "/no/such/path")), 404);
  EXPECT_EQ(code(request("DELETE", "/user/info")), 405);
}

TEST_F(RestApiTest, SessionPathsAnswer402ForUnknownOrExpiredTokensAnd540ForRestrictedWrites) {
  EXPECT_EQ(code(request("GET", "/user/info")), 402);
  EXPECT_EQ(code(request("GET", "/user/info", {}, "not-a-token")), 402);
  const std::string token = login();
  EXPECT_EQ(code(request("GET", "/user/info", {}, token)), 200);
  nowMs += 60001;  // past the token's lifetime
  EXPECT_EQ(code(request("GET", "/user/info", {}, token)), 402);

  const std::string restricted = login("81-13800000003");
  EXPECT_EQ(code(request("GET", "/user/info", {}, restricted)), 200);
  EXPECT_EQ(code(request("PUT", "/user/info/update", {{"nickname", "x"}}, restricted)), 540);
}

TEST_F(RestApiTest, TokenRefreshReplacesTheOldToken) {
  const std::string token = login();
  auto env = send(request("PUT", "/user/auth/token/refresh", {}, token));
  ASSERT_EQ(env.at("code").as_int64(), 200);
  const std::string fresh(env.at("data").as_string());
  EXPECT_NE(fresh, token);
  EXPECT_EQ(code(request("GET", "/user/info", {}, token)), 402);
  EXPECT_EQ(code(request("GET", "/user/info", {}, fresh)), 200);
}

TEST_F(RestApiTest, ALoginBeyondTheSessionLimitEndsTheOldestSessionOnly) {
  std::vector<std::string> tokens;
  for (std::size_t i = 0; i <= sim::DemoWorld::kMaxSessionsPerUser; ++i) tokens.push_back(login());
  EXPECT_EQ(code(request("GET", "/user/info", {}, tokens.front())), 402);
  for (std::size_t i = 1; i < tokens.size(); ++i) EXPECT_EQ(code(request("GET", "/user/info", {}, tokens[i])), 200) << i;
}

TEST_F(RestApiTest, RegistrationChecksPhoneAndCode) {
  EXPECT_EQ(code(request("POST", "/user/auth/register", {{"mobile", "81-13800000001"}, {"password", "secret1"}, {"verificationCode", "888888"}})), 513);
  EXPECT_EQ(code(request("POST", "/user/auth/register", {{"mobile", "13900000000"}, {"password", "secret1"}, {"verificationCode", "888888"}})), 513);
  EXPECT_EQ(code(request("POST", "/user/auth/register", {{"mobile", "81-13900000000"}, {"password", "secret1"}, {"verificationCode", "111111"}})), 630);
  EXPECT_EQ(code(request("POST", "/user/auth/register", {{"mobile", "81-13900000000"}, {"password", "secret1"}, {"verificationCode", ""}})), 631);
  auto env = send(request("POST", "/user/auth/register", {{"mobile", "81-13900000000"}, {"password", "secret1"}, {"verificationCode", "888888"}}));
  ASSERT_EQ(env.at("code").as_int64(), 200);
  EXPECT_EQ(code(request("GET", "/user/info", {}, std::string(env.at("data").at("token").as_string()))), 200);
}

// Registered users are numbered by registrations alone, apart from every seeded record, so that a
// record added to the world moves nobody.
TEST_F(RestApiTest, RegisteredUsersTakeNumbersOfTheirOwn) {
  std::vector<std::string> ids;
  for (const char* mobile : {"81-13900000001", "81-13900000002"}) {
    auto env = send(request("POST", "/user/auth/register", {{"mobile", mobile}, {"password", "secret1"}, {"verificationCode", "888888"}}));
    ASSERT_EQ(env.at("code").as_int64(), 200) << mobile;
    ids.push_back(std::string(env.at("data").at("userId").as_string()));
  }
  EXPECT_EQ(ids, (std::vector<std::string>{std::to_string(sim::kFirstRegisteredUserId), std::to_string(sim::kFirstRegisteredUserId + 1)}));
}

TEST_F(RestApiTest, SwitchesAreReadAndUpdatedPerUser) {
  const std::string token = login();
  EXPECT_EQ(code(request("PUT", "/common/switch/updateSwitch", {{"type", "MARKET_ALARM"}, {"status", "DISABLE"}}, token)), 200);
  EXPECT_EQ(code(request("PUT", "/common/switch/updateSwitch", {{"type", "MARKET_ALARM"}, {"status", "OFF"}}, token)), 400);
  auto env = send(request("GET", "/common/switch/getSwitchList", {{"types", "MARKET_ALARM,FRONT_NOTICE"}}, token));
  ASSERT_EQ(env.at("data").as_array().size(), 2u);
  EXPECT_EQ(env.at("data").at(0).at("status").as_string(), "DISABLE");
  EXPECT_EQ(env.at("data").at(1).at("status").as_string(), "ENABLE");
  // Another user's switches are untouched.
  auto other = send(request("GET", "/common/switch/getSwitchList", {{"types", "MARKET_ALARM"}}, login("81-13800000002")));
  EXPECT_EQ(other.at("data").at(0).at("status").as_string(), "ENABLE");
}

TEST_F(RestApiTest, PagesCarryListHaveNextAndPageFields) {
  struct Case {
    std::int64_t pageNo, pageSize;
    std::size_t items;
    bool haveNext;
  } cases[] = {{1, 20, 20, true}, {3, 20, 5, false}, {4, 20, 0, false}, {1, 100, 45, false}, {0, 0, 20, true}};
  for (const auto& c : cases) {
    auto env = send(request("GET", "/front/common/profitPost",
                            {{"pageNo", std::to_string(c.pageNo)}, {"pageSize", std::to_string(c.pageSize)}}));
    const auto& data = env.at("data").as_object();
    EXPECT_EQ(data.at("list").as_array().size(), c.items) << c.pageNo << "/" << c.pageSize;
    EXPECT_EQ(data.at("haveNext").as_bool(), c.haveNext) << c.pageNo << "/" << c.pageSize;
  }
  auto config = send(request("GET", "/front/common/config", {{"keys", "inviteReward,liveDisplaySwitch"}}));
  EXPECT_TRUE(config.at("data").at("inviteReward").is_string());  // each value is JSON text
  auto texts = send(request("GET", "/front/common/text", {{"keys", "bonusRule"}}));
  EXPECT_EQ(texts.at("data").at("list").at(0).at("key").as_string(), "bonusRule");
}

TEST_F(RestApiTest, MarketCatalogueAndKLinesAreConsistent) {
  auto cats = send(request("GET", "/symbol/category/list"));
  EXPECT_EQ(cats.at("data").as_array().size(), 5u);
  auto prices = send(request("GET", "/market/symbol/price", {{"symbolCodeList", "EURUSD,NOPE,XAUUSD"}}));
  ASSERT_EQ(prices.at("data").as_array().size(), 2u);
  auto first = send(request("GET", "/market/kLine", {{"symbolCode", "EURUSD"}, {"type", "H1"}}));
  const auto& bars = first.at("data").as_array();
  ASSERT_FALSE(bars.empty());
  for (std::size_t i = 1; i < bars.size(); ++i)
    EXPECT_EQ(bars[i].at("t").as_int64() - bars[i - 1].at("t").as_int64(), 3600000);
  // Paging back from the oldest bar continues the same history.
  const std::int64_t oldest = bars[0].at("t").as_int64();
  auto older = send(request("GET", "/market/kLine", {{"symbolCode", "EURUSD"}, {"type", "H1"}, {"cursor", std::to_string(oldest) + ".0"}}));
  EXPECT_EQ(older.at("data").as_array().back().at("t").as_int64(), oldest - 3600000);
  EXPECT_EQ(code(request("GET", "/market/kLine", {{"symbolCode", "EURUSD"}, {"type", "X9"}})), 400);
  EXPECT_EQ(code(request("GET", "/market/kLine", {{"symbolCode", "EURUSD"}, {"type", "H1"}, {"cursor", "nan"}})), 400);
}

// A listed quote carries its time like a pushed one, so a row shows it before the next push; a
// closed market's quote has none.
TEST_F(RestApiTest, ListedQuotesCarryTheTimeOfTheQuote) {
  world.tick();
  auto prices = send(request("GET", "/market/symbol/price", {{"symbolCodeList", "AAPL,EURUSD,JP225"}}));
  const auto& list = prices.at("data").as_array();
  ASSERT_EQ(list.size(), 3u);
  for (const auto& v : list) {
    const std::string code(v.at("symbolCode").as_string());
    if (code == "JP225") EXPECT_FALSE(v.as_object().contains("t")) << json::serialize(v);
    else EXPECT_EQ(v.at("t").to_number<std::int64_t>(), world.lastTickMs()) << json::serialize(v);
  }
}

TEST_F(RestApiTest, UploadsNeedASessionAndNeverUseTheClientFileNameAsAPath) {
  sim::HttpIn in = request("POST", "/common/upload");
  in.generalParam.reset();
  in.contentType = "multipart/form-data; boundary=B";
  in.body =
      "--B\r\nContent-Disposition: form-data; name=\"uploadType\"\r\n\r\nAVATAR\r\n"
      "--B\r\nContent-Disposition: form-data; name=\"file\"; filename=\"../../etc/passwd.png\"\r\n"
      "Content-Type: image/png\r\n\r\nJPEG\r\n--B--\r\n";
  EXPECT_EQ(code(in), 402);
  in.authorization = "Bearer " + login();
  auto env = send(in);
  ASSERT_EQ(env.at("code").as_int64(), 200);
  const std::string url(env.at("data").at(0).as_string());
  EXPECT_EQ(url.rfind("/files/AVATAR/", 0), 0u) << url;
  EXPECT_EQ(url.find(".."), std::string::npos) << url;
}

TEST_F(RestApiTest, UploadedFilesGoOnlyToTheirOwnerOrTheChatTheyWereSentIn) {
  world.chat().seedDemoChats();  // the demo user and the trader share chat 7001
  const std::string demo = login(), trader = login("81-13800000002"), outsider = login("81-13800000005");
  auto upload = [&](const std::string& token, const char* type) {
    sim::HttpIn in = request("POST", "/common/upload");
    in.generalParam.reset();
    in.authorization = "Bearer " + token;
    in.contentType = "multipart/form-data; boundary=B";
    in.body = std::string("--B\r\nContent-Disposition: form-data; name=\"uploadType\"\r\n\r\n") + type +
              "\r\n--B\r\nContent-Disposition: form-data; name=\"file\"; filename=\"p.jpg\"\r\n"
              "Content-Type: image/jpeg\r\n\r\n\xFF\xD8JPEG\r\n--B--\r\n";
    return std::string(send(in).at("data").at(0).as_string());
  };
  auto status = [&](const std::string& path, const std::string& token) {
    sim::HttpIn in;
    in.method = "GET";
    in.target = path;
    if (!token.empty()) in.authorization = "Bearer " + token;
    return api.handle(in).status;
  };
  const std::string passport = upload(demo, "USER_IDENTITY"), again = upload(demo, "USER_IDENTITY");
  const std::string name = passport.substr(passport.rfind('/') + 1);
  const std::string random = name.substr(name.find('-') + 1);
  EXPECT_EQ(random.size(), 32u + 4u) << "128 random bits after the count: " << passport;
  EXPECT_EQ(random.find_first_not_of("0123456789abcdef"), 32u) << passport;
  EXPECT_NE(passport, again);
  const std::string picture = upload(trader, "CHAT_MESSAGE_IMAGE");
  ASSERT_EQ(code(request("POST", "/chat/sendMsg",
                         {{"chatType", "PRIVATE"}, {"imUserIdFrom", "900002"}, {"fileType", "IMAGE"}, {"fileUrl", picture},
                          {"imUserIdTo", "900001"}, {"userIdTo", "10001"}, {"chatId", "7001"}},
                         trader)),
            200);
  const std::string unsent = upload(trader, "CHAT_MESSAGE_AUDIO");
  struct Case {
    const char* who;
    std::string path, token;
    unsigned status;
  } cases[] = {
      {"a stranger without a token", passport, "", 404},
      {"another user", passport, trader, 404},
      {"the owner", passport, demo, 200},
      {"the sender", picture, trader, 200},
      {"the chat's other member", picture, demo, 200},
      {"someone outside the chat", picture, outsider, 404},
      {"no token", picture, "", 404},
      {"a chat member, for a voice never sent", unsent, demo, 404},
      {"its sender", unsent, trader, 200},
  };
  for (const Case& c : cases) EXPECT_EQ(status(c.path, c.token), c.status) << c.who << " asks for " << c.path;

  // Someone who knows a file's name cannot open it to a chat of their own, by its address or by a
  // quote of a message that never was; a member who has it may pass it on.
  auto sendToTrader = [&](const std::string& token, const char* imUserIdFrom, std::map<std::string, std::string> extra) {
    std::map<std::string, std::string> params{{"chatType", "PRIVATE"}, {"imUserIdFrom", imUserIdFrom}, {"fileType", "IMAGE"},
                                              {"imUserIdTo", "900002"}, {"userIdTo", "10002"}};
    for (auto& [key, value] : extra) params[key] = value;
    return code(request("POST", "/chat/sendMsg", params, token));
  };
  const std::string linked = "http://127.0.0.1:8080" + picture;
  const auto outsiderIm = std::to_string(world.userById("10005")->imUserId);
  EXPECT_EQ(sendToTrader(outsider, outsiderIm.c_str(), {{"fileUrl", picture}}), 403);
  EXPECT_EQ(sendToTrader(outsider, outsiderIm.c_str(), {{"fileUrl", linked}}), 403);
  EXPECT_EQ(sendToTrader(outsider, outsiderIm.c_str(), {{"fileUrl", "x" + picture}}), 403);
  EXPECT_EQ(sendToTrader(outsider, outsiderIm.c_str(),
                         {{"fileType", "TEXT"}, {"content", "look"}, {"quoteMessage", R"({"fileUrl":")" + linked + R"("})"}}),
            403);
  EXPECT_EQ(status(picture, outsider), 404u) << "still not theirs";
  EXPECT_EQ(sendToTrader(outsider, outsiderIm.c_str(), {{"fileType", "TEXT"}, {"content", "hello"}}), 200);
  EXPECT_EQ(sendToTrader(outsider, outsiderIm.c_str(), {{"fileUrl", upload(outsider, "CHAT_MESSAGE_IMAGE")}}), 200)
      << "their own upload";
  ASSERT_EQ(code(request("POST", "/chat/sendMsg",
                         {{"chatType", "PRIVATE"}, {"imUserIdFrom", "900001"}, {"fileType", "IMAGE"}, {"fileUrl", linked},
                          {"imUserIdTo", outsiderIm}, {"userIdTo", "10005"}},
                         demo)),
            200)
      << "forwarded by a member who has it";
  EXPECT_EQ(status(picture, outsider), 200u);
}

TEST_F(RestApiTest, FaultsOnDemandOverrideTheAnswer) {
  auto apply = [&](const char* settings) {
    sim::HttpIn in;
    in.method = "POST";
    in.target = "/__sim/faults";
    in.body = settings;
    return api.handle(in).status;
  };
  EXPECT_EQ(apply(R"({"path":"/front/common/update","code":540})"), 200u);
  EXPECT_EQ(code(request("GET", "/front/common/update")), 540);
  EXPECT_EQ(apply(R"({"path":"/front/common/update","body":"nonjson","delayMs":300})"), 200u);
  auto out = api.handle(request("GET", "/front/common/update"));
  EXPECT_EQ(out.contentType, "text/html");
  EXPECT_EQ(out.delayMs, 300);
  EXPECT_EQ(apply(R"({"path":"/front/common/update","body":"malformed"})"), 200u);
  boost::system::error_code ec;
  json::parse(api.handle(request("GET", "/front/common/update")).body, ec);
  EXPECT_TRUE(ec);
  EXPECT_EQ(apply(R"({"path":"/front/common/update","drop":true})"), 200u);
  EXPECT_TRUE(api.handle(request("GET", "/front/common/update")).drop);
  EXPECT_EQ(apply(R"({"path":"/x","delayMs":"soon"})"), 400u);
  EXPECT_EQ(apply("not json"), 400u);
  sim::HttpIn clear;
  clear.method = "DELETE";
  clear.target = "/__sim/faults";
  api.handle(clear);
  EXPECT_EQ(code(request("GET", "/front/common/update")), 200);
}

TEST_F(RestApiTest, AMarketMoveOnDemandShiftsTheBidOfAnOpenSymbolOnly) {
  auto move = [&](const char* settings) {
    sim::HttpIn in;
    in.method = "POST";
    in.target = "/__sim/moveBid";
    in.body = settings;
    return api.handle(in).status;
  };
  const std::int64_t before = world.symbol("EURUSD")->bid;
  EXPECT_EQ(move(R"({"symbol":"EURUSD","units":25})"), 200u);
  EXPECT_EQ(world.symbol("EURUSD")->bid, before + 25);
  EXPECT_EQ(move(R"({"symbol":"EURUSD","units":-40})"), 200u);
  EXPECT_EQ(world.symbol("EURUSD")->bid, before - 15);
  EXPECT_EQ(move(R"({"symbol":"NOSUCH","units":5})"), 404u);
  EXPECT_EQ(move("not json"), 400u);
}

TEST_F(RestApiTest, TheRequestJournalKeepsABoundedHeadOfEachBody) {
  sim::HttpIn big = request("PUT", "/user/auth/login",
                            {{"mobile", "81-13800000001"}, {"password", "demo1234"}, {"pad", std::string(300000, 'b')}});
  api.handle(big);
  sim::HttpIn small = request("PUT", "/user/auth/login", {{"mobile", "81-13800000001"}, {"password", "demo1234"}});
  api.handle(small);
  const auto listed = send(request("GET", "/__sim/requests"));
  const auto& entries = listed.at("data").as_array();
  ASSERT_EQ(entries.size(), 2u);
  const auto& first = entries[0].as_object();
  EXPECT_EQ(first.at("bodyLength").as_int64(), std::int64_t(big.body.size()));
  EXPECT_EQ(first.at("body").as_string(), big.body.substr(0, 4096));
  EXPECT_FALSE(first.at("params").as_object().contains("pad")) << "parameters that big are not kept";
  const auto& second = entries[1].as_object();
  EXPECT_EQ(second.at("body").as_string(), small.body) << "a small body is kept whole";
  EXPECT_EQ(second.at("params").at("mobile").as_string(), "81-13800000001");
}

}  // namespace

// A visitor's Markets tab lists the suggested symbols; a member's lists his own.
TEST_F(RestApiTest, TheWatchListAnswersVisitorsWithTheSuggestedSymbols) {
  auto codes = [](const boost::json::object& env) {
    std::vector<std::string> out;
    EXPECT_EQ(env.at("code").as_int64(), 200) << boost::json::serialize(env);
    for (const auto& s : env.at("data").as_array()) out.emplace_back(s.at("symbolCode").as_string());
    return out;
  };
  EXPECT_EQ(codes(send(request("GET", "/market/watchlist"))),
            (std::vector<std::string>{"EURUSD", "GBPUSD", "XAUUSD", "BTCUSD", "US30"}));
  EXPECT_EQ(codes(send(request("GET", "/market/watchlist", {}, login()))),
            (std::vector<std::string>{"EURUSD", "XAUUSD", "BTCUSD"}));
  EXPECT_EQ(code(request("PUT", "/market/watchlist/update", {{"watchlist", "EURUSD"}})), 402) << "only members keep a list";
}
