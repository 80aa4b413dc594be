#include "CHART/KZGraphics/GUtils/NSDate+KZDate.h"

#include "support/ICUDefaults.h"

#include <gtest/gtest.h>

#include <unicode/gregocal.h>

namespace {

// The instant of a wall-clock time in the current default zone.
KZDate at(int y, int m, int d, int hour = 0, int minute = 0) {
  UErrorCode status = U_ZERO_ERROR;
  icu::GregorianCalendar calendar(icu::TimeZone::createDefault(), status);
  calendar.clear();
  calendar.set(y, m - 1, d, hour, minute, 0);
  return KZDate(calendar.getTime(status) / 1000);
}

class KZDateTest : public ::testing::Test {
 protected:
  ICUDefaults defaults{"UTC", "en_US"};
};

TEST_F(KZDateTest, FieldsAndPatternsInTheDevicesZone) {
  const KZDate date(1700000000);  // 2023-11-14 22:13:20 UTC
  EXPECT_EQ(year(date), 2023);
  EXPECT_EQ(month(date), 11);
  EXPECT_EQ(day(date), 14);
  EXPECT_EQ(stringWithFormat(date, "yyyy/MM/dd HH:mm"), "2023/11/14 22:13");
  EXPECT_EQ(stringWithFormat(at(2024, 1, 5), "yyyy-MM"), "2024-01");
  EXPECT_EQ(stringWithFormat(at(2024, 1, 5), "MM"), "01");

  ICUDefaults tokyo("Asia/Tokyo", "en_US");
  EXPECT_EQ(day(date), 15);
  EXPECT_EQ(stringWithFormat(date, "yyyy/MM/dd HH:mm"), "2023/11/15 07:13");
}

TEST_F(KZDateTest, StepsKeepTheTimeOfDay) {
  struct Case {
    const char* name;
    KZDate got;
    KZDate expected;
  };
  const KZDate march17 = at(2024, 3, 17, 10, 30);
  const Case cases[] = {
      {"next month's first", dateAddMonthScalerFirstDay(march17, 1), at(2024, 4, 1, 10, 30)},
      {"this month's first", dateAddMonthScalerFirstDay(march17, 0), at(2024, 3, 1, 10, 30)},
      {"back over a year end", dateAddMonthScalerFirstDay(march17, -3), at(2023, 12, 1, 10, 30)},
      {"January two years on", dateAddYearScalerFistMonthDay(march17, 2), at(2026, 1, 1, 10, 30)},
      {"components together", dateAddByYear(march17, 1, -2, 3), at(2025, 1, 20, 10, 30)},
      {"month end clamps", dateAddByYear(at(2024, 1, 31), 0, 1, 0), at(2024, 2, 29)},
      {"nothing", dateAddByYear(march17, 0, 0, 0), march17},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got.secondsSince1970(), c.expected.secondsSince1970()) << c.name;

  ICUDefaults newYork("America/New_York", "en_US");
  // Across the spring change a day is 23 hours long; the wall-clock time stays.
  const KZDate before = at(2024, 3, 9, 10, 30);
  EXPECT_EQ(dateAddByYear(before, 0, 0, 1).secondsSince1970() - before.secondsSince1970(), 23 * 3600);
}

TEST_F(KZDateTest, DistancesInMonthsWeeksAndWorkingDays) {
  struct Case {
    KZDate from, to;
    std::int64_t months, weeks, workingDays;
  };
  const KZDate monday = at(2024, 3, 4);
  const Case cases[] = {
      {monday, at(2024, 3, 18), 0, 2, 10},
      {monday, monday, 0, 0, 0},
      {monday, at(2024, 3, 10), 0, 0, 6},
      {at(2024, 1, 31), at(2024, 3, 30), 1, 8, 59 - 16},
      {at(2024, 3, 18), monday, 0, -2, -10},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(interValMonth(c.from, c.to), c.months) << c.from.secondsSince1970();
    EXPECT_EQ(interValWeek(c.from, c.to), c.weeks) << c.from.secondsSince1970();
    EXPECT_EQ(interValDayWithoutWeekEndDay(c.from, c.to), c.workingDays) << c.from.secondsSince1970();
  }
}

}  // namespace
