#pragma once
// Test support: an instant written as a UTC calendar date, computed without ICU so that tests of the
// calendar and the formatters do not check ICU against itself.

#include "Foundation/Date.h"

#include <chrono>

namespace testsupport {

inline foundation::Date utcDate(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
  using namespace std::chrono;
  const sys_days days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
  return foundation::Date(static_cast<double>(days.time_since_epoch().count()) * 86400.0 + hour * 3600.0 +
                          minute * 60.0 + second);
}

}  // namespace testsupport
