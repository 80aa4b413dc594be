#include "FileEndpoints.h"
#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

namespace json = boost::json;

class PayEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  std::string token = login();

  json::object answer(const char* path, std::map<std::string, std::string> params = {}) {
    return send(request("GET", path, params, token));
  }
};

TEST_F(PayEndpointsTest, ChannelsCoverEveryWayOfPaying) {
  const auto env = answer("/pay/channel/list");
  ASSERT_EQ(env.at("code").as_int64(), 200);
  const auto& list = env.at("data").as_array();
  std::set<std::string> openTypes, symbols;
  bool noTop = false, hot = false, hours = false, cashback = false, cashbonus = false;
  for (const auto& v : list) {
    const auto& c = v.as_object();
    SCOPED_TRACE(json::serialize(c));
    EXPECT_TRUE(c.at("id").is_int64());
    openTypes.insert(std::string(c.at("openType").as_string()));
    noTop |= c.at("limitMaxMoney").as_string() == "0";
    hot |= c.at("tag").as_string() == "HOT";
    hours |= !c.at("showPeriod").as_string().empty();
    if (auto it = c.find("cashbackDeadline"); it != c.end()) {
      cashback = true;
      EXPECT_GT(std::stoll(std::string(it->value().as_string())), nowMs) << "an offer still running";
    }
    cashbonus |= c.contains("cashbonusDeadline");
    if (auto it = c.find("amountList"); it != c.end()) {
      const auto& presets = it->value().as_object();
      symbols.insert(std::string(presets.at("currencySymbol").as_string()));
      EXPECT_EQ(presets.at("amount").as_array().size(), presets.at("amountInUSD").as_array().size());
    }
  }
  EXPECT_EQ(openTypes, (std::set<std::string>{"CREDITCARD", "REMITTANCE", "USDT", "H5", "H5_EXTERNAL"}));
  EXPECT_EQ(symbols, (std::set<std::string>{"HK$", "Rp", "$"}));
  EXPECT_TRUE(noTop && hot && hours && cashback && cashbonus);
}

TEST_F(PayEndpointsTest, EachChannelHasItsRateAndUnknownOnesAreRefused) {
  struct Case {
    const char* channelId;
    const char* currency;
    const char* rate;
    std::int64_t digits;
  };
  for (const Case& c : {Case{"101", "HKD", "7.8", 2}, Case{"104", "IDR", "15000", 0}, Case{"102", "USD", "1", 2}}) {
    const auto env = answer("/pay/exchange/rate/list", {{"channelId", c.channelId}});
    ASSERT_EQ(env.at("code").as_int64(), 200) << c.channelId;
    const auto& rate = env.at("data").as_object();
    EXPECT_EQ(rate.at("currency").as_string(), c.currency);
    EXPECT_EQ(rate.at("rate").as_string(), c.rate);
    EXPECT_EQ(rate.at("digits").as_int64(), c.digits);
  }
  EXPECT_EQ(answer("/pay/exchange/rate/list", {{"channelId", "999"}}).at("code").as_int64(), 400);
  EXPECT_EQ(answer("/pay/exchange/rate/list").at("code").as_int64(), 400);
  EXPECT_EQ(code(request("GET", "/pay/channel/list")), 402) << "signed-in users only";
}

TEST_F(PayEndpointsTest, EveryDepositAndWithdrawalChannelShowsALogoTheServerDraws) {
  for (const char* path : {"/pay/channel/list", "/pay/withdraw/common/channel"}) {
    const auto env = answer(path);
    ASSERT_EQ(env.at("code").as_int64(), 200) << path;
    ASSERT_FALSE(env.at("data").as_array().empty()) << path;
    for (const auto& v : env.at("data").as_array()) {
      const std::string icon(v.at("icon").as_string());
      SCOPED_TRACE(std::string(path) + " " + icon);
      const auto file = sim::serveFile("GET", icon);
      ASSERT_TRUE(file);
      EXPECT_EQ(file->contentType, "image/png");
      EXPECT_EQ(file->body.substr(1, 3), "PNG");
    }
  }
}

// Each shortcut and each way of paying the world names is served as its own picture.
TEST_F(PayEndpointsTest, EveryIconTheWorldNamesIsADistinctPicture) {
  std::map<std::string, std::string> pictures;  // icon address -> its PNG
  auto take = [&](const json::value& v) {
    const std::string icon(v.as_object().at("icon").as_string());
    SCOPED_TRACE(icon);
    const auto file = sim::serveFile("GET", icon);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->body.substr(1, 3), "PNG");
    pictures[icon] = file->body;
  };
  auto takeAll = [&](const json::object& env) {
    ASSERT_EQ(env.at("code").as_int64(), 200) << json::serialize(env);
    for (const auto& v : env.at("data").as_array()) take(v);
  };
  for (const char* type : {"INDEX", "MINE", "MINE_SERVICE"}) takeAll(answer("/front/common/menu", {{"type", type}}));
  takeAll(answer("/pay/channel/list"));
  takeAll(answer("/front/common/support"));
  std::set<std::string> drawings;
  for (const auto& [icon, png] : pictures) drawings.insert(png);
  EXPECT_EQ(drawings.size(), pictures.size()) << "two names share one picture";
  EXPECT_FALSE(sim::serveFile("GET", "/files/home/ICON-NOTHING.png"));
  EXPECT_FALSE(sim::serveFile("GET", "/files/home/PAY-3.png"));
}

}  // namespace
