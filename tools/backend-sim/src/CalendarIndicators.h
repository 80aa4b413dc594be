#pragma once
// The indicators the economic calendar releases: what each measures, its country, importance,
// value range and when it comes out (a weekday and a UTC time, every week or one week in four, as
// the real calendar's weekly and monthly figures do). Names, descriptions and countries in the
// request's language.

#include <cstdint>
#include <span>
#include <string>

namespace sim {

struct HttpIn;

struct Indicator {
  const char* title;
  const char* content;
  const char* country;
  const char* countryName;
  const char* currency;
  const char* unit;
  double base, step;  // values stay within three steps of the base
  int decimals;
  std::int64_t level;
  // How much of the history carries values: 0 all, 1 some empty and "null", 2 none (not even the keys).
  int gaps;
  int weekday;      // 0 Monday … 6 Sunday
  int minuteOfDay;  // UTC
  int everyWeeks;   // 1 weekly, 4 one week in four
  int phase;        // for the one-in-four: which week of the four-week cycle
};

std::span<const Indicator> calendarIndicators();

// The countries in the order the calendar first lists them, one entry per country.
std::span<const Indicator* const> calendarCountries();

std::string indicatorTitle(const HttpIn& in, const Indicator& ind);
// What the indicator measures, in the request's language (CalendarDescriptions.cpp).
std::string indicatorContent(const HttpIn& in, const Indicator& ind);
std::string countryName(const HttpIn& in, const Indicator& ind);
// The word for an importance level 0 to 3 (the list draws it as that many stars).
std::string importanceName(const HttpIn& in, std::int64_t level);

}  // namespace sim
