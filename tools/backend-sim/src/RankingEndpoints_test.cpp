#include "RestApi.h"

#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using RankingEndpoints = testing_sim::RestApiFixture;

TEST_F(RankingEndpoints, TheWeekRanksItsFiveMastersAndTheMonthTwo) {
  EXPECT_EQ(code(request("GET", "/follow/master/masterRankingList?rankingRequest=WEEK")), 200) << "the Community tab shows it signed out";
  const std::string token = login();
  for (auto [period, count] : {std::pair{"WEEK", 5u}, {"MONTH", 2u}}) {
    auto answer = send(request("GET", std::string("/follow/master/masterRankingList?rankingRequest=") + period, {}, token));
    ASSERT_EQ(answer.at("code").as_int64(), 200) << period;
    const auto& data = answer.at("data").as_object();
    EXPECT_LT(data.at("startTime").as_int64(), data.at("endTime").as_int64());
    ASSERT_EQ(data.at("rankingList").as_array().size(), count) << period;
    for (const char* key : {"userId", "nickname", "profilePhoto", "profitPercent", "masterDays"})
      EXPECT_TRUE(data.at("rankingList").as_array()[0].as_object().contains(key)) << key;
  }
}

TEST_F(RankingEndpoints, EachDayRanksItsOwnUsersTwentyAPage) {
  const std::string token = login();
  auto days = send(request("GET", "/follow/master/profitRankingDate", {}, token));
  ASSERT_EQ(days.at("data").as_array().size(), 7u) << "two more days than the picker holds";
  EXPECT_EQ(days.at("data").as_array()[0].at("daysAgo").as_int64(), 0) << "today first";

  auto first = send(request("GET", "/follow/master/profitRankingList?daysAgo=1&pageNum=1&pageSize=20", {}, token));
  ASSERT_EQ(first.at("code").as_int64(), 200);
  const auto& data = first.at("data").as_object();
  EXPECT_FALSE(data.contains("haveNext")) << "an object, not a page";
  EXPECT_EQ(data.at("profitRankingList").as_array().size(), 17u);
  EXPECT_EQ(data.at("currentUserProfitInfo").at("ranking").as_string(), "2");
  EXPECT_EQ(send(request("GET", "/follow/master/profitRankingList?daysAgo=0&pageNum=1&pageSize=20", {}, token))
                .at("data").at("profitRankingList").as_array().size(),
            14u);

  auto later = send(request("GET", "/follow/master/profitRankingList?daysAgo=3&pageNum=2&pageSize=20", {}, token));
  EXPECT_EQ(later.at("data").at("profitRankingList").as_array().size(), 3u) << "23 rows: three on page 2";
  EXPECT_EQ(later.at("data").at("profitRankingList").as_array()[0].at("ranking").as_string(), "21");
  EXPECT_EQ(code(request("GET", "/follow/master/profitRankingList?daysAgo=9&pageNum=1&pageSize=20", {}, token)), 400);
}

TEST_F(RankingEndpoints, AMasterWearsOnePhotoInEveryList) {
  const std::string token = login();
  std::map<std::string, std::set<std::string>> photos;  // nickname to the photos it was shown with
  auto collect = [&](const boost::json::array& rows) {
    for (const auto& row : rows) {
      const auto& o = row.as_object();
      photos[std::string(o.at("nickname").as_string())].insert(std::string(o.at("profilePhoto").as_string()));
    }
  };
  for (const char* period : {"WEEK", "MONTH"}) {
    auto ranking = send(request("GET", std::string("/follow/master/masterRankingList?rankingRequest=") + period, {}, token));
    collect(ranking.at("data").at("rankingList").as_array());
  }
  auto feed = send(request("GET", "/follow/order/orderList?pageNum=1&pageSize=20", {}, token));
  collect(feed.at("data").at("list").as_array());
  auto profile = send(request("GET", "/follow/master/masterInfo?masterUserId=20001", {}, token));
  collect(boost::json::array{profile.at("data")});
  ASSERT_GT(photos.size(), 3u);
  for (const auto& [name, seen] : photos) EXPECT_EQ(seen.size(), 1u) << name << " is shown with two faces";
}

}  // namespace
