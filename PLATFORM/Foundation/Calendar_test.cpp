#include "Foundation/Calendar.h"

#include "support/ScopedDefaultTimeZone.h"
#include "support/ScopedDeviceCalendar.h"
#include "support/UtcDate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace foundation {
namespace {

using testsupport::utcDate;

TimeZone zone(const char* identifier) { return TimeZone::fromIdentifier(identifier).value(); }
TimeZone utcPlus8() { return TimeZone::fromSecondsFromGMT(8 * 3600).value(); }

Calendar calendarIn(const TimeZone& timeZone) {
  Calendar calendar;
  calendar.setTimeZone(timeZone);
  return calendar;
}

DateComponents ymdhms(int year, int month, int day, int hour, int minute, int second) {
  DateComponents c;
  c.year = year;
  c.month = month;
  c.day = day;
  c.hour = hour;
  c.minute = minute;
  c.second = second;
  return c;
}

// Fields ---

TEST(Calendar, ComponentsOfOneInstantDependOnTheZone) {
  // 20:30:45 UTC on the last day of 2025 is already 2026 at UTC+8.
  const Date instant = utcDate(2025, 12, 31, 20, 30, 45);
  struct Case {
    const char* name;
    TimeZone zone;
    DateComponents expected;
    int weekday;
  };
  const Case cases[] = {
      {"UTC", TimeZone::utc(), ymdhms(2025, 12, 31, 20, 30, 45), 4},
      {"UTC+8", utcPlus8(), ymdhms(2026, 1, 1, 4, 30, 45), 5},
      {"Asia/Shanghai", zone("Asia/Shanghai"), ymdhms(2026, 1, 1, 4, 30, 45), 5},
      {"America/New_York", zone("America/New_York"), ymdhms(2025, 12, 31, 15, 30, 45), 4},
  };
  const CalendarUnits units = CalendarUnit::year | CalendarUnit::month | CalendarUnit::day | CalendarUnit::hour |
                              CalendarUnit::minute | CalendarUnit::second;
  for (const auto& c : cases) {
    const Calendar calendar = calendarIn(c.zone);
    EXPECT_EQ(calendar.components(units, instant), c.expected) << c.name;
    EXPECT_EQ(calendar.component(CalendarUnit::weekday, instant), c.weekday) << c.name;
  }
}

TEST(Calendar, OnlyRequestedComponentsArePresent) {
  const DateComponents c = calendarIn(TimeZone::utc()).components(CalendarUnit::year | CalendarUnit::day,
                                                                   utcDate(2026, 3, 14, 9, 5));
  EXPECT_EQ(c.year, 2026);
  EXPECT_EQ(c.day, 14);
  EXPECT_FALSE(c.month || c.hour || c.weekday || c.weekOfYear);
}

TEST(Calendar, WeekFieldsFollowTheFirstWeekdayAndMinimumDays) {
  Calendar calendar = calendarIn(TimeZone::utc());
  const Date sunday = utcDate(2026, 3, 15, 12);
  const Date lastDayOf2025 = utcDate(2025, 12, 31, 12);
  EXPECT_EQ(calendar.firstWeekday(), 1);
  EXPECT_EQ(calendar.minimumDaysInFirstWeek(), 1);
  EXPECT_EQ(calendar.component(CalendarUnit::weekOfYear, sunday), 12);
  // The week holding 1 January is week 1, even for the days of December in it.
  EXPECT_EQ(calendar.component(CalendarUnit::weekOfYear, lastDayOf2025), 1);
  EXPECT_EQ(calendar.component(CalendarUnit::weekOfMonth, lastDayOf2025), 5);
  EXPECT_EQ(calendar.component(CalendarUnit::weekdayOrdinal, lastDayOf2025), 5);  // fifth Wednesday

  calendar.setFirstWeekday(2);  // weeks start on Monday: that Sunday closes the previous week
  EXPECT_EQ(calendar.component(CalendarUnit::weekOfYear, sunday), 11);
  calendar.setMinimumDaysInFirstWeek(4);
  EXPECT_EQ(calendar.component(CalendarUnit::weekOfYear, utcDate(2027, 1, 1, 12)), 53);  // ISO rules

  EXPECT_THROW(calendar.setFirstWeekday(0), std::logic_error);
  EXPECT_THROW(calendar.setMinimumDaysInFirstWeek(8), std::logic_error);
}

TEST(Calendar, DateFromComponentsReadsFieldsInTheCalendarsZone) {
  const Calendar utc8 = calendarIn(utcPlus8());
  EXPECT_EQ(utc8.dateFromComponents(ymdhms(2026, 1, 1, 4, 30, 45)), utcDate(2025, 12, 31, 20, 30, 45));

  const Calendar utc = calendarIn(TimeZone::utc());
  EXPECT_EQ(utc.dateFromComponents(ymdhms(2025, 13, 1, 0, 0, 0)), utcDate(2026, 1, 1));  // carries over
  EXPECT_EQ(utc.dateFromComponents(ymdhms(2024, 2, 30, 0, 0, 0)), utcDate(2024, 3, 1));
  EXPECT_EQ(utc.dateFromComponents(DateComponents{}), utcDate(1970, 1, 1));

  // A full read-out, weekday and week fields included, names the same instant again.
  for (const Date date : {utcDate(2025, 12, 31, 20, 30, 45), utcDate(2024, 2, 29, 23, 59, 59), utcDate(1969, 7, 20, 20, 17)}) {
    EXPECT_EQ(utc8.dateFromComponents(utc8.components(CalendarUnits::all(), date)), date);
  }
}

TEST(Calendar, InstantsThatAreNotFiniteGiveNoFields) {
  const Calendar calendar = calendarIn(TimeZone::utc());
  for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(calendar.components(CalendarUnits::all(), Date(bad)), DateComponents{});
    EXPECT_EQ(calendar.component(CalendarUnit::year, Date(bad)), 0);
    EXPECT_FALSE(calendar.dateByAddingUnit(CalendarUnit::month, 1, Date(bad)));
    EXPECT_EQ(calendar.componentsFromDateToDate(CalendarUnit::day, Date(bad), utcDate(2026, 1, 1)), DateComponents{});
  }
  EXPECT_TRUE(std::isnan(calendar.startOfDayForDate(Date(std::numeric_limits<double>::quiet_NaN())).secondsSince1970()));
}

