#pragma once
// Test support for the date categories: the device zone, the first weekday of the shared calendar
// and now are fixed for one test and put back afterwards.

#include "CATEGORY/NSDate+Helper.h"
#include "support/ManualClock.h"
#include "support/ScopedDefaultTimeZone.h"
#include "support/UtcDate.h"

#include <gtest/gtest.h>

#include <string_view>

namespace datetest {

// A wall-clock time at a fixed offset (hours east of UTC), computed without ICU.
inline foundation::Date localDate(double offsetHours, int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                                  int second = 0) {
  return testsupport::utcDate(year, month, day, hour, minute, second).addingTimeInterval(-offsetHours * 3600);
}

// Device at UTC+8 (no daylight saving), weeks from Sunday, now on the manual clock.
class DateCategoryTest : public ::testing::Test {
 protected:
  static constexpr double kOffset = 8;

  DateCategoryTest() : previousFirstWeekday_(currentCalendar().firstWeekday()) { currentCalendar().setFirstWeekday(1); }
  ~DateCategoryTest() override { currentCalendar().setFirstWeekday(previousFirstWeekday_); }

  static foundation::Date local(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
    return localDate(kOffset, year, month, day, hour, minute, second);
  }
  void setNow(foundation::Date now) { clock_.clock().setSecondsSince1970(now.secondsSince1970()); }

 private:
  testsupport::ScopedDefaultTimeZone zone_{"Asia/Shanghai"};
  testsupport::ScopedManualClock clock_;
  int previousFirstWeekday_;
};

}  // namespace datetest
