// The master rankings of this week and this month and the daily profit ranking with its days, all
// read off the world's tables: the masters' records (FollowMasters.h), the periods around the day
// the world started (WorldPeriods.h) and the profit ranking (ProfitRanking.h).
#include "Envelope.h"
#include "FileEndpoints.h"
#include "FollowMasters.h"
#include "HomePictures.h"
#include "ProfitRanking.h"
#include "RestApi.h"
#include "WorldPeriods.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace sim {

namespace json = boost::json;

namespace {

// This week's masters or this month's ranked ones, best first.
std::vector<const DemoMaster*> ranked(bool month) {
  std::vector<const DemoMaster*> list;
  for (const DemoMaster& m : kDemoMasters)
    if (m.master && (!month || *m.monthProfitPercent)) list.push_back(&m);
  auto rate = [month](const DemoMaster* m) { return std::strtod(month ? m->monthProfitPercent : m->weekProfitPercent, nullptr); };
  std::stable_sort(list.begin(), list.end(), [&](const DemoMaster* a, const DemoMaster* b) { return rate(a) > rate(b); });
  return list;
}

}  // namespace

void addRankingEndpoints(Router& r) {
  r.add("GET", "/follow/master/masterRankingList", false, [](Call& c) {
    const bool month = textParam(c.params, "rankingRequest") == "MONTH";
    const std::string pictures = homePicturesBase(c.http.host);
    json::array list;
    for (const DemoMaster* m : ranked(month))
      list.push_back(json::object{{"userId", m->userId},
                                  {"nickname", m->nickname},
                                  {"profilePhoto", masterPhoto(*m, pictures)},
                                  {"profitPercent", month ? m->monthProfitPercent : m->weekProfitPercent},
                                  {"masterDays", std::to_string(m->masterDays)}});
    const std::int64_t start = c.world.startMs();
    const auto [monthStart, nextMonth] = monthBoundsMs(start);
    return ok(json::object{{"startTime", month ? monthStart : weekStartMs(start)},
                           {"endTime", month ? nextMonth - 1 : weekEndMs(start)},
                           {"rankingList", std::move(list)}});
  });
  r.add("GET", "/follow/master/profitRankingDate", true, [](Call& c) {
    json::array days;
    for (int d = 0; d <= kProfitRankingDays; ++d)
      days.push_back(json::object{{"daysAgo", d}, {"time", monthDaySlashText(profitRankingDay(c.world, d))}});
    return ok(std::move(days));
  });
  r.add("GET", "/follow/master/profitRankingList", true, [](Call& c) {
    const std::int64_t daysAgo = intParam(c.params, "daysAgo", 0);
    if (daysAgo < 0 || daysAgo > kProfitRankingDays) return envelope(kCodeBadRequest, "no ranking for that day");
    const int day = static_cast<int>(daysAgo);
    const std::string pictures = homePicturesBase(c.http.host);
    const std::int64_t pageNum = std::clamp<std::int64_t>(intParam(c.params, "pageNum", 1), 1, 1000000);
    const std::int64_t pageSize = std::clamp<std::int64_t>(intParam(c.params, "pageSize", 20), 1, 100);
    json::array rows;
    for (std::int64_t i = (pageNum - 1) * pageSize; i < profitRankingCount(day) && i < pageNum * pageSize; ++i)
      rows.push_back(profitRankingLine(c.world, day, static_cast<int>(i + 1), c.user, pictures));
    return ok(json::object{
        {"currentUserProfitInfo", profitRankingLine(c.world, day, userProfitRanking(day), c.user, pictures)},
        {"profitRankingList", std::move(rows)}});
  });
}

}  // namespace sim
