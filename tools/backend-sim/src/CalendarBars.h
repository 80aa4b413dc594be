#pragma once
// Bars of the chart periods as the market keeps them: weekly bars start on Monday 00:00 and
// monthly bars on the 1st at 00:00 (UTC), every other period on its fixed grid from 1970, so
// that the history a client pages through and the live bar it grows agree. Stateless.

#include "DemoWorld.h"

#include <cstdint>
#include <vector>

namespace sim {

inline constexpr std::int64_t kWeekSeconds = 604800;
inline constexpr std::int64_t kMonthSeconds = 2592000;

// `count` bars of `periodSeconds` starting before `beforeMs` (now when 0), oldest first.
std::vector<Bar> calendarBars(const DemoWorld& world, const Symbol& s, std::int64_t periodSeconds, std::int64_t beforeMs,
                              int count);
// The start of the calendar week (Monday) or month (the 1st) holding `ms`.
std::int64_t weekStartMs(std::int64_t ms);
std::int64_t monthStartMs(std::int64_t ms, int monthsBack = 0);

}  // namespace sim