// Arithmetic ---

TEST(Calendar, AddingMonthsAndYearsClampsToTheMonthsLastDay) {
  struct Case {
    Date from;
    DateComponents amount;
    Date expected;
  };
  const auto months = [](int n) { DateComponents c; c.month = n; return c; };
  const auto years = [](int n) { DateComponents c; c.year = n; return c; };
  const auto days = [](int n) { DateComponents c; c.day = n; return c; };
  DateComponents monthAndDay;
  monthAndDay.month = 1;
  monthAndDay.day = 1;
  DateComponents oneWeek;
  oneWeek.weekOfYear = 1;
  const Case cases[] = {
      {utcDate(2024, 1, 31, 10), months(1), utcDate(2024, 2, 29, 10)},  // leap year
      {utcDate(2023, 1, 31, 10), months(1), utcDate(2023, 2, 28, 10)},
      {utcDate(2100, 1, 31), months(1), utcDate(2100, 2, 28)},  // a century is not a leap year...
      {utcDate(2000, 1, 31), months(1), utcDate(2000, 2, 29)},  // ...unless divisible by 400
      {utcDate(2024, 3, 31), months(-1), utcDate(2024, 2, 29)},
      {utcDate(2025, 10, 31), months(1), utcDate(2025, 11, 30)},
      {utcDate(2025, 5, 31, 8), months(-3), utcDate(2025, 2, 28, 8)},
      {utcDate(2024, 1, 31), months(13), utcDate(2025, 2, 28)},
      {utcDate(2025, 12, 15), months(1), utcDate(2026, 1, 15)},  // year ends, both ways
      {utcDate(2026, 1, 15), months(-1), utcDate(2025, 12, 15)},
      {utcDate(2025, 12, 31, 23, 59, 59), days(1), utcDate(2026, 1, 1, 23, 59, 59)},
      {utcDate(2024, 2, 29), years(1), utcDate(2025, 2, 28)},
      {utcDate(2024, 2, 29), years(4), utcDate(2028, 2, 29)},
      {utcDate(2024, 2, 29), years(-1), utcDate(2023, 2, 28)},
      {utcDate(2024, 1, 31), monthAndDay, utcDate(2024, 3, 1)},  // months first, then days
      {utcDate(2025, 12, 29), oneWeek, utcDate(2026, 1, 5)},
      {utcDate(2026, 3, 14), DateComponents{}, utcDate(2026, 3, 14)},
  };
  const Calendar calendar = calendarIn(TimeZone::utc());
  for (const auto& c : cases) {
    EXPECT_EQ(calendar.dateByAddingComponents(c.amount, c.from), c.expected) << c.from.secondsSince1970();
  }
  EXPECT_THROW(calendar.dateByAddingUnit(CalendarUnit::weekday, 1, utcDate(2026, 1, 1)), std::logic_error);
}

