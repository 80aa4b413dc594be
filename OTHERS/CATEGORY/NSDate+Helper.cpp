#include "CATEGORY/NSDate+Helper.h"

#include <cmath>
#include <cstdio>
#include <limits>

using foundation::Calendar;
using foundation::CalendarUnit;
using foundation::CalendarUnits;
using foundation::Date;
using foundation::DateFormatter;

namespace {

constexpr double kWeekSeconds = 604800;
const Date kMissingDate(std::numeric_limits<double>::quiet_NaN());

bool isMissing(Date date) { return !std::isfinite(date.secondsSince1970()); }

// A fresh calendar for each sum, as the device's calendar would be fetched anew. Amounts beyond what
// a calendar field holds leave the calendar's range anyway.
Date addingCalendarUnit(Date date, CalendarUnit unit, std::int64_t amount) {
  if (isMissing(date) || amount < std::numeric_limits<int>::min() || amount > std::numeric_limits<int>::max()) {
    return kMissingDate;
  }
  return Calendar().dateByAddingUnit(unit, static_cast<int>(amount), date).value_or(kMissingDate);
}

std::int64_t negated(std::int64_t value) {
  return value == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -value;
}

Date addingSeconds(Date date, std::int64_t amount, double unitSeconds) {
  return date.addingTimeInterval(static_cast<double>(amount) * unitSeconds);
}

std::int64_t field(CalendarUnit unit, Date date) { return currentCalendar().component(unit, date); }

std::int64_t wholeUnits(double seconds, double unitSeconds) {
  const double units = std::trunc(seconds / unitSeconds);
  if (!std::isfinite(units) || std::fabs(units) >= 9.2e18) return 0;
  return static_cast<std::int64_t>(units);
}

Date atTimeOfDay(Date date, int hourOfDay, int minuteOfHour, int secondOfMinute) {
  if (isMissing(date)) return kMissingDate;
  Calendar& calendar = currentCalendar();
  auto components = calendar.components(CalendarUnit::year | CalendarUnit::month | CalendarUnit::day, date);
  components.hour = hourOfDay;
  components.minute = minuteOfHour;
  components.second = secondOfMinute;
  return calendar.dateFromComponents(components).value_or(kMissingDate);
}

std::string formatted(Date date, DateFormatter& formatter) {
  formatter.setCalendar(currentCalendar());
  return formatter.stringFromDate(date);
}

}  // namespace

Calendar& currentCalendar() {
  static Calendar calendar;
  return calendar;
}

// From now ---

Date convertDateToLocalTime(Date date) { return date; }
Date dateNow() { return Date::now(); }
Date dateWithDaysFromNow(std::int64_t days) { return dateByAddingDays(dateNow(), days); }
Date dateWithDaysBeforeNow(std::int64_t days) { return dateBySubtractingDays(dateNow(), days); }
Date dateWithHoursFromNow(std::int64_t hours) { return dateByAddingHours(dateNow(), hours); }
Date dateWithHoursBeforeNow(std::int64_t hours) { return dateBySubtractingHours(dateNow(), hours); }
Date dateWithMinutesFromNow(std::int64_t minutes) { return dateByAddingMinutes(dateNow(), minutes); }
Date dateWithMinutesBeforeNow(std::int64_t minutes) { return dateBySubtractingMinutes(dateNow(), minutes); }
Date dateTomorrow() { return dateWithDaysFromNow(1); }
Date dateYesterday() { return dateWithDaysBeforeNow(1); }

std::string timeFormattedSeconds(std::int64_t seconds) {
  const long long h = seconds / 3600;
  const long long m = (seconds / 60) % 60;
  const long long s = seconds % 60;
  char text[64];
  if (h > 0) {
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", h, m, s);
  } else {
    std::snprintf(text, sizeof text, "%02lld:%02lld", m, s);
  }
  return text;
}

// Fields (year, month and day are defined with the chart's date helpers) ---

