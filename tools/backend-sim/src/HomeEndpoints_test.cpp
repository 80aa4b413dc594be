#include "RestApi.h"

#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

namespace json = boost::json;

using HomeEndpoints = testing_sim::RestApiFixture;

TEST_F(HomeEndpoints, NoticesRoomsAndFullProfitPostsNeedNoSession) {
  auto notices = send(request("GET", "/front/message/notice/index"));
  ASSERT_EQ(notices.at("code").as_int64(), 200);
  ASSERT_FALSE(notices.at("data").as_array().empty());
  for (const char* key : {"id", "title", "content", "link", "time"})
    EXPECT_TRUE(notices.at("data").as_array()[0].as_object().contains(key)) << key;

  auto rooms = send(request("GET", "/live/livingList"));
  ASSERT_EQ(rooms.at("code").as_int64(), 200);
  EXPECT_EQ(rooms.at("data").as_array()[0].at("id").as_int64(), 7);

  auto posts = send(request("GET", "/front/common/profitPost?pageNo=3&pageSize=20"));
  ASSERT_EQ(posts.at("code").as_int64(), 200);
  const auto& page = posts.at("data").as_object();
  EXPECT_EQ(page.at("list").as_array().size(), 5u) << "45 posts: the third page holds the last five";
  EXPECT_FALSE(page.at("haveNext").as_bool());
  for (const char* key : {"nickname", "profilePhoto", "symbol", "openDirection", "openPrice", "closePrice", "volume",
                          "closeTime", "profit"})
    EXPECT_TRUE(page.at("list").as_array()[0].as_object().contains(key)) << key;
}

// A shared trade is recent and its profit follows from its prices and size.
TEST_F(HomeEndpoints, ProfitPostsAreRecentAndTheirProfitFollowsFromThePrices) {
  const std::map<std::string, double> contract = {
      {"EURUSD", 100000}, {"XAUUSD", 100}, {"BTCUSD", 1}, {"US30", 1}, {"AAPL", 1}};
  auto posts = send(request("GET", "/front/common/profitPost?pageNo=1&pageSize=20"));
  for (const auto& v : posts.at("data").at("list").as_array()) {
    const auto& p = v.as_object();
    SCOPED_TRACE(boost::json::serialize(p));
    auto number = [&](const char* key) { return std::stod(std::string(p.at(key).as_string())); };
    const double move = number("closePrice") - number("openPrice");
    const double signedMove = p.at("openDirection").as_string() == "BUY" ? move : -move;
    EXPECT_NEAR(number("profit"), signedMove * number("volume") * contract.at(std::string(p.at("symbol").as_string())),
                0.01);
    const double closed = number("closeTime");
    EXPECT_LT(closed, double(nowMs));
    EXPECT_GT(closed, double(nowMs - 24LL * 3600 * 1000)) << "a recent trade closed today";
  }
}

TEST_F(HomeEndpoints, RankingResultsBelongToASignedInUser) {
  for (const char* path : {"/follow/master/masterEject", "/follow/master/profitRankingPopup"})
    EXPECT_EQ(code(request("GET", path)), 402) << path;
  const std::string token = login();
  auto master = send(request("GET", "/follow/master/masterEject", {}, token));
  ASSERT_EQ(master.at("code").as_int64(), 200);
  EXPECT_EQ(master.at("data").at("weekRanking").as_int64(), 3);
  EXPECT_FALSE(master.at("data").as_object().contains("identifier")) << "the client builds it";
  auto profit = send(request("GET", "/follow/master/profitRankingPopup", {}, token));
  ASSERT_EQ(profit.at("code").as_int64(), 200);
  EXPECT_TRUE(profit.at("data").at("inRankingList").as_bool());
}

TEST_F(HomeEndpoints, ThePromotionalPictureIsForMembersAndHomePicturesAreDrawn) {
  auto visitor = send(request("GET", "/front/common/banner?type=INDEX_POPUP"));
  ASSERT_EQ(visitor.at("code").as_int64(), 200);
  EXPECT_TRUE(visitor.at("data").as_array().empty());
  auto member = send(request("GET", "/front/common/banner?type=INDEX_POPUP", {}, login()));
  ASSERT_EQ(member.at("data").as_array().size(), 1u);
  const std::string img(member.at("data").as_array()[0].at("img").as_string());
  EXPECT_NE(img.find("/files/home/PROMO-"), std::string::npos) << img;
  EXPECT_EQ(send(request("GET", "/front/common/banner?type=INDEX")).at("data").as_array().size(), 3u);
}

}  // namespace
