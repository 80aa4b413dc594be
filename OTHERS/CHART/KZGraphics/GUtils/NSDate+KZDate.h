#pragma once
// Calendar fields, formatting and calendar steps of a date for the K-line chart's date axis,
// in the Gregorian calendar and the device's time zone (both read afresh on every call).
// Stateless; any thread.

#include "CHART/KZGraphics/GUtils/KZDate.h"

#include <cstdint>
#include <string>
#include <string_view>

// Fields ---
std::int64_t year(KZDate date);
std::int64_t month(KZDate date);  // 1-12
std::int64_t day(KZDate date);    // 1-31

// The date in `pattern` (Unicode date pattern) with the current locale.
std::string stringWithFormat(KZDate date, std::string_view pattern);
// The same with a named locale ("en_US"), in UTC instead of the device's zone when `utc`.
std::string kzFormatDate(KZDate date, std::string_view pattern, const char* localeIdentifier, bool utc = false);

// Steps ---
// Shifted by the three components together.
KZDate dateAddByYear(KZDate date, std::int64_t years, std::int64_t months, std::int64_t days);
// The first of the date's month, same time of day, `n` months on.
KZDate dateAddMonthScalerFirstDay(KZDate date, std::int64_t n);
// 1 January of the date's year, same time of day, `n` years on.
KZDate dateAddYearScalerFistMonthDay(KZDate date, std::int64_t n);

// Distances from `date` to `other`, negative when `other` is earlier ---
std::int64_t interValMonth(KZDate date, KZDate other);
std::int64_t interValWeek(KZDate date, KZDate other);
// Whole days less two for every whole week between the dates.
std::int64_t interValDayWithoutWeekEndDay(KZDate date, KZDate other);
