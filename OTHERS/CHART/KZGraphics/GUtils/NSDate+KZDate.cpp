#include "CHART/KZGraphics/GUtils/NSDate+KZDate.h"

#include "Foundation/Calendar.h"
#include "Foundation/DateFormatter.h"

#include <algorithm>
#include <climits>
#include <map>

using foundation::Calendar;
using foundation::CalendarUnit;
using foundation::Date;
using foundation::DateComponents;

namespace {

int clampToInt(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX)); }

std::int64_t difference(Date date, Date other, CalendarUnit unit) {
  return Calendar().componentsFromDateToDate(unit, date, other).value(unit).value_or(0);
}

}  // namespace

std::int64_t year(Date date) { return Calendar().component(CalendarUnit::year, date); }
std::int64_t month(Date date) { return Calendar().component(CalendarUnit::month, date); }
std::int64_t day(Date date) { return Calendar().component(CalendarUnit::day, date); }

std::string stringWithFormat(Date date, std::string_view pattern) {
  // Building an ICU formatter costs far more than formatting, and a bar list formats every bar;
  // a kept formatter still follows the device zone as it changes.
  thread_local std::map<std::string, foundation::DateFormatter, std::less<>> formatters;
  auto found = formatters.find(pattern);
  if (found == formatters.end()) {
    if (formatters.size() >= 16) formatters.clear();
    found = formatters.emplace(std::string(pattern), foundation::DateFormatter(std::string(pattern))).first;
  }
  return found->second.stringFromDate(date);
}

std::string stringWithFormatInUTC(Date date, std::string_view pattern) {
  foundation::DateFormatter formatter{std::string(pattern)};
  formatter.setTimeZone(foundation::TimeZone::utc());
  return formatter.stringFromDate(date);
}

Date dateAddByYear(Date date, std::int64_t years, std::int64_t months, std::int64_t days) {
  DateComponents amount;
  amount.year = clampToInt(years);
  amount.month = clampToInt(months);
  amount.day = clampToInt(days);
  return Calendar().dateByAddingComponents(amount, date).value_or(date);
}

Date dateAddMonthScalerFirstDay(Date date, std::int64_t n) {
  const Date first = dateAddByYear(date, 0, 0, 1 - day(date));
  return dateAddByYear(first, 0, n, 0);
}

Date dateAddYearScalerFistMonthDay(Date date, std::int64_t n) {
  const Date first = dateAddByYear(date, 0, 0, 1 - day(date));
  const Date january = dateAddByYear(first, 0, 1 - month(first), 0);
  return dateAddByYear(january, n, 0, 0);
}

std::int64_t interValMonth(Date date, Date other) { return difference(date, other, CalendarUnit::month); }
std::int64_t interValWeek(Date date, Date other) { return difference(date, other, CalendarUnit::weekOfYear); }

std::int64_t interValDayWithoutWeekEndDay(Date date, Date other) {
  return difference(date, other, CalendarUnit::day) - 2 * interValWeek(date, other);
}
