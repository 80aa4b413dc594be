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
  EXPECT_EQ(submitted.at("data").at("cashback").as_double(), 0) << "the cashback is for every answer right";
  auto after = send(request("GET", "/live/questionList?recordId=7", {}, token));
  const auto& second = after.at("data").as_array()[1].as_object();
  EXPECT_EQ(second.at("answer").as_string(), "B");
  EXPECT_EQ(second.at("userAnswer").as_string(), "C");
  auto stranger = send(request("GET", "/live/questionList?recordId=7"));
  EXPECT_FALSE(stranger.at("data").as_array()[0].as_object().contains("answer")) << "nor for anyone else";
}

TEST_F(LiveEndpoints, TheQuizPaysOnlyWhenEveryQuestionIsAnsweredRight) {
  struct Case {
    const char* who;
    const char* list;
    std::int64_t right;
    double cashback;
  } cases[] = {
      {"81-13800000001", R"([{"questionId":"701","chooseAnswer":"A"},{"questionId":"702","chooseAnswer":"B"},{"questionId":"703","chooseAnswer":"A"}])", 3, 7.5},
      {"81-13800000002", R"([{"questionId":"701","chooseAnswer":"A"},{"questionId":"702","chooseAnswer":"B"},{"questionId":"703","chooseAnswer":"C"}])", 2, 0},
      {"81-13800000004", R"([{"questionId":"701","chooseAnswer":"A"},{"questionId":"701","chooseAnswer":"A"},{"questionId":"701","chooseAnswer":"A"}])", 1, 0},
  };
  for (const auto& c : cases) {
    const std::string token = login(c.who);
    auto submitted = send(request("POST", "/live/submitAnswer", {{"recordId", "7"}, {"answerList", c.list}}, token));
    ASSERT_EQ(submitted.at("code").as_int64(), 200) << c.who;
    EXPECT_EQ(submitted.at("data").at("trueCount").as_int64(), c.right) << c.list;
    EXPECT_EQ(submitted.at("data").at("cashback").as_double(), c.cashback) << c.list;
  }
}

TEST_F(LiveWatching, WatchTimeCountsOnlyWhileThePresenceRecordHasTheViewerInTheRoom) {
  const std::string token = login();
  auto watched = [&] {
    return send(request("GET", "/live/rewardProgress?recordId=7", {}, token)).at("data").at("totalWatchTime").as_int64();
  };
  auto report = [&](const char* direction) {
    // The client's "time" is ignored: the server's clock decides.
    return code(request("POST", "/live/uploadLiveInfo", {{"recordId", "7"}, {"direction", direction}, {"time", "99999999999000"}}, token));
  };
  const std::int64_t first = watched();
  nowMs += 60000;
  EXPECT_EQ(watched(), first) << "no time before \"IN\"";
  ASSERT_EQ(report("IN"), 200);
  nowMs += 10000;
  EXPECT_EQ(watched(), first + 10000);
  nowMs += 20000;
  ASSERT_EQ(report("HEARTBEAT"), 200);
  EXPECT_EQ(watched(), first + 30000);
  nowMs += 600000;
  EXPECT_EQ(watched(), first + 30000 + sim::kMaxWatchStepMs) << "a long gap counts one bounded step";
  nowMs += 5000;
  ASSERT_EQ(report("OUT"), 200);
  nowMs += 60000;
  EXPECT_EQ(watched(), first + 35000 + sim::kMaxWatchStepMs) << "nothing after \"OUT\"";
  EXPECT_EQ(send(request("GET", "/live/rewardProgress?recordId=7")).at("code").as_int64(), 402);
}

TEST_F(LiveEndpoints, EveryLikeRaisesTheRecordsLikeCount) {
  auto likes = [&] { return send(request("GET", "/live/recordDetail?recordId=7")).at("data").at("repeatableSupportCount").as_int64(); };
  const std::int64_t before = likes();
  for (int i = 0; i < 3; ++i) ASSERT_EQ(code(request("POST", "/live/repeatSupport", {{"recordId", "7"}})), 200);
  EXPECT_EQ(likes(), before + 3);
}

}  // namespace

