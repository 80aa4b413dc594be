#pragma once
// The demo world's calendar: the UTC day, week (Monday first) and month around a moment, and the
// short date texts the ranking answers carry. Every period an endpoint serves comes from here,
// placed on the moment the world started, so a run on any day shows a present, a past and a future.

#include <cstdint>
#include <string>
#include <utility>

namespace sim {

inline constexpr std::int64_t kWorldDayMs = 24LL * 3600 * 1000;

// Midnight UTC of the day `daysAgo` days before the day of `ms`.
std::int64_t dayStartMs(std::int64_t ms, int daysAgo = 0);
// Midnight UTC of the Monday of the week `weeksAgo` weeks before the week of `ms`, and the last
// millisecond of that week.
std::int64_t weekStartMs(std::int64_t ms, int weeksAgo = 0);
std::int64_t weekEndMs(std::int64_t ms, int weeksAgo = 0);
// Midnight UTC of the first day of the month `monthsAgo` months before the month of `ms`, and of
// the month after it.
std::pair<std::int64_t, std::int64_t> monthBoundsMs(std::int64_t ms, int monthsAgo = 0);
// The day of `ms` as "MM/DD" and as "MMDD".
std::string monthDaySlashText(std::int64_t ms);
std::string monthDayText(std::int64_t ms);

}  // namespace sim
