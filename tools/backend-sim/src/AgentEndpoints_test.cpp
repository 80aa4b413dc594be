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
  EXPECT_EQ(info.at("data").at("responseTimelyRating"), "3.5");
  EXPECT_EQ(info.at("data").at("contactInfo").as_array().size(), 5u);
}

}  // namespace
