#pragma once
// Calendars through ICU (Gregorian unless another is asked for): fields of an instant in a time
// zone, instants from fields, calendar arithmetic with the platform's month-end clamping (31 January
// plus one month is the last day of February), differences in calendar fields, start of day, the
// range a field takes, and week rules (first weekday). The device calendar is Gregorian unless
// something (a test, a settings screen) sets another.

#include "Foundation/Date.h"
#include "Foundation/DateComponents.h"
#include "Foundation/TimeZone.h"

#include <unicode/uversion.h>

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

U_NAMESPACE_BEGIN
class Calendar;
U_NAMESPACE_END

namespace foundation {

// The calendar systems a device may be set to; the names are ICU's ("@calendar=buddhist").
enum class CalendarIdentifier { gregorian, buddhist, japanese, islamic, islamicCivil, persian, hebrew, indian };

std::string_view calendarIdentifierName(CalendarIdentifier identifier);
// Empty for a name outside the list.
std::optional<CalendarIdentifier> calendarIdentifierFromName(std::string_view name);

// A calendar (Gregorian unless built for another system) with "en_US" week rules (weeks start on Sunday, week 1 holds 1 January)
// unless set otherwise. Without a time zone of its own it follows the device zone
// (TimeZone::setDefault) as it changes. It keeps one ICU calendar for reuse, so one instance is
// used from one thread at a time; copies are independent.
class Calendar {
 public:
  // Creation ---
  // Gregorian, whatever the device calendar is.
  Calendar();
  explicit Calendar(CalendarIdentifier identifier);
  Calendar(const Calendar& other);
  Calendar& operator=(const Calendar& other);
  Calendar(Calendar&&) noexcept;
  Calendar& operator=(Calendar&&) noexcept;
  ~Calendar();

  // The device calendar ---
  // A calendar of the device's system, following the device zone.
  static Calendar currentCalendar();
  static CalendarIdentifier deviceCalendarIdentifier();
  // Replaces the device calendar process-wide; an empty value returns to Gregorian.
  static void setDeviceCalendarIdentifier(std::optional<CalendarIdentifier> identifier);

  // Settings ---
  CalendarIdentifier identifier() const;
  // The zone in force: the calendar's own, else the device zone.
  TimeZone timeZone() const;
  // An empty value makes the calendar follow the device zone again.
  void setTimeZone(std::optional<TimeZone> zone);
  // 1 (Sunday) to 7 (Saturday).
  int firstWeekday() const;
  void setFirstWeekday(int weekday);
  // 1 to 7: how many days of a new year the first week must hold.
  int minimumDaysInFirstWeek() const;
  void setMinimumDaysInFirstWeek(int days);

  // Fields ---
  // The requested fields of `date`; all absent for an instant that is not finite.
  DateComponents components(CalendarUnits units, Date date) const;
  // One field of `date`; 0 for an instant that is not finite.
  int component(CalendarUnit unit, Date date) const;
  // The instant the fields name; missing fields take those of 1970-01-01 00:00:00, and values out of
  // range carry over (month 13 is January of the next year). Empty when ICU cannot place it.
  std::optional<Date> dateFromComponents(const DateComponents& components) const;

  // Arithmetic ---
  // Adds the present fields, largest first. Years, months, weeks (weekOfYear or weekOfMonth) and days
  // keep the wall-clock time and clamp at month ends; hours, minutes and seconds add elapsed time.
  // weekday and weekdayOrdinal cannot be added. Empty when the result is out of ICU's range.
  std::optional<Date> dateByAddingComponents(const DateComponents& amount, Date date) const;
  std::optional<Date> dateByAddingUnit(CalendarUnit unit, int value, Date date) const;
  // The difference from `from` to `to` in the requested fields, largest first, sign kept (so the
  // whole days between two instants in the day field). Weeks appear once, in weekOfYear when asked
  // for, else in weekOfMonth; weekday and weekdayOrdinal read 0.
  DateComponents componentsFromDateToDate(CalendarUnits units, Date from, Date to) const;
  // The values `smaller` takes within the `larger` unit holding `date`, both ends included: months
  // of its year, days of its month, hours of its day, minutes of its hour, seconds of its minute.
  // Empty for other pairs and for an instant that is not finite.
  std::optional<std::pair<int, int>> rangeOfUnit(CalendarUnit smaller, CalendarUnit larger, Date date) const;
  // Midnight of the day `date` falls on, or the first instant of that day where midnight is skipped.
  Date startOfDayForDate(Date date) const;

  // For DateFormatter: the ICU calendar with the zone in force applied.
  const icu::Calendar& icuCalendar() const;

 private:
  struct Impl;
  icu::Calendar& prepared() const;
  bool moveTo(Date date) const;

  std::unique_ptr<Impl> impl_;
};

}  // namespace foundation
