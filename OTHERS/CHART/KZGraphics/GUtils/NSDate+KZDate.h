#pragma once
// Calendar fields, formatting and calendar steps of a date for the K-line chart's date axis,
// in the Gregorian calendar and the device's time zone (a fresh calendar on every call, so a
// zone change takes effect at once). Stateless; any thread.

#include "Foundation/Date.h"

#include <cstdint>
#include <string>
#include <string_view>

// Fields ---
std::int64_t year(foundation::Date date);
std::int64_t month(foundation::Date date);  // 1-12
std::int64_t day(foundation::Date date);    // 1-31

// The date in `pattern` (Unicode date pattern) with the application's formatting locale.
std::string stringWithFormat(foundation::Date date, std::string_view pattern);
// The same in UTC rather than the device's zone.
std::string stringWithFormatInUTC(foundation::Date date, std::string_view pattern);

// Steps (a date that leaves the calendar's range stays as it was) ---
// Shifted by the three components together.
foundation::Date dateAddByYear(foundation::Date date, std::int64_t years, std::int64_t months, std::int64_t days);
// The first of the date's month, same time of day, `n` months on.
foundation::Date dateAddMonthScalerFirstDay(foundation::Date date, std::int64_t n);
// 1 January of the date's year, same time of day, `n` years on.
foundation::Date dateAddYearScalerFistMonthDay(foundation::Date date, std::int64_t n);

// Distances from `date` to `other`, negative when `other` is earlier ---
std::int64_t interValMonth(foundation::Date date, foundation::Date other);
std::int64_t interValWeek(foundation::Date date, foundation::Date other);
// Whole days less two for every whole week between the dates.
std::int64_t interValDayWithoutWeekEndDay(foundation::Date date, foundation::Date other);