TEST(Calendar, DaysKeepTheClockTimeAcrossDaylightSavingWhileHoursDoNot) {
  // New York springs forward on 8 March 2026: noon to noon is 23 hours.
  const Calendar calendar = calendarIn(zone("America/New_York"));
  const Date saturdayNoon = utcDate(2026, 3, 7, 17);
  EXPECT_EQ(calendar.dateByAddingUnit(CalendarUnit::day, 1, saturdayNoon), utcDate(2026, 3, 8, 16));
  EXPECT_EQ(calendar.dateByAddingUnit(CalendarUnit::hour, 24, saturdayNoon), utcDate(2026, 3, 8, 17));
  EXPECT_EQ(calendar.dateByAddingUnit(CalendarUnit::second, -90, saturdayNoon), utcDate(2026, 3, 7, 16, 58, 30));
}

TEST(Calendar, DifferencesCountWholeFieldsLargestFirst) {
  const Calendar utc = calendarIn(TimeZone::utc());
  const Date endOfJanuary = utcDate(2024, 1, 31, 10);
  const Date firstOfMarch = utcDate(2024, 3, 1, 10);

  DateComponents monthDay;
  monthDay.month = 1;
  monthDay.day = 1;
  EXPECT_EQ(utc.componentsFromDateToDate(CalendarUnit::month | CalendarUnit::day, endOfJanuary, firstOfMarch), monthDay);
  EXPECT_EQ(utc.componentsFromDateToDate(CalendarUnit::day, endOfJanuary, firstOfMarch).day, 30);
  EXPECT_EQ(utc.componentsFromDateToDate(CalendarUnit::day, firstOfMarch, endOfJanuary).day, -30);
  EXPECT_EQ(utc.componentsFromDateToDate(CalendarUnit::day, endOfJanuary, endOfJanuary.addingTimeInterval(86399)).day, 0);

  const DateComponents weeks = utc.componentsFromDateToDate(
      CalendarUnit::weekOfYear | CalendarUnit::weekOfMonth | CalendarUnit::day, endOfJanuary, firstOfMarch);
  EXPECT_EQ(weeks.weekOfYear, 4);
  EXPECT_EQ(weeks.weekOfMonth, 0);
  EXPECT_EQ(weeks.day, 2);

  const Calendar newYork = calendarIn(zone("America/New_York"));
  const Date saturdayNoon = utcDate(2026, 3, 7, 17);
  const Date sundayNoon = utcDate(2026, 3, 8, 16);
  DateComponents oneDay;
  oneDay.day = 1;
  oneDay.hour = 0;
  EXPECT_EQ(newYork.componentsFromDateToDate(CalendarUnit::day | CalendarUnit::hour, saturdayNoon, sundayNoon), oneDay);
  EXPECT_EQ(newYork.componentsFromDateToDate(CalendarUnit::hour, saturdayNoon, sundayNoon).hour, 23);
}

