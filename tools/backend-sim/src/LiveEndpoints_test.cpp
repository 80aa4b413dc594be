#include "RestApi.h"

#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

namespace {

namespace json = boost::json;

using LiveEndpoints = testing_sim::RestApiFixture;

// Sessions outlast the long gaps of watching.
struct LiveWatching : testing_sim::RestApiFixture {
  LiveWatching() : RestApiFixture(24 * 3600 * 1000LL) {}
};

TEST_F(LiveEndpoints, TheQuizKeepsItsAnswersUntilTheViewerHasSubmitted) {
  const std::string token = login();
  auto before = send(request("GET", "/live/questionList?recordId=7", {}, token));
  ASSERT_EQ(before.at("code").as_int64(), 200);
  ASSERT_EQ(before.at("data").as_array().size(), 3u);
  for (const auto& q : before.at("data").as_array()) {
    EXPECT_FALSE(q.as_object().contains("answer"));
    EXPECT_FALSE(q.as_object().contains("analyze"));
  }
  const std::string list = R"([{"questionId":"701","chooseAnswer":"A"},{"questionId":"702","chooseAnswer":"C"}])";
  EXPECT_EQ(send(request("POST", "/live/submitAnswer", {{"recordId", "7"}, {"answerList", list}})).at("code").as_int64(), 402)
      << "a signed-in viewer only";
  auto submitted = send(request("POST", "/live/submitAnswer", {{"recordId", "7"}, {"answerList", list}}, token));
  ASSERT_EQ(submitted.at("code").as_int64(), 200);
  EXPECT_EQ(submitted.at("data").at("trueCount").as_int64(), 1);
  EXPECT_EQ(submitted.at("data").at("cashback").as_double(), 2.5);
  auto after = send(request("GET", "/live/questionList?recordId=7", {}, token));
  const auto& second = after.at("data").as_array()[1].as_object();
  EXPECT_EQ(second.at("answer").as_string(), "B");
  EXPECT_EQ(second.at("userAnswer").as_string(), "C");
  auto stranger = send(request("GET", "/live/questionList?recordId=7"));
  EXPECT_FALSE(stranger.at("data").as_array()[0].as_object().contains("answer")) << "nor for anyone else";
}

TEST_F(LiveWatching, WatchTimeAdvancesWithTheServersClockBoundedPerReport) {
  const std::string token = login();
  auto watched = [&] {
    return send(request("GET", "/live/rewardProgress?recordId=7", {}, token)).at("data").at("totalWatchTime").as_int64();
  };
  const std::int64_t first = watched();
  nowMs += 10000;
  EXPECT_EQ(watched(), first + 10000);
  nowMs += 600000;
  EXPECT_EQ(watched(), first + 10000 + sim::kMaxWatchStepMs) << "a long gap counts one bounded step";
  EXPECT_EQ(send(request("GET", "/live/rewardProgress?recordId=7")).at("code").as_int64(), 402);
}

}  // namespace
