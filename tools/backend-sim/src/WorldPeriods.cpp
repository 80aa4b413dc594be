#include "WorldPeriods.h"

#include <cstdio>
#include <ctime>

namespace sim {

namespace {

std::tm utcDay(std::int64_t ms) {
  const std::time_t seconds = ms / 1000;
  std::tm day{};
  gmtime_r(&seconds, &day);
  return day;
}

}  // namespace

std::int64_t dayStartMs(std::int64_t ms, int daysAgo) {
  return ms - ((ms % kWorldDayMs) + kWorldDayMs) % kWorldDayMs - std::int64_t(daysAgo) * kWorldDayMs;
}

std::int64_t weekStartMs(std::int64_t ms, int weeksAgo) {
  const std::tm day = utcDay(ms);
  return dayStartMs(ms, (day.tm_wday + 6) % 7 + 7 * weeksAgo);
}

std::int64_t weekEndMs(std::int64_t ms, int weeksAgo) { return weekStartMs(ms, weeksAgo) + 7 * kWorldDayMs - 1; }

std::pair<std::int64_t, std::int64_t> monthBoundsMs(std::int64_t ms, int monthsAgo) {
  const std::tm day = utcDay(ms);
  auto first = [](int year, int month) {
    std::tm t{};
    const int wholeYears = month >= 0 ? month / 12 : -((11 - month) / 12);
    t.tm_year = year - 1900 + wholeYears;
    t.tm_mon = month - 12 * wholeYears;
    t.tm_mday = 1;
    return std::int64_t(timegm(&t)) * 1000;
  };
  const int year = day.tm_year + 1900, month = day.tm_mon - monthsAgo;
  return {first(year, month), first(year, month + 1)};
}

std::string monthDaySlashText(std::int64_t ms) {
  const std::tm day = utcDay(ms);
  char text[8];
  std::snprintf(text, sizeof text, "%02d/%02d", (day.tm_mon + 1) % 100, day.tm_mday % 100);
  return text;
}

std::string monthDayText(std::int64_t ms) {
  const std::tm day = utcDay(ms);
  char text[8];
  std::snprintf(text, sizeof text, "%02d%02d", (day.tm_mon + 1) % 100, day.tm_mday % 100);
  return text;
}

}  // namespace sim