TEST(Calendar, StartOfDayIsLocalMidnightOrTheFirstInstantOfTheDay) {
  const Date instant = utcDate(2025, 12, 31, 20, 30, 45);
  EXPECT_EQ(calendarIn(TimeZone::utc()).startOfDayForDate(instant), utcDate(2025, 12, 31));
  EXPECT_EQ(calendarIn(utcPlus8()).startOfDayForDate(instant), utcDate(2025, 12, 31, 16));
  // São Paulo skipped midnight on 4 November 2018: the day began at 01:00 (-02:00).
  EXPECT_EQ(calendarIn(zone("America/Sao_Paulo")).startOfDayForDate(utcDate(2018, 11, 4, 14)), utcDate(2018, 11, 4, 3));
}

// Zones ---

TEST(Calendar, WithoutAZoneOfItsOwnItFollowsTheDeviceZoneAsItChanges) {
  const Date instant = utcDate(2025, 12, 31, 20, 30, 45);
  testsupport::ScopedDefaultTimeZone shanghai("Asia/Shanghai");
  Calendar calendar;
  EXPECT_EQ(calendar.timeZone().identifier(), "Asia/Shanghai");
  EXPECT_EQ(calendar.component(CalendarUnit::day, instant), 1);
  {
    testsupport::ScopedDefaultTimeZone utc(TimeZone::utc());
    EXPECT_EQ(calendar.component(CalendarUnit::day, instant), 31);
    EXPECT_EQ(calendar.startOfDayForDate(instant), utcDate(2025, 12, 31));
  }
  EXPECT_EQ(calendar.component(CalendarUnit::day, instant), 1);

  // A zone of its own holds until cleared.
  calendar.setTimeZone(TimeZone::utc());
  TimeZone::setDefault(zone("America/New_York"));
  EXPECT_EQ(calendar.component(CalendarUnit::hour, instant), 20);
  calendar.setTimeZone(std::nullopt);
  EXPECT_EQ(calendar.component(CalendarUnit::hour, instant), 15);
}

TEST(Calendar, CopiesAreIndependent) {
  Calendar original = calendarIn(TimeZone::utc());
  original.setFirstWeekday(2);
  Calendar copy = original;
  EXPECT_EQ(copy.firstWeekday(), 2);
  copy.setTimeZone(utcPlus8());
  copy.setFirstWeekday(1);
  const Date instant = utcDate(2025, 12, 31, 20);
  EXPECT_EQ(original.component(CalendarUnit::day, instant), 31);
  EXPECT_EQ(copy.component(CalendarUnit::day, instant), 1);
  EXPECT_EQ(original.firstWeekday(), 2);
  original = copy;
  EXPECT_EQ(original.component(CalendarUnit::day, instant), 1);
}

// Calendar systems ---

TEST(Calendar, OtherSystemsNumberTheSameDayInTheirOwnYears) {
  const Date day = utcDate(2026, 12, 17, 12);
  struct Case {
    CalendarIdentifier identifier;
    int year;
    int month;
    int day;
  };
  const Case cases[] = {
      {CalendarIdentifier::gregorian, 2026, 12, 17},
      {CalendarIdentifier::buddhist, 2569, 12, 17},  // 543 years ahead, months as in Gregorian
      {CalendarIdentifier::japanese, 8, 12, 17},     // the eighth year of the present reign
      {CalendarIdentifier::persian, 1405, 9, 26},
  };
  for (const auto& c : cases) {
    Calendar calendar(c.identifier);
    calendar.setTimeZone(TimeZone::utc());
    const auto fields = calendar.components(CalendarUnit::year | CalendarUnit::month | CalendarUnit::day, day);
    EXPECT_EQ(fields.year, c.year) << calendarIdentifierName(c.identifier);
    EXPECT_EQ(fields.month, c.month) << calendarIdentifierName(c.identifier);
    EXPECT_EQ(fields.day, c.day) << calendarIdentifierName(c.identifier);
    // The same fields, with their era, name the same day again.
    auto withEra = calendar.components(CalendarUnit::era | CalendarUnit::year | CalendarUnit::month |
                                           CalendarUnit::day | CalendarUnit::hour,
                                       day);
    EXPECT_EQ(calendar.dateFromComponents(withEra), day) << calendarIdentifierName(c.identifier);
  }
}

