#pragma once
// The daily profit ranking of the demo world, one table that the ranking pages, the start-up popup
// and the trading statistics all read: the ranked days are the day the world started (still
// running, the one the statistics' "rank now" stands on) and the six before it (the popup tells
// yesterday's result); day `daysAgo` ranks 14 + 3 × daysAgo traders, best first, the signed-in user
// among them at his own place, and the top ten earn the reward the rules' table gives their place.

#include <boost/json/object.hpp>

#include <cstdint>
#include <string>

namespace sim {

class DemoWorld;
struct User;

// The ranked traders' ids start here, apart from the desk's people (30001 on), the masters (20001 on)
// and the users who register (50001 on).
inline constexpr std::int64_t kProfitFirstTraderId = 40001;
// The id of the trader named kProfitNames[person] at a place (0 first) of some day.
std::int64_t profitTraderId(int person, int place);

// Days ago of the oldest ranked day; today is 0.
inline constexpr int kProfitRankingDays = 6;

// The reward of a place in dollars, as the rules page's table lists it; 0 past the tenth.
int dailyProfitReward(int ranking);
// How many traders day `daysAgo` ranks, and the place the user holds on it.
int profitRankingCount(int daysAgo);
int userProfitRanking(int daysAgo);
// Midnight UTC of the ranked day.
std::int64_t profitRankingDay(const DemoWorld& world, int daysAgo);
// The line of the place `ranking` (1 first) on day `daysAgo`: the user's own where he stands there.
boost::json::object profitRankingLine(const DemoWorld& world, int daysAgo, int ranking, const User* user,
                                      const std::string& picturesBase);

}  // namespace sim
