#include "CHART/KZGraphics/GUtils/NSDate+KZDate.h"

#include "Foundation/Calendar.h"
#include "support/DeviceTimeZone.h"

#include <gtest/gtest.h>

namespace {

// The instant of a wall-clock time in the current default zone.
foundation::Date at(int y, int m, int d, int hour = 0, int minute = 0) {
  foundation::DateComponents fields;
  fields.year = y, fields.month = m, fields.day = d, fields.hour = hour, fields.minute = minute;
  return foundation::Calendar().dateFromComponents(fields).value();
}

class KZDateTest : public ::testing::Test {
 protected:
  testsupport::DeviceTimeZone zone{"UTC"};
};

TEST_F(KZDateTest, FieldsAndPatternsInTheDevicesZone) {
  const foundation::Date date(1700000000);  // 2023-11-14 22:13:20 UTC
  EXPECT_EQ(year(date), 2023);
  EXPECT_EQ(month(date), 11);
  EXPECT_EQ(day(date), 14);
  EXPECT_EQ(stringWithFormat(date, "yyyy/MM/dd HH:mm"), "2023/11/14 22:13");
  EXPECT_EQ(stringWithFormat(at(2024, 1, 5), "yyyy-MM"), "2024-01");
  EXPECT_EQ(stringWithFormat(at(2024, 1, 5), "MM"), "01");

  testsupport::DeviceTimeZone tokyo("Asia/Tokyo");
  EXPECT_EQ(day(date), 15);
  EXPECT_EQ(stringWithFormat(date, "yyyy/MM/dd HH:mm"), "2023/11/15 07:13");
}

TEST_F(KZDateTest, StepsKeepTheTimeOfDay) {
  struct Case {
    const char* name;
    foundation::Date got;
    foundation::Date expected;
  };
  const foundation::Date march17 = at(2024, 3, 17, 10, 30);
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

  testsupport::DeviceTimeZone newYork("America/New_York");
  // Across the spring change a day is 23 hours long; the wall-clock time stays.
  const foundation::Date before = at(2024, 3, 9, 10, 30);
  EXPECT_EQ(dateAddByYear(before, 0, 0, 1).secondsSince1970() - before.secondsSince1970(), 23 * 3600);
}

TEST_F(KZDateTest, DistancesInMonthsWeeksAndWorkingDays) {
  struct Case {
    foundation::Date from, to;
    std::int64_t months, weeks, workingDays;
  };
  const foundation::Date monday = at(2024, 3, 4);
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
