#pragma once
// One vocabulary for dates on every screen: calendar fields, same-day/week/month/year tests,
// calendar and clock arithmetic, and formatting in the device's zone and locale. Fields and day
// tests go through one shared calendar that follows the device zone and whatever week rules are set
// on it. "Now" is read from the process clock on every call; nothing is cached between calls.
// User-interface thread.
//
// A date that is not finite stands for a missing one: its fields read 0, comparisons give false,
// differences give 0 and its text is empty. Calendar arithmetic that leaves the calendar's range
// gives such a date.

#include "Foundation/Calendar.h"
#include "Foundation/Date.h"
#include "Foundation/DateComponents.h"
#include "Foundation/DateFormatter.h"

#include <cstdint>
#include <string>
#include <string_view>

// The shared calendar, created on first use and kept for the life of the process.
foundation::Calendar& currentCalendar();

// From now ---
foundation::Date convertDateToLocalTime(foundation::Date date);  // the date itself
foundation::Date dateNow();
foundation::Date dateWithDaysFromNow(std::int64_t days);
foundation::Date dateWithDaysBeforeNow(std::int64_t days);
foundation::Date dateWithHoursFromNow(std::int64_t hours);
foundation::Date dateWithHoursBeforeNow(std::int64_t hours);
foundation::Date dateWithMinutesFromNow(std::int64_t minutes);
foundation::Date dateWithMinutesBeforeNow(std::int64_t minutes);
foundation::Date dateTomorrow();
foundation::Date dateYesterday();

// "mm:ss", or "h:mm:ss" with at least two hour digits once there is an hour: 3725 gives "01:02:05".
std::string timeFormattedSeconds(std::int64_t seconds);

// Fields in the shared calendar ---
// year, month, day and stringWithFormat are shared with the chart's date axis, whose helpers of the
// same names define them once for the process (OTHERS/CHART/KZGraphics/GUtils/NSDate+KZDate.cpp):
// Gregorian fields in the device zone, the same as the shared calendar's.
std::int64_t year(foundation::Date date);
std::int64_t month(foundation::Date date);
std::int64_t day(foundation::Date date);
std::int64_t hour(foundation::Date date);
std::int64_t minute(foundation::Date date);
std::int64_t seconds(foundation::Date date);
std::int64_t weekday(foundation::Date date);      // 1 Sunday ... 7 Saturday
std::int64_t nthWeekday(foundation::Date date);   // 2 for the second Tuesday of a month
std::int64_t weekOfMonth(foundation::Date date);
std::int64_t weekOfYear(foundation::Date date);
// The hour of now plus half an hour; the date is not read.
std::int64_t nearestHour(foundation::Date date);

// Tests ---
bool isEqualToDateIgnoringTime(foundation::Date date, foundation::Date other);
bool isToday(foundation::Date date);
bool isTomorrow(foundation::Date date);
bool isYesterday(foundation::Date date);
// Same week number and less than seven days apart.
bool isSameWeekAsDate(foundation::Date date, foundation::Date other);
bool isThisWeek(foundation::Date date);
bool isNextWeek(foundation::Date date);
bool isLastWeek(foundation::Date date);
bool isSameMonthAsDate(foundation::Date date, foundation::Date other);
bool isThisMonth(foundation::Date date);
bool isNextMonth(foundation::Date date);
bool isLastMonth(foundation::Date date);
bool isSameYearAsDate(foundation::Date date, foundation::Date other);
bool isThisYear(foundation::Date date);
bool isNextYear(foundation::Date date);
bool isLastYear(foundation::Date date);
bool isEarlierThanDate(foundation::Date date, foundation::Date other);
bool isLaterThanDate(foundation::Date date, foundation::Date other);
bool isInPast(foundation::Date date);
bool isInFuture(foundation::Date date);
bool isTypicallyWeekend(foundation::Date date);
bool isTypicallyWorkday(foundation::Date date);

// Arithmetic ---
// Years, months and days keep the wall-clock time and clamp at month ends (31 January plus one
// month is the last day of February); hours, minutes and seconds add elapsed time.
foundation::Date dateByAddingYears(foundation::Date date, std::int64_t years);
foundation::Date dateByAddingMonths(foundation::Date date, std::int64_t months);
foundation::Date dateByAddingDays(foundation::Date date, std::int64_t days);
foundation::Date dateByAddingHours(foundation::Date date, std::int64_t hours);
foundation::Date dateByAddingMinutes(foundation::Date date, std::int64_t minutes);
foundation::Date dateByAddingSeconds(foundation::Date date, std::int64_t seconds);
foundation::Date dateBySubtractingYears(foundation::Date date, std::int64_t years);
foundation::Date dateBySubtractingMonths(foundation::Date date, std::int64_t months);
foundation::Date dateBySubtractingDays(foundation::Date date, std::int64_t days);
foundation::Date dateBySubtractingHours(foundation::Date date, std::int64_t hours);
foundation::Date dateBySubtractingMinutes(foundation::Date date, std::int64_t minutes);
foundation::Date dateBySubtractingSeconds(foundation::Date date, std::int64_t seconds);
foundation::Date dateAtStartOfDay(foundation::Date date);
foundation::Date dateAtEndOfDay(foundation::Date date);  // 23:59:59 of the same day
// Every field of the difference from `other` to `date`.
foundation::DateComponents componentsWithOffsetFromDate(foundation::Date date, foundation::Date other);
// (date - other) or (other - date) in whole minutes, hours or days, truncated toward zero.
std::int64_t minutesAfterDate(foundation::Date date, foundation::Date other);
std::int64_t hoursAfterDate(foundation::Date date, foundation::Date other);
std::int64_t daysAfterDate(foundation::Date date, foundation::Date other);
std::int64_t minutesBeforeDate(foundation::Date date, foundation::Date other);
std::int64_t hoursBeforeDate(foundation::Date date, foundation::Date other);
std::int64_t daysBeforeDate(foundation::Date date, foundation::Date other);
// Whole calendar days from `date` to `other`, sign kept.
std::int64_t distanceInDaysToDate(foundation::Date date, foundation::Date other);

// Text, in the device's zone and locale, with a formatter made for the call ---
std::string stringWithFormat(foundation::Date date, std::string_view pattern);
std::string stringWithDateStyle(foundation::Date date, foundation::DateFormatter::Style dateStyle,
                                foundation::DateFormatter::Style timeStyle);
std::string shortString(foundation::Date date);
std::string shortDateString(foundation::Date date);
std::string shortTimeString(foundation::Date date);
std::string mediumString(foundation::Date date);
std::string mediumDateString(foundation::Date date);
std::string mediumTimeString(foundation::Date date);
std::string longString(foundation::Date date);
std::string longDateString(foundation::Date date);
std::string longTimeString(foundation::Date date);
// "星期天" for Sunday through "星期六" for Saturday.
std::string weekdayForChinese(foundation::Date date);
