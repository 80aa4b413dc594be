#include "CalendarBars.h"

namespace sim {

namespace {

constexpr std::int64_t kCalendarDayMs = 86400000;

std::int64_t calendarFloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a Gregorian date, and back.
std::int64_t calendarDaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
}

void calendarCivilFromDays(std::int64_t z, std::int64_t& y, std::int64_t& m) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  m = mp + (mp < 10 ? 3 : -9);
  y = yoe + era * 400 + (m <= 2);
}

}  // namespace

std::int64_t weekStartMs(std::int64_t ms) {
  // 1970-01-01 was a Thursday, so Mondays are 4 days past the epoch's week grid.
  const std::int64_t offset = 4 * kCalendarDayMs, week = 7 * kCalendarDayMs;
  return calendarFloorDiv(ms - offset, week) * week + offset;
}

std::int64_t monthStartMs(std::int64_t ms, int monthsBack) {
  std::int64_t y = 0, m = 0;
  calendarCivilFromDays(calendarFloorDiv(ms, kCalendarDayMs), y, m);
  std::int64_t index = y * 12 + (m - 1) - monthsBack;
  y = calendarFloorDiv(index, 12);
  m = index - y * 12 + 1;
  return calendarDaysFromCivil(y, m, 1) * kCalendarDayMs;
}

std::vector<Bar> calendarBars(const DemoWorld& world, const Symbol& s, std::int64_t periodSeconds, std::int64_t beforeMs,
                              int count) {
  if (periodSeconds != kWeekSeconds && periodSeconds != kMonthSeconds) return world.bars(s, periodSeconds, beforeMs, count);
  std::vector<Bar> out;
  if (count <= 0) return out;
  const std::int64_t last = beforeMs > 0 ? beforeMs - 1 : world.now();
  out.reserve(static_cast<std::size_t>(count));
  for (int i = count - 1; i >= 0; --i) {
    const std::int64_t start = periodSeconds == kWeekSeconds ? weekStartMs(last) - i * 7 * kCalendarDayMs
                                                             : monthStartMs(last, i);
    // The prices of the fixed-grid bar holding the start, so every page gives the same history.
    std::vector<Bar> one = world.bars(s, periodSeconds, start + 1, 1);
    if (one.empty()) continue;
    one.front().timeMs = start;
    out.push_back(std::move(one.front()));
  }
  return out;
}

}  // namespace sim