TEST(Calendar, TheDeviceCalendarChangesOnlyTheCurrentCalendar) {
  EXPECT_EQ(Calendar::deviceCalendarIdentifier(), CalendarIdentifier::gregorian);
  EXPECT_EQ(Calendar::currentCalendar().identifier(), CalendarIdentifier::gregorian);
  const Date day = utcDate(2026, 6, 1, 12);
  {
    testsupport::ScopedDeviceCalendar buddhist(CalendarIdentifier::buddhist);
    const Calendar current = Calendar::currentCalendar();
    EXPECT_EQ(current.identifier(), CalendarIdentifier::buddhist);
    EXPECT_EQ(current.component(CalendarUnit::year, day), 2569);
    // A calendar made plainly stays Gregorian, as every existing caller expects.
    EXPECT_EQ(Calendar().identifier(), CalendarIdentifier::gregorian);
    EXPECT_EQ(Calendar().component(CalendarUnit::year, day), 2026);
    // Copies keep their system.
    const Calendar copy = current;
    EXPECT_EQ(copy.component(CalendarUnit::year, day), 2569);
  }
  EXPECT_EQ(Calendar::currentCalendar().identifier(), CalendarIdentifier::gregorian);
}

TEST(Calendar, IdentifierNamesAreICUs) {
  for (auto identifier : {CalendarIdentifier::gregorian, CalendarIdentifier::islamicCivil, CalendarIdentifier::hebrew}) {
    EXPECT_EQ(calendarIdentifierFromName(calendarIdentifierName(identifier)), identifier);
  }
  EXPECT_EQ(calendarIdentifierName(CalendarIdentifier::islamicCivil), "islamic-civil");
  EXPECT_EQ(calendarIdentifierFromName("martian"), std::nullopt);
}

TEST(Calendar, RangeOfAUnitWithinItsContainer) {
  const Calendar calendar = calendarIn(TimeZone::utc());
  using P = std::pair<int, int>;
  EXPECT_EQ(calendar.rangeOfUnit(CalendarUnit::day, CalendarUnit::month, utcDate(2024, 2, 10)), P(1, 29));
  EXPECT_EQ(calendar.rangeOfUnit(CalendarUnit::day, CalendarUnit::month, utcDate(2026, 2, 10)), P(1, 28));
  EXPECT_EQ(calendar.rangeOfUnit(CalendarUnit::month, CalendarUnit::year, utcDate(2026, 2, 10)), P(1, 12));
  EXPECT_EQ(calendar.rangeOfUnit(CalendarUnit::hour, CalendarUnit::day, utcDate(2026, 2, 10)), P(0, 23));
  EXPECT_EQ(calendar.rangeOfUnit(CalendarUnit::minute, CalendarUnit::hour, utcDate(2026, 2, 10)), P(0, 59));
  // Only a unit's natural container is answered.
  EXPECT_EQ(calendar.rangeOfUnit(CalendarUnit::day, CalendarUnit::year, utcDate(2026, 2, 10)), std::nullopt);
  EXPECT_EQ(calendar.rangeOfUnit(CalendarUnit::day, CalendarUnit::month, Date(std::numeric_limits<double>::quiet_NaN())),
            std::nullopt);
}

}  // namespace
}  // namespace foundation
