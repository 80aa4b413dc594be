// Weekly and monthly bars on the calendar: Mondays and the 1st of each month (UTC), the same
// history whichever page asks, and the live bar's week or month last.
#include "CalendarBars.h"
#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

namespace {

namespace json = boost::json;

constexpr std::int64_t kDayMs = 86400000;
constexpr std::int64_t kJan1st2024 = 1704067200000;  // a Monday

TEST(CalendarBarsTest, WeeksStartOnMondayAndMonthsOnTheFirst) {
  const std::pair<std::int64_t, std::int64_t> weeks[] = {
      {kJan1st2024, kJan1st2024},
      {kJan1st2024 + 7 * kDayMs - 1, kJan1st2024},                     // Sunday night
      {kJan1st2024 + 7 * kDayMs, kJan1st2024 + 7 * kDayMs},
      {kJan1st2024 - 1, kJan1st2024 - 7 * kDayMs},
      {3 * kDayMs, -3 * kDayMs},                                        // the epoch's own week
  };
  for (const auto& [ms, start] : weeks) EXPECT_EQ(sim::weekStartMs(ms), start) << ms;

  const std::int64_t feb1 = kJan1st2024 + 31 * kDayMs, mar1 = feb1 + 29 * kDayMs;
  EXPECT_EQ(sim::monthStartMs(feb1 - 1), kJan1st2024);
  EXPECT_EQ(sim::monthStartMs(feb1), feb1);
  EXPECT_EQ(sim::monthStartMs(mar1 + 5), mar1);
  EXPECT_EQ(sim::monthStartMs(mar1, 2), kJan1st2024);
  EXPECT_EQ(sim::monthStartMs(kJan1st2024, 1), kJan1st2024 - 31 * kDayMs) << "back across a year end";
}

class CalendarKLineTest : public testing_sim::RestApiFixture {
 protected:
  json::array bars(const char* type, const std::string& cursor = "") {
    std::map<std::string, std::string> params{{"symbolCode", "EURUSD"}, {"type", type}};
    if (!cursor.empty()) params["cursor"] = cursor;
    auto env = send(request("GET", "/market/kLine", params, ""));
    EXPECT_EQ(env.at("code").as_int64(), 200) << json::serialize(env);
    return env["data"].as_array();
  }
};

TEST_F(CalendarKLineTest, WeeklyAndMonthlyPagesFollowTheCalendarAndAgreeWhenPaged) {
  nowMs = kJan1st2024 + 45 * kDayMs + 3600000;  // 2024-02-15 01:00, a Thursday
  const auto week = bars("WEEK");
  ASSERT_EQ(week.size(), 200u);
  EXPECT_EQ(week.back().at("t").as_int64(), kJan1st2024 + 42 * kDayMs) << "the Monday of the live week";
  for (const auto& b : week) EXPECT_EQ(sim::weekStartMs(b.at("t").as_int64()), b.at("t").as_int64());

  const auto month = bars("MONTH");
  EXPECT_EQ(month.back().at("t").as_int64(), kJan1st2024 + 31 * kDayMs) << "February 1st";
  EXPECT_EQ(month[198].at("t").as_int64(), kJan1st2024);
  for (const auto& b : month) EXPECT_EQ(sim::monthStartMs(b.at("t").as_int64()), b.at("t").as_int64());

  const auto older = bars("MONTH", std::to_string(month[100].at("t").as_int64()));
  ASSERT_EQ(older.size(), 200u);
  EXPECT_EQ(older.back().at("t"), month[99].at("t"));
  EXPECT_EQ(older.back().at("c"), month[99].at("c")) << "paging gives the same history";

  const auto hours = bars("MINUTE60");
  EXPECT_EQ(hours.back().at("t").as_int64(), kJan1st2024 + 45 * kDayMs + 3600000) << "other periods keep their grid";
}

}  // namespace
