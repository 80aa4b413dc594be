#include "CATEGORY/NSDate+QDLTime.h"

#include "CATEGORY/DateTestSupport.h"

#include <gtest/gtest.h>

namespace {

using foundation::Date;

class TimeAgo : public datetest::DateCategoryTest {};

TEST_F(TimeAgo, PicksTheFirstMatchingRule) {
  const Date evening = local(2026, 3, 16, 20, 0);
  const Date earlyMorning = local(2026, 3, 16, 6, 40);
  const struct {
    const char* name;
    Date now;
    Date date;
    const char* text;
  } cases[] = {
      {"JustUnderAMinute", evening, evening.addingTimeInterval(-59.9), "刚刚"},
      {"Future", evening, evening.addingTimeInterval(3600), "刚刚"},
      {"OneMinute", evening, evening.addingTimeInterval(-60), "1分钟前"},
      {"NinetySecondsRoundsUp", evening, evening.addingTimeInterval(-90), "2分钟前"},
      {"JustUnderAnHourRounds", evening, evening.addingTimeInterval(-3599), "60分钟前"},
      {"OneHour", evening, evening.addingTimeInterval(-3600), "1小时前"},
      {"JustUnderSixHours", evening, evening.addingTimeInterval(-21599), "6小时前"},
      {"SevenHoursSameDay", evening, local(2026, 3, 16, 13, 0), "7小时前"},
      {"EarlyToday", evening, local(2026, 3, 16, 0, 30), "20小时前"},
      {"SevenHoursAgoWasYesterday", earlyMorning, local(2026, 3, 15, 23, 40), "昨天 23:40"},
      {"TwoDaysAgoThisYear", evening, local(2026, 3, 14, 9, 5), "03-14 09:05"},
      {"LastYear", evening, local(2025, 12, 30, 18, 0), "2025-12-30 18:00"},
  };
  for (const auto& c : cases) {
    setNow(c.now);
    EXPECT_EQ(mx_timeString(c.date), c.text) << c.name;
  }
}

}  // namespace
