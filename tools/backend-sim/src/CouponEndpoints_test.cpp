#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace json = boost::json;

class CouponEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  bool canReceive(const std::string& token) {
    auto env = send(request("GET", "/redpackage/canReceive", {}, token));
    EXPECT_EQ(env.at("code").as_int64(), 200) << json::serialize(env);
    return env.at("data").at("canReceive").as_bool();
  }
  std::string statusOf(const std::string& token, const std::string& id) {
    auto env = send(request("GET", "/association/list", {}, token));
    for (const auto& c : env.at("data").as_array())
      if (c.at("id").as_string() == id) return std::string(c.at("status").as_string());
    return "";
  }
};

// The demo user's coupon is claimed once; every later or foreign claim is refused with a message.
TEST_F(CouponEndpointsTest, TheDemoCouponIsClaimedOnceAndThenNoCouponWaits) {
  const std::string demo = login();
  const std::string trader = login("81-13800000002");
  EXPECT_TRUE(canReceive(demo));
  EXPECT_FALSE(canReceive(trader));
  struct Case {
    const char* name;
    std::string token;
    std::string id;
    std::int64_t code;
  } cases[] = {
      {"another user's coupon", trader, "CP10001", 3001},
      {"no id", demo, "", 3001},
      {"the demo user's coupon", demo, "CP10001", 200},
      {"the same again", demo, "CP10001", 3001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto env = send(request("POST", "/redpackage/get", {{"id", c.id}}, c.token));
    EXPECT_EQ(env.at("code").as_int64(), c.code);
    EXPECT_FALSE(env.at("msg").as_string().empty());
  }
  EXPECT_FALSE(canReceive(demo));
  EXPECT_EQ(code(request("GET", "/redpackage/canReceive")), 402) << "signed in only";
}

TEST_F(CouponEndpointsTest, JoiningACommunityKeepsItJoinedForThatUserOnly) {
  const std::string demo = login();
  const std::string trader = login("81-13800000002");
  EXPECT_EQ(statusOf(demo, "1"), "NOT_JOINED");
  EXPECT_EQ(statusOf(demo, "2"), "JOINED");
  EXPECT_EQ(code(request("POST", "/association/join", {{"associationId", "1"}}, demo)), 200);
  EXPECT_EQ(statusOf(demo, "1"), "JOINED");
  EXPECT_EQ(statusOf(trader, "1"), "NOT_JOINED");
  EXPECT_EQ(code(request("POST", "/association/join", {{"associationId", "9"}}, demo)), 404);
  EXPECT_EQ(code(request("POST", "/association/join", {{"associationId", ""}}, demo)), 400);
}

}  // namespace