std::int64_t hour(Date date) { return field(CalendarUnit::hour, date); }
std::int64_t minute(Date date) { return field(CalendarUnit::minute, date); }
std::int64_t seconds(Date date) { return field(CalendarUnit::second, date); }
std::int64_t weekday(Date date) { return field(CalendarUnit::weekday, date); }
std::int64_t nthWeekday(Date date) { return field(CalendarUnit::weekdayOrdinal, date); }
std::int64_t weekOfMonth(Date date) { return field(CalendarUnit::weekOfMonth, date); }
std::int64_t weekOfYear(Date date) { return field(CalendarUnit::weekOfYear, date); }
std::int64_t nearestHour(Date) { return hour(dateNow().addingTimeInterval(1800)); }

// Tests ---

bool isEqualToDateIgnoringTime(Date date, Date other) {
  if (isMissing(date) || isMissing(other)) return false;
  const CalendarUnits units = CalendarUnit::year | CalendarUnit::month | CalendarUnit::day;
  const auto a = currentCalendar().components(units, date);
  const auto b = currentCalendar().components(units, other);
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

bool isToday(Date date) { return isEqualToDateIgnoringTime(date, dateNow()); }
bool isTomorrow(Date date) { return isEqualToDateIgnoringTime(date, dateTomorrow()); }
bool isYesterday(Date date) { return isEqualToDateIgnoringTime(date, dateYesterday()); }

bool isSameWeekAsDate(Date date, Date other) {
  if (isMissing(date) || isMissing(other)) return false;
  if (weekOfYear(date) != weekOfYear(other)) return false;
  return std::fabs(std::trunc(date.timeIntervalSince(other))) < kWeekSeconds;
}

bool isThisWeek(Date date) { return isSameWeekAsDate(date, dateNow()); }
bool isNextWeek(Date date) { return isSameWeekAsDate(date, dateNow().addingTimeInterval(kWeekSeconds)); }
bool isLastWeek(Date date) { return isSameWeekAsDate(date, dateNow().addingTimeInterval(-kWeekSeconds)); }

bool isSameMonthAsDate(Date date, Date other) {
  if (isMissing(date) || isMissing(other)) return false;
  return month(date) == month(other) && year(date) == year(other);
}

bool isThisMonth(Date date) { return isSameMonthAsDate(date, dateNow()); }
bool isNextMonth(Date date) { return isSameMonthAsDate(date, dateByAddingMonths(dateNow(), 1)); }
bool isLastMonth(Date date) { return isSameMonthAsDate(date, dateByAddingMonths(dateNow(), -1)); }

bool isSameYearAsDate(Date date, Date other) {
  if (isMissing(date) || isMissing(other)) return false;
  return year(date) == year(other);
}

bool isThisYear(Date date) { return isSameYearAsDate(date, dateNow()); }
bool isNextYear(Date date) { return !isMissing(date) && year(date) == year(dateNow()) + 1; }
bool isLastYear(Date date) { return !isMissing(date) && year(date) + 1 == year(dateNow()); }

bool isEarlierThanDate(Date date, Date other) { return date < other; }
bool isLaterThanDate(Date date, Date other) { return date > other; }
bool isInPast(Date date) { return isEarlierThanDate(date, dateNow()); }
bool isInFuture(Date date) { return isLaterThanDate(date, dateNow()); }

bool isTypicallyWeekend(Date date) {
  const auto day = weekday(date);
  return day == 1 || day == 7;
}

bool isTypicallyWorkday(Date date) { return !isTypicallyWeekend(date); }

// Arithmetic ---

Date dateByAddingYears(Date date, std::int64_t years) { return addingCalendarUnit(date, CalendarUnit::year, years); }
Date dateByAddingMonths(Date date, std::int64_t months) { return addingCalendarUnit(date, CalendarUnit::month, months); }
Date dateByAddingDays(Date date, std::int64_t days) { return addingCalendarUnit(date, CalendarUnit::day, days); }
Date dateByAddingHours(Date date, std::int64_t hours) { return addingSeconds(date, hours, 3600); }
Date dateByAddingMinutes(Date date, std::int64_t minutes) { return addingSeconds(date, minutes, 60); }
Date dateByAddingSeconds(Date date, std::int64_t seconds) { return addingSeconds(date, seconds, 1); }
Date dateBySubtractingYears(Date date, std::int64_t years) { return dateByAddingYears(date, negated(years)); }
Date dateBySubtractingMonths(Date date, std::int64_t months) { return dateByAddingMonths(date, negated(months)); }
Date dateBySubtractingDays(Date date, std::int64_t days) { return dateByAddingDays(date, negated(days)); }
Date dateBySubtractingHours(Date date, std::int64_t hours) { return addingSeconds(date, hours, -3600); }
Date dateBySubtractingMinutes(Date date, std::int64_t minutes) { return addingSeconds(date, minutes, -60); }
Date dateBySubtractingSeconds(Date date, std::int64_t seconds) { return addingSeconds(date, seconds, -1); }

Date dateAtStartOfDay(Date date) { return atTimeOfDay(date, 0, 0, 0); }
Date dateAtEndOfDay(Date date) { return atTimeOfDay(date, 23, 59, 59); }

foundation::DateComponents componentsWithOffsetFromDate(Date date, Date other) {
  if (isMissing(date) || isMissing(other)) return {};
  return currentCalendar().componentsFromDateToDate(CalendarUnits::all(), other, date);
}

std::int64_t minutesAfterDate(Date date, Date other) { return wholeUnits(date.timeIntervalSince(other), 60); }
std::int64_t hoursAfterDate(Date date, Date other) { return wholeUnits(date.timeIntervalSince(other), 3600); }
std::int64_t daysAfterDate(Date date, Date other) { return wholeUnits(date.timeIntervalSince(other), 86400); }
std::int64_t minutesBeforeDate(Date date, Date other) { return wholeUnits(other.timeIntervalSince(date), 60); }
std::int64_t hoursBeforeDate(Date date, Date other) { return wholeUnits(other.timeIntervalSince(date), 3600); }
std::int64_t daysBeforeDate(Date date, Date other) { return wholeUnits(other.timeIntervalSince(date), 86400); }

std::int64_t distanceInDaysToDate(Date date, Date other) {
  if (isMissing(date) || isMissing(other)) return 0;
  return Calendar().componentsFromDateToDate(CalendarUnit::day, date, other).day.value_or(0);
}

// Text ---

std::string stringWithDateStyle(Date date, DateFormatter::Style dateStyle, DateFormatter::Style timeStyle) {
  DateFormatter formatter;
  formatter.setDateStyle(dateStyle);
  formatter.setTimeStyle(timeStyle);
  return formatted(date, formatter);
}

using Style = DateFormatter::Style;
std::string shortString(Date date) { return stringWithDateStyle(date, Style::shortStyle, Style::shortStyle); }
std::string shortDateString(Date date) { return stringWithDateStyle(date, Style::shortStyle, Style::none); }
std::string shortTimeString(Date date) { return stringWithDateStyle(date, Style::none, Style::shortStyle); }
std::string mediumString(Date date) { return stringWithDateStyle(date, Style::mediumStyle, Style::mediumStyle); }
std::string mediumDateString(Date date) { return stringWithDateStyle(date, Style::mediumStyle, Style::none); }
std::string mediumTimeString(Date date) { return stringWithDateStyle(date, Style::none, Style::mediumStyle); }
std::string longString(Date date) { return stringWithDateStyle(date, Style::longStyle, Style::longStyle); }
std::string longDateString(Date date) { return stringWithDateStyle(date, Style::longStyle, Style::none); }
std::string longTimeString(Date date) { return stringWithDateStyle(date, Style::none, Style::longStyle); }

std::string weekdayForChinese(Date date) {
  static constexpr const char* kNames[] = {"星期天", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
  const auto day = weekday(date);
  return day >= 1 && day <= 7 ? kNames[day - 1] : "";
}
