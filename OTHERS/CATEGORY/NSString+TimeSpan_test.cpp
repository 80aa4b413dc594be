#include "CATEGORY/NSString+TimeSpan.h"

#include "support/ScopedDefaultTimeZone.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeSpan, FormatsMillisecondsInTheDeviceZone) {
  testsupport::ScopedDefaultTimeZone zone("Asia/Shanghai");
  const struct {
    const char* name;
    std::string text;
    const char* expected;
  } cases[] = {
      {"NoTimeIsDashes", timeSpane(0), "--"},
      {"WithoutAPatternTheDayAndTimeAsShown", timeSpane(1500), "1/1/1970, 8:00\u00a0AM"},
      {"EmptyPatternIsTheFullStamp", timeSpane(0, ""), "1970-01-01 08:00:00"},
      {"OwnPattern", timeSpane(1773619200000.0, "MM-dd HH:mm"), "03-16 08:00"},
      {"BeforeEpochIsNoTime", timeSpane(-1000), "--"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.name;
}

TEST(TimeSpan, UsesTheGivenCalendarsWeekRules) {
  testsupport::ScopedDefaultTimeZone zone("UTC");
  foundation::Calendar mondayWeeks;
  mondayWeeks.setFirstWeekday(2);
  mondayWeeks.setMinimumDaysInFirstWeek(4);
  // 2021-01-03 (a Sunday): week 1 when weeks start on Sunday, the last week of 2020 by ISO rules.
  const double sunday = 1609632000000.0;
  EXPECT_EQ(timeSpane(sunday, "w"), "2");
  EXPECT_EQ(timeSpane(sunday, "w", &mondayWeeks), "53");
}

}  // namespace
