// Masters' profiles: a master's header figures with whether the caller watches him, watching and
// no longer watching a master, and the signed-in user's past master periods by week and month.
// The demo masters are fixed; the demo user (10001) is a master with a few past periods.
#include "Envelope.h"
#include "FileEndpoints.h"
#include "HomePictures.h"
#include "FollowMasters.h"
#include "RestApi.h"

#include <ctime>
#include <string>

namespace sim {

namespace json = boost::json;

namespace master_profile_endpoints {

constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
constexpr const char* kMasterUser = "10001";

// The index of a demo master by user id, or -1.
int masterIndex(const std::string& id) {
  for (int m = 0; m < kFollowMasterCount; ++m)
    if (std::to_string(kFollowFirstMasterId + m) == id) return m;
  return -1;
}

json::object masterProfile(int m, bool watched, const std::string& filesBase) {
  return {{"userId", std::to_string(kFollowFirstMasterId + m)},
          {"nickname", kFollowMasterNames[m]},
          {"profilePhoto", filesBase + personPhotoName(kFollowMasterNames[m])},
          {"masterDays", 30 + 17 * m},
          {"followFlag", watched},
          // The fifth master lost his status this month.
          {"master", m != 4},
          {"lastProfitPercent", std::to_string(5 + m) + ".25"},
          {"totalProfit", std::to_string(1200 + 350 * m) + ".50"},
          {"lossProfit", "-" + std::to_string(180 + 40 * m) + ".00"},
          {"fansCount", 120 + 37 * m + (watched ? 1 : 0)},
          {"followPeopleCount", 40 + 9 * m},
          {"publishOrderCount", 60 + 11 * m},
          {"totalTradeCount", 300 + 23 * m}};
}

json::object userProfile(const User& u) {
  const bool master = u.id == kMasterUser;
  return {{"userId", u.id},
          {"nickname", u.nickname},
          {"profilePhoto", u.profilePhoto},
          {"masterDays", master ? 12 : 0},
          {"followFlag", false},
          {"master", master},
          {"lastProfitPercent", master ? "8.4" : "0"},
          {"totalProfit", master ? "640.20" : "0"},
          {"lossProfit", master ? "-95.00" : "0"},
          {"fansCount", master ? 18 : 0},
          {"followPeopleCount", master ? 6 : 0},
          {"publishOrderCount", std::int64_t(u.publishedOrders.size()) + (master ? 9 : 0)},
          {"totalTradeCount", master ? 57 : 0}};
}

// Midnight UTC of the Monday of the week `weeksAgo` weeks before this one.
std::int64_t weekStart(std::int64_t nowMs, int weeksAgo) {
  const std::time_t seconds = nowMs / 1000;
  std::tm day{};
  gmtime_r(&seconds, &day);
  const std::int64_t midnight = nowMs - nowMs % kDayMs;
  return midnight - std::int64_t((day.tm_wday + 6) % 7) * kDayMs - weeksAgo * 7 * kDayMs;
}

// Midnight UTC of the first day of the month `monthsAgo` months before this one, and of the
// month after it.
std::pair<std::int64_t, std::int64_t> monthBounds(std::int64_t nowMs, int monthsAgo) {
  const std::time_t seconds = nowMs / 1000;
  std::tm day{};
  gmtime_r(&seconds, &day);
  auto first = [](int year, int month) {
    std::tm t{};
    t.tm_year = year - 1900 + (month < 0 ? (month - 11) / 12 : month / 12);
    t.tm_mon = ((month % 12) + 12) % 12;
    t.tm_mday = 1;
    return std::int64_t(timegm(&t)) * 1000;
  };
  const int year = day.tm_year + 1900, month = day.tm_mon - monthsAgo;
  return {first(year, month), first(year, month + 1)};
}

// The demo user's past periods: the three weeks before last and the two months before this one.
json::array pastPeriods(std::int64_t nowMs, bool month) {
  json::array list;
  const int count = month ? 2 : 3;
  for (int i = 0; i < count; ++i) {
    std::int64_t start, end;
    if (month) {
      const auto [from, to] = monthBounds(nowMs, i + 1);
      start = from, end = to - 1;
    } else {
      start = weekStart(nowMs, i + 2);
      end = start + 7 * kDayMs - 1;
    }
    const int n = i + (month ? 3 : 0);
    list.push_back(json::object{{"startTime", std::to_string(start)},
                                {"endTime", std::to_string(end)},
                                {"closeCount", 14 + 5 * n},
                                {"surplusCloseCount", 0},
                                {"volume", std::to_string(6 + n) + ".50"},
                                {"surplusVolume", "0"},
                                {"profitRate", std::to_string(4 + n) + ".75"},
                                {"surplusProfitRate", "0"},
                                {"profitLoss", std::to_string(520 + 130 * n) + ".40"},
                                {"surplusProfitLoss", "0"},
                                {"finalRanking", 2 + 3 * n}});
  }
  return list;
}

}  // namespace master_profile_endpoints

using namespace master_profile_endpoints;

void addMasterProfileEndpoints(Router& r) {
  r.add("GET", "/follow/master/masterInfo", false, [](Call& c) {
    const std::string id = textParam(c.params, "masterUserId");
    const int m = masterIndex(id);
    if (m >= 0) {
      const bool watched = c.user && c.user->watchedMasters.count(id) > 0;
      return ok(masterProfile(m, watched, homePicturesBase(c.http.host)));
    }
    if (const User* u = c.world.userById(id)) return ok(userProfile(*u));
    return envelope(kCodeBadRequest, "no such master");
  });
  r.add("GET", "/follow/likeMaster/follow", true, [](Call& c) {
    const std::string id = textParam(c.params, "masterUserId");
    const std::string flag = textParam(c.params, "followFlag");
    if (masterIndex(id) < 0) return envelope(kCodeBadRequest, "no such master");
    if (flag == "1")
      c.user->watchedMasters.insert(id);
    else if (flag == "0")
      c.user->watchedMasters.erase(id);
    else
      return envelope(kCodeBadRequest, "followFlag must be 1 or 0");
    return ok();
  });
  r.add("GET", "/follow/master/beMasterHistory", true, [](Call& c) {
    const std::string type = textParam(c.params, "masterType");
    if (type != "WEEK" && type != "MONTH") return envelope(kCodeBadRequest, "masterType must be WEEK or MONTH");
    const json::array all = c.user->id == kMasterUser ? pastPeriods(c.world.now(), type == "MONTH") : json::array{};
    return ok(page(all, intParam(c.params, "pageNum", 1), intParam(c.params, "pageSize", 20)));
  });
}

}  // namespace sim
