// The master rankings of the week and of the month and the daily profit ranking with its days.
// Deterministic demo data: this week ranks six masters (the podium and three rows), this month
// two; each of the six selectable days ranks its own users, the signed-in user among them.
#include "Envelope.h"
#include "FileEndpoints.h"
#include "HomePictures.h"
#include "RestApi.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace sim {

namespace json = boost::json;

namespace {

struct RankedMaster {
  const char* userId;
  const char* nickname;
  const char* profitPercent;
  const char* masterDays;
};

// 27 Nov to 3 Dec 2023 and 1 to 30 Nov 2023, midnight UTC.
constexpr std::int64_t kRankWeekStart = 1701043200000, kRankWeekEnd = 1701561600000;
constexpr std::int64_t kRankMonthStart = 1698796800000, kRankMonthEnd = 1701302400000;

constexpr RankedMaster kWeekMasters[] = {
    {"20001", "Aiko Tanaka", "48.50", "126"}, {"20002", "Ben Ortiz", "36.2", "98"},
    {"20003", "Chloe Martin", "27.00", "45"}, {"20004", "Dev Patel", "19.75", "31"},
    {"20005", "Elena Rossi", "12.50", "12"},  {"20006", "Felix Wong", "8.1", "3"},
};
constexpr RankedMaster kMonthMasters[] = {
    {"20004", "Dev Patel", "64.30", "31"},
    {"20001", "Aiko Tanaka", "51.00", "126"},
};

const char* const kProfitNames[] = {"Hana Kim", "Ivan Petrov", "Jonas Berg", "Kira Sato", "Luca Bianchi",
                                    "Mia Chen", "Noah Silva", "Olga Novak", "Priya Nair", "Quinn Ellis"};
// The selectable days, latest first: one more than the day picker holds.
const char* const kProfitDays[] = {"12/04", "12/03", "12/02", "12/01", "11/30", "11/29"};
constexpr int kProfitDayCount = 6;

json::object rankedMaster(const RankedMaster& m, const std::string& pictures) {
  return json::object{{"userId", m.userId},
                      {"nickname", m.nickname},
                      {"profilePhoto", pictures + personPhotoName(m.nickname)},
                      {"profitPercent", m.profitPercent},
                      {"masterDays", m.masterDays}};
}

std::string money(std::int64_t cents) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld.%02lld", static_cast<long long>(cents / 100),
                static_cast<long long>(cents % 100));
  return text;
}

// Day `daysAgo` ranks 14 + 3 × daysAgo users, best first; the reward goes to the first ten.
json::array profitRows(std::int64_t daysAgo, const std::string& pictures) {
  json::array rows;
  const int count = 14 + 3 * static_cast<int>(daysAgo);
  for (int i = 0; i < count; ++i) {
    const std::string nickname =
        std::string(kProfitNames[(i + daysAgo) % 10]) + (i >= 10 ? " " + std::to_string(i) : std::string());
    const std::int64_t cents = (900000 - i * 37000) / (1 + (daysAgo - 1) % 3) + 1500;
    rows.push_back(json::object{{"userId", 30001 + i},
                                {"nickname", nickname},
                                {"profilePhoto", pictures + personPhotoName(nickname)},
                                {"profit", money(cents)},
                                {"reward", i < 10 ? money((10 - i) * 1000) : std::string("0")},
                                {"ranking", std::to_string(i + 1)},
                                {"tradeVolume", std::to_string(2 + i % 7) + ".50"},
                                {"closeCount", 3 + i % 11},
                                {"date", std::to_string(1204 - daysAgo + 1)}});
  }
  return rows;
}

}  // namespace

void addRankingEndpoints(Router& r) {
  r.add("GET", "/follow/master/masterRankingList", false, [](Call& c) {
    const bool month = textParam(c.params, "rankingRequest") == "MONTH";
    const std::string pictures = homePicturesBase(c.http.host);
    json::array list;
    if (month)
      for (const auto& m : kMonthMasters) list.push_back(rankedMaster(m, pictures));
    else
      for (const auto& m : kWeekMasters) list.push_back(rankedMaster(m, pictures));
    return ok(json::object{{"startTime", month ? kRankMonthStart : kRankWeekStart},
                           {"endTime", month ? kRankMonthEnd : kRankWeekEnd},
                           {"rankingList", std::move(list)}});
  });
  r.add("GET", "/follow/master/profitRankingDate", true, [](Call&) {
    json::array days;
    for (int d = 1; d <= kProfitDayCount; ++d) days.push_back(json::object{{"daysAgo", d}, {"time", kProfitDays[d - 1]}});
    return ok(std::move(days));
  });
  r.add("GET", "/follow/master/profitRankingList", true, [](Call& c) {
    const std::int64_t daysAgo = intParam(c.params, "daysAgo", 0);
    if (daysAgo < 1 || daysAgo > kProfitDayCount) return envelope(kCodeBadRequest, "no ranking for that day");
    const std::string pictures = homePicturesBase(c.http.host);
    const json::array all = profitRows(daysAgo, pictures);
    const std::int64_t pageNum = std::max<std::int64_t>(1, intParam(c.params, "pageNum", 1));
    const std::int64_t pageSize = std::max<std::int64_t>(1, intParam(c.params, "pageSize", 20));
    json::array rows;
    for (std::int64_t i = (pageNum - 1) * pageSize; i < std::int64_t(all.size()) && i < pageNum * pageSize; ++i)
      rows.push_back(all[std::size_t(i)]);
    // The user's own line: second on the latest day, further down on the others.
    json::object mine{{"userId", c.user ? std::strtoll(c.user->id.c_str(), nullptr, 10) : 0},
                      {"nickname", c.user ? c.user->nickname : std::string()},
                      {"profilePhoto", c.user ? c.user->profilePhoto : std::string()},
                      {"profit", daysAgo == 1 ? "1280.50" : money(4200 * daysAgo)},
                      {"reward", daysAgo == 1 ? "50" : "0"},
                      {"ranking", daysAgo == 1 ? "2" : std::to_string(20 + 7 * daysAgo)},
                      {"tradeVolume", "3.20"},
                      {"closeCount", 6},
                      {"date", std::to_string(1204 - daysAgo + 1)}};
    return ok(json::object{{"currentUserProfitInfo", std::move(mine)}, {"profitRankingList", std::move(rows)}});
  });
}

}  // namespace sim
