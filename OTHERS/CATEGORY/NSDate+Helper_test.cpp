#include "CATEGORY/NSDate+Helper.h"

#include "CATEGORY/DateTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using datetest::DateCategoryTest;
using foundation::Date;

using DateHelpers = DateCategoryTest;

const Date kMissing(std::numeric_limits<double>::quiet_NaN());

TEST(TimeFormattedSeconds, ShowsHoursOnlyWhenThereAreAny) {
  const struct {
    std::int64_t seconds;
    const char* text;
  } cases[] = {{0, "00:00"},       {59, "00:59"},       {125, "02:05"},          {3599, "59:59"},
               {3600, "01:00:00"}, {3725, "01:02:05"}, {360000, "100:00:00"}};
  for (const auto& c : cases) EXPECT_EQ(timeFormattedSeconds(c.seconds), c.text) << c.seconds;
}

TEST_F(DateHelpers, FieldsAndChineseWeekdayNamesFollowTheDeviceZone) {
  // 2026-03-15 is a Sunday; 23:30 UTC on the 14th is already the 15th at UTC+8.
  const Date sunday = testsupport::utcDate(2026, 3, 14, 23, 30, 15);
  EXPECT_EQ(year(sunday), 2026);
  EXPECT_EQ(month(sunday), 3);
  EXPECT_EQ(day(sunday), 15);
  EXPECT_EQ(hour(sunday), 7);
  EXPECT_EQ(minute(sunday), 30);
  EXPECT_EQ(seconds(sunday), 15);
  EXPECT_EQ(nthWeekday(sunday), 3);
  EXPECT_EQ(weekOfYear(sunday), 12);

  const char* names[] = {"星期天", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
  for (int i = 0; i < 7; ++i) {
    const Date date = dateByAddingDays(sunday, i);
    EXPECT_EQ(weekday(date), i + 1);
    EXPECT_EQ(weekdayForChinese(date), names[i]);
    EXPECT_EQ(isTypicallyWeekend(date), i == 0 || i == 6) << names[i];
    EXPECT_NE(isTypicallyWorkday(date), isTypicallyWeekend(date));
  }
}

TEST_F(DateHelpers, DayTestsCompareCalendarDaysOfTheDeviceZone) {
  setNow(local(2026, 3, 16, 0, 10));
  const struct {
    const char* name;
    Date date;
    bool today, tomorrow, yesterday;
  } cases[] = {
      {"StartOfToday", local(2026, 3, 16, 0, 0), true, false, false},
      {"EndOfToday", local(2026, 3, 16, 23, 59, 59), true, false, false},
      {"LateYesterday", local(2026, 3, 15, 23, 59), false, false, true},
      {"Tomorrow", local(2026, 3, 17, 12, 0), false, true, false},
      {"SameUTCDayButNotLocally", testsupport::utcDate(2026, 3, 15, 15, 0), false, false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isToday(c.date), c.today) << c.name;
    EXPECT_EQ(isTomorrow(c.date), c.tomorrow) << c.name;
    EXPECT_EQ(isYesterday(c.date), c.yesterday) << c.name;
  }
}

TEST_F(DateHelpers, SameWeekNeedsTheWeekNumberAndLessThanSevenDays) {
  const struct {
    const char* name;
    int firstWeekday;
    Date a, b;
    bool same;
  } cases[] = {
      {"SundayAndSaturdayOfOneWeek", 1, local(2026, 3, 15, 0, 0), local(2026, 3, 21, 23, 0), true},
      {"SameDaysWhenWeeksStartOnMonday", 2, local(2026, 3, 15, 0, 0), local(2026, 3, 21, 23, 0), false},
      {"SameWeekNumberAYearApart", 1, local(2026, 3, 15, 12, 0), local(2025, 3, 16, 12, 0), false},
      {"SaturdayAndNextSunday", 1, local(2026, 3, 21, 12, 0), local(2026, 3, 22, 12, 0), false},
  };
  for (const auto& c : cases) {
    currentCalendar().setFirstWeekday(c.firstWeekday);
    EXPECT_EQ(isSameWeekAsDate(c.a, c.b), c.same) << c.name;
    EXPECT_EQ(isSameWeekAsDate(c.b, c.a), c.same) << c.name;
  }
  currentCalendar().setFirstWeekday(1);
  ASSERT_EQ(weekOfYear(local(2026, 3, 15, 12, 0)), weekOfYear(local(2025, 3, 16, 12, 0)));
}

TEST_F(DateHelpers, RelativeWeekMonthAndYearTestsReadNow) {
  setNow(local(2026, 1, 31, 12, 0));  // a Saturday; one month on is 28 February
  EXPECT_TRUE(isThisWeek(local(2026, 1, 25, 0, 0)));
  EXPECT_TRUE(isNextWeek(local(2026, 2, 2, 0, 0)));
  EXPECT_TRUE(isLastWeek(local(2026, 1, 20, 0, 0)));
  EXPECT_TRUE(isThisMonth(local(2026, 1, 1, 0, 0)));
  EXPECT_TRUE(isNextMonth(local(2026, 2, 10, 0, 0)));
  EXPECT_FALSE(isNextMonth(local(2026, 3, 1, 0, 0)));
  EXPECT_TRUE(isLastMonth(local(2025, 12, 31, 0, 0)));
  EXPECT_TRUE(isThisYear(local(2026, 12, 31, 23, 0)));
  EXPECT_TRUE(isNextYear(local(2027, 6, 1)));
  EXPECT_TRUE(isLastYear(local(2025, 6, 1)));
  EXPECT_FALSE(isLastYear(local(2024, 6, 1)));
}

TEST_F(DateHelpers, ComparisonsAreStrict) {
  setNow(local(2026, 3, 16, 12, 0));
  const Date now = dateNow();
  EXPECT_FALSE(isEarlierThanDate(now, now));
  EXPECT_FALSE(isLaterThanDate(now, now));
  EXPECT_TRUE(isEarlierThanDate(now, now.addingTimeInterval(0.001)));
  EXPECT_TRUE(isInPast(now.addingTimeInterval(-1)));
  EXPECT_TRUE(isInFuture(now.addingTimeInterval(1)));
  EXPECT_FALSE(isInPast(now));
  EXPECT_FALSE(isInFuture(now));
}

TEST_F(DateHelpers, CalendarArithmeticClampsAtMonthEnds) {
  const struct {
    const char* name;
    Date result;
    Date expected;
  } cases[] = {
      {"JanuaryThirtyFirstPlusAMonth", dateByAddingMonths(local(2026, 1, 31, 9, 30), 1), local(2026, 2, 28, 9, 30)},
      {"LeapDayPlusAYear", dateByAddingYears(local(2024, 2, 29, 9, 30), 1), local(2025, 2, 28, 9, 30)},
      {"ThreeMonthsBack", dateByAddingMonths(local(2026, 5, 31), -3), local(2026, 2, 28)},
      {"SubtractingDaysCrossesTheYear", dateBySubtractingDays(local(2026, 1, 1, 8, 0), 1), local(2025, 12, 31, 8, 0)},
      {"SubtractingMonths", dateBySubtractingMonths(local(2026, 3, 31), 1), local(2026, 2, 28)},
      {"SubtractingYears", dateBySubtractingYears(local(2026, 3, 1), 2), local(2024, 3, 1)},
      {"ClockArithmetic", dateBySubtractingMinutes(dateByAddingHours(local(2026, 3, 1), 2), 30), local(2026, 3, 1, 1, 30)},
      {"Seconds", dateBySubtractingSeconds(dateByAddingSeconds(local(2026, 3, 1), 5), 2), local(2026, 3, 1, 0, 0, 3)},
      {"StartOfDay", dateAtStartOfDay(local(2026, 3, 1, 0, 30)), local(2026, 3, 1)},
      {"EndOfDay", dateAtEndOfDay(local(2026, 3, 1, 0, 30)), local(2026, 3, 1, 23, 59, 59)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << c.name;
}

TEST_F(DateHelpers, HoursAreElapsedTimeButDaysKeepTheWallClockAcrossDaylightSaving) {
  testsupport::ScopedDefaultTimeZone newYork("America/New_York");
  const Date noonBeforeChange = testsupport::utcDate(2026, 3, 7, 17, 0);  // 12:00 EST; clocks go forward on the 8th
  const Date byHours = dateByAddingHours(noonBeforeChange, 24);
  const Date byDays = dateByAddingDays(noonBeforeChange, 1);
  EXPECT_EQ(byHours.timeIntervalSince(byDays), 3600);
  EXPECT_EQ(hour(byDays), 12);
  EXPECT_EQ(hour(byHours), 13);
}

TEST_F(DateHelpers, DifferencesTruncateTowardZero) {
  const Date a = local(2026, 3, 1, 12, 0);
  const Date b = a.addingTimeInterval(119);
  EXPECT_EQ(minutesAfterDate(b, a), 1);
  EXPECT_EQ(minutesBeforeDate(b, a), -1);
  EXPECT_EQ(minutesAfterDate(a, b), -1);
  EXPECT_EQ(hoursAfterDate(a.addingTimeInterval(7199), a), 1);
  EXPECT_EQ(hoursBeforeDate(a.addingTimeInterval(7199), a), -1);
  EXPECT_EQ(daysAfterDate(a.addingTimeInterval(86399), a), 0);
  EXPECT_EQ(daysBeforeDate(a, a.addingTimeInterval(2 * 86400)), 2);

  EXPECT_EQ(distanceInDaysToDate(local(2026, 3, 1), local(2026, 3, 11)), 10);
  EXPECT_EQ(distanceInDaysToDate(local(2026, 3, 11), local(2026, 3, 1)), -10);

  const auto offset = componentsWithOffsetFromDate(local(2026, 3, 2, 14, 5), local(2026, 3, 1, 12, 0));
  EXPECT_EQ(offset.day, 1);
  EXPECT_EQ(offset.hour, 2);
  EXPECT_EQ(offset.minute, 5);
}

TEST_F(DateHelpers, NearestHourIgnoresTheDateItIsAskedOf) {
  setNow(local(2026, 3, 16, 20, 45));
  EXPECT_EQ(nearestHour(local(1999, 1, 1, 3, 0)), 21);
  EXPECT_EQ(nearestHour(local(2030, 7, 1, 11, 0)), 21);
  EXPECT_EQ(hour(dateWithMinutesFromNow(30)), 21);
  EXPECT_EQ(hour(dateWithHoursBeforeNow(2)), 18);
  EXPECT_EQ(day(dateWithDaysFromNow(2)), 18);
  EXPECT_EQ(dateWithMinutesBeforeNow(1), dateNow().addingTimeInterval(-60));
  EXPECT_EQ(dateWithHoursFromNow(1), dateNow().addingTimeInterval(3600));
  EXPECT_EQ(convertDateToLocalTime(dateNow()), dateNow());
}

TEST_F(DateHelpers, TextUsesTheDeviceZoneAndPattern) {
  const Date date = local(2026, 3, 5, 9, 7, 3);
  EXPECT_EQ(stringWithFormat(date, "yyyy-MM-dd HH:mm:ss"), "2026-03-05 09:07:03");
  EXPECT_EQ(stringWithFormat(date, "MM/dd"), "03/05");
  EXPECT_EQ(shortDateString(date), "3/5/26");
  EXPECT_EQ(mediumDateString(date), "Mar 5, 2026");
  EXPECT_EQ(longDateString(date), "March 5, 2026");
  EXPECT_EQ(shortTimeString(date).substr(0, 4), "9:07");
  EXPECT_NE(shortString(date).find("3/5/26"), std::string::npos);
  EXPECT_NE(mediumTimeString(date).find("9:07:03"), std::string::npos);
}

TEST_F(DateHelpers, AMissingDateReadsAsNothing) {
  EXPECT_EQ(year(kMissing), 0);
  EXPECT_FALSE(isToday(kMissing));
  EXPECT_FALSE(isSameWeekAsDate(kMissing, kMissing));
  EXPECT_FALSE(isEarlierThanDate(kMissing, dateNow()));
  EXPECT_FALSE(isLaterThanDate(kMissing, dateNow()));
  EXPECT_EQ(minutesAfterDate(kMissing, dateNow()), 0);
  EXPECT_EQ(distanceInDaysToDate(kMissing, dateNow()), 0);
  EXPECT_EQ(stringWithFormat(kMissing, "yyyy"), "");
  EXPECT_EQ(weekdayForChinese(kMissing), "");
  // Far past any calendar: a missing date rather than a wrong one.
  EXPECT_FALSE(std::isfinite(dateByAddingYears(dateNow(), std::numeric_limits<std::int64_t>::max()).secondsSince1970()));
  EXPECT_FALSE(std::isfinite(dateBySubtractingDays(dateNow(), std::numeric_limits<std::int64_t>::min()).secondsSince1970()));
}

}  // namespace
