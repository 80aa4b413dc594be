#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace json = boost::json;

class AgentEndpointsTest : public testing_sim::RestApiFixture {};

// Another manager is granted only with the demo code sent to the caller's own phone.
TEST_F(AgentEndpointsTest, AChangeOfManagerNeedsTheCodeSentToTheUsersOwnPhone) {
  const std::string token = login();
  const auto feedback = [&](const char* change, const char* code) {
    return this->code(request("POST", "/crm/agent/feedback",
                              {{"agentId", "A-7001"}, {"content", "x"}, {"applyChangeAgent", change}, {"verificationCode", code}},
                              token));
  };
  EXPECT_EQ(feedback("0", ""), 200) << "plain feedback needs no code";
  EXPECT_EQ(feedback("1", "888888"), 631) << "no code was sent yet";
  EXPECT_EQ(code(request("POST", "/user/vcode/send", {{"type", "PHONE"}, {"dest", "81-13800000001"}}, token)), 200);
  EXPECT_EQ(feedback("1", "123456"), 635);
  EXPECT_EQ(feedback("1", "888888"), 200);
  EXPECT_EQ(feedback("1", "8888"), 200) << "the code page's four-digit demo code";
  EXPECT_EQ(code(request("POST", "/crm/agent/feedback", {{"agentId", "B-1"}, {"content", "x"}, {"applyChangeAgent", "0"}}, token)),
            404);
}

// The manager chats as a user of her own, not through another demo user's account: the chat
// opened with her names her.
TEST_F(AgentEndpointsTest, TheManagerChatsAsHerself) {
  const std::string token = login();
  const json::value info = send(request("GET", "/crm/agent/info", {}, token)).at("data");
  const std::string userId = std::to_string(info.at("agentUserId").to_number<std::int64_t>());
  const std::string imUserId = std::to_string(info.at("agentImUserId").to_number<std::int64_t>());
  for (const char* other : {"10001", "10002"}) EXPECT_NE(userId, other);
  for (const char* other : {"900001", "900002"}) EXPECT_NE(imUserId, other);
  const json::value chat = send(request(
      "GET", "/chat/getChat", {{"imUserIdFrom", "900001"}, {"imUserIdTo", imUserId}, {"userIdTo", userId}}, token));
  ASSERT_EQ(chat.at("code").as_int64(), 200);
  EXPECT_EQ(chat.at("data").at("name"), info.at("name"));
}

TEST_F(AgentEndpointsTest, ASavedEvaluationIsReadBackAndShownAsTheManagersRatings) {
  const std::string token = login();
  EXPECT_TRUE(send(request("GET", "/crm/agent/evaluation", {{"agentId", "A-7001"}}, token)).at("data").is_null())
      << "no evaluation yet";
  EXPECT_EQ(code(request("PUT", "/crm/agent/evaluation/update",
                         {{"agentId", "A-7001"}, {"attitudeRating", "4.0"}, {"responseTimelyRating", "3.5"}, {"content", "ok"}},
                         token)),
            200);
  auto evaluation = send(request("GET", "/crm/agent/evaluation", {{"agentId", "A-7001"}}, token));
  EXPECT_EQ(evaluation.at("data").at("attitudeRating"), "4.0");
  EXPECT_EQ(evaluation.at("data").at("content"), "ok");
  auto info = send(request("GET", "/crm/agent/info", {}, token));
  EXPECT_EQ(info.at("data").at("contactInfo").as_array().size(), 5u);
}

// The manager's ratings average the user's own one into the 24 earlier clients' (4.5 and 5.0); a
// new evaluation replaces only the user's own; a rating that is no number or off the scale is refused.
TEST_F(AgentEndpointsTest, TheUsersRatingIsAveragedIntoTheManagersAndReplacesOnlyHisOwn) {
  const std::string token = login();
  struct Case {
    const char* timely;
    const char* attitude;
    std::int64_t answer;
    const char* shownTimely;
    const char* shownAttitude;
    const char* overall;
  } cases[] = {
      {nullptr, nullptr, 200, "4.5", "5.0", "4.8"},  // only the earlier clients
      {"3.5", "1.0", 200, "4.5", "4.8", "4.7"},      // (24 x 4.5 + 3.5) / 25, (24 x 5 + 1) / 25
      {"0.0", "0", 200, "4.3", "4.8", "4.6"},        // the second one replaces the first
      {"five", "4.0", 400, "4.3", "4.8", "4.6"},     // refused: the last one stands
      {"4.0", "9", 400, "4.3", "4.8", "4.6"},
      {"", "4.0", 400, "4.3", "4.8", "4.6"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.timely ? k.timely : "-") + " / " + (k.attitude ? k.attitude : "-"));
    if (k.timely) {
      EXPECT_EQ(code(request("PUT", "/crm/agent/evaluation/update",
                             {{"agentId", "A-7001"}, {"attitudeRating", k.attitude}, {"responseTimelyRating", k.timely}},
                             token)),
                k.answer);
    }
    const auto info = send(request("GET", "/crm/agent/info", {}, token)).at("data");
    EXPECT_EQ(info.at("responseTimelyRating"), k.shownTimely);
    EXPECT_EQ(info.at("attitudeRating"), k.shownAttitude);
    EXPECT_EQ(info.at("overallRating"), k.overall);
  }
}

}  // namespace