namespace {

TEST_F(LiveEndpoints, TheListsGiveTheSubscriptionAsTheirModelsDeclareIt) {
  const std::string token = login();
  ASSERT_EQ(code(request("POST", "/live/orderColumn", {{"columnId", "4"}, {"orderFlag", "1"}}, token)), 200);
  auto rooms = send(request("GET", "/live/livingList", {}, token)).at("data").as_array();
  ASSERT_EQ(rooms.size(), 2u);
  for (const auto& room : rooms) {
    EXPECT_EQ(room.at("status").as_string(), "LIVING");
    EXPECT_TRUE(room.at("subscribeFlag").is_int64()) << "a number in the live list";
    for (const char* key : {"categoryList", "coverImage", "id", "liveTime", "pageviews", "title", "liveTeacherAvatar"})
      EXPECT_TRUE(room.as_object().contains(key)) << key;
  }
  EXPECT_EQ(rooms[1].at("subscribeFlag").as_int64(), 1) << "record 19 is of column 4";
  EXPECT_EQ(code(request("GET", "/live/livingList?accountId=someone-else", {}, token)), 400);
  auto coming = send(request("GET", "/live/columnList", {}, token)).at("data").as_array();
  ASSERT_EQ(coming.size(), 2u);
  EXPECT_TRUE(coming[0].at("subscribeFlag").is_bool()) << "a boolean in the column list";
  EXPECT_TRUE(coming[0].at("subscribeFlag").as_bool());
  auto second = send(request("GET", "/live/playbackList?pageNo=2&pageSize=20")).at("data");
  EXPECT_EQ(second.at("list").as_array().size(), 5u) << "25 recordings in pages of 20";
}

TEST_F(LiveEndpoints, RoomChatNeedsASessionAndViewersSendOnlyEmoji) {
  const auto comments = [&] {
    return send(request("GET", "/live/recordDetail?recordId=7")).at("data").at("commentCount").as_int64();
  };
  EXPECT_EQ(comments(), 0) << "an empty chat counts no comments";
  EXPECT_EQ(code(request("POST", "/im/sendMsg", {{"roomId", "7"}, {"content", "%5Bemo%263%3B%5D"}})), 402);
  EXPECT_EQ(code(request("GET", "/im/houseMasterFlag")), 402);
  // The viewer never funded an account, so he is no VIP.
  const std::string viewer = login("81-13800000004"), host = login("81-13800000002");
  EXPECT_FALSE(send(request("GET", "/im/houseMasterFlag", {}, viewer)).at("data").as_bool());
  EXPECT_TRUE(send(request("GET", "/im/houseMasterFlag", {}, host)).at("data").as_bool());
  struct Case {
    const char* who;
    const std::string* token;
    const char* content;
    std::int64_t code;
  } cases[] = {{"a viewer's expression", &viewer, "%5Bemo%263%3B%5D", 200},
               {"a viewer's emoji", &viewer, "nice \xF0\x9F\x91\x8D", 200},
               {"a viewer's text", &viewer, "hello", 400},
               {"a viewer's unknown code", &viewer, "%5Bemo%2699%3B%5D", 400},
               {"a host's text", &host, "Hi, 2 + 2!", 200},
               {"a host's 100%", &host, "up 100%", 200},
               {"an empty message", &host, "", 400}};
  for (const auto& c : cases)
    EXPECT_EQ(code(request("POST", "/im/sendMsg", {{"roomId", "7"}, {"content", c.content}}, *c.token)), c.code) << c.who;
  auto history = send(request("GET", "/im/lastList?roomId=7&length=100")).at("data").as_array();
  ASSERT_EQ(history.size(), 4u);
  EXPECT_EQ(history[0].at("content").as_string(), "[emo&3;]") << "decoded once more";
  EXPECT_EQ(history[2].at("level").as_string(), "999") << "the server says who hosts";
  ASSERT_FALSE(send(request("GET", "/user/vip", {}, viewer)).at("data").at("vip").as_bool());
  EXPECT_EQ(history[0].at("level").as_string(), "-1") << "no VIP mark on a viewer Me calls no VIP";
  EXPECT_EQ(history[3].at("content").as_string(), "up 100%");
  EXPECT_EQ(send(request("GET", "/im/houseMasterList?roomId=7&length=100")).at("data").as_array().size(), 2u);
  EXPECT_EQ(comments(), 4) << "the room counts the messages its chat holds";
}

TEST_F(LiveEndpoints, PresenceReportsNeedASessionAndAKnownDirection) {
  EXPECT_EQ(code(request("POST", "/live/uploadLiveInfo", {{"recordId", "7"}, {"direction", "IN"}, {"time", "1000"}})), 402);
  const std::string token = login();
  EXPECT_EQ(code(request("POST", "/live/uploadLiveInfo", {{"recordId", "7"}, {"direction", "IN"}, {"time", "1000"}}, token)), 200);
  EXPECT_EQ(code(request("POST", "/live/uploadLiveInfo", {{"recordId", "7"}, {"direction", "UP"}, {"time", "1000"}}, token)), 400);
  EXPECT_EQ(code(request("POST", "/live/uploadLiveInfo", {{"recordId", ""}, {"direction", "IN"}, {"time", "1000"}}, token)), 404);
  EXPECT_EQ(code(request("POST", "/live/repeatSupport", {{"recordId", "7"}})), 200);
  EXPECT_EQ(code(request("POST", "/live/addPageviews", {{"recordId", "99"}})), 404);
}

}  // namespace
