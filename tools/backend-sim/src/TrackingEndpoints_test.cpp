#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace json = boost::json;

using TrackingEndpoints = testing_sim::RestApiFixture;

// "Top risers" lists only symbols that rose and "Top fallers" only those that fell, in order.
TEST_F(TrackingEndpoints, RisersAndFallersRankOnlyTheirOwnMoves) {
  struct Case {
    const char* type;
    int sign;
  };
  std::size_t ranked = 0;
  for (const Case& c : {Case{"RISE_TOP", 1}, Case{"FALL_TOP", -1}}) {
    SCOPED_TRACE(c.type);
    auto env = send(request("GET", "/ai/statistics/list", {{"type", c.type}}));
    ASSERT_EQ(env.at("code").as_int64(), 200) << json::serialize(env);
    double previous = c.sign * 1e9;
    for (const auto& v : env.at("data").as_array()) {
      const double change = std::stod(std::string(v.at("volatilityPercent").as_string()));
      EXPECT_GT(change * c.sign, 0) << json::serialize(v);
      EXPECT_LE(change * c.sign, previous * c.sign);
      EXPECT_EQ(v.at("direction").as_string(), c.sign > 0 ? "UP" : "DOWN");
      previous = change;
      ++ranked;
    }
  }
  EXPECT_GT(ranked, 0u) << "the demo world has movers";
}

// Every timeline item's move carries the sign of its direction, so a fall reads as one.
TEST_F(TrackingEndpoints, FluctuationMovesCarryTheSignOfTheirDirection) {
  auto env = send(request("GET", "/ai/statistics/marketFluctuationList", {{"pageNo", "1"}, {"pageSize", "100"}}));
  ASSERT_EQ(env.at("code").as_int64(), 200) << json::serialize(env);
  const auto& data = env.at("data");
  const auto& items = data.at("list").as_array();
  bool fell = false;
  for (const auto& v : items) {
    const double change = std::stod(std::string(v.at("volatilityPercent").as_string()));
    const bool down = v.at("direction").as_string() == "DOWN";
    fell = fell || down;
    if (down) EXPECT_LT(change, 0) << json::serialize(v);
    else EXPECT_GE(change, 0) << json::serialize(v);
  }
  EXPECT_TRUE(fell) << "the timeline holds falls";
}

}  // namespace
