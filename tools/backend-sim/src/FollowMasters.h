#pragma once
// The demo masters who publish orders, one record a person: master m (0 to 5) has the user id
// 20001 + m, one photo and one set of figures for this week and this month. The published orders,
// the rankings, the profiles and the watch list all read these records, so a master shows the same
// face and figures on every screen; the counts that a copy or a watch changes are the world's
// (copiersOf, watchersOf).

#include <cstdint>
#include <string>

namespace sim {

class DemoWorld;

struct DemoMaster {
  const char* userId;
  const char* nickname;
  int photo;         // drawn as "AVATAR-<photo>.png"
  bool master;       // a master now; one who lost the status is in no ranking
  int masterDays;    // days as a master
  const char* weekProfitPercent;   // this week's profit rate, the "recent" one of every card
  const char* monthProfitPercent;  // this month's, "" when not ranked this month
  const char* totalProfit;
  const char* lossProfit;
  int fans;      // watchers outside the demo world's own users
  int copiers;   // people copying outside the demo world's own users
  int publishOrderCount;
  int totalTradeCount;
};

// Best this week first; this month ranks Dev Patel before Aiko Tanaka.
inline constexpr DemoMaster kDemoMasters[] = {
    {"20001", "Aiko Tanaka", 0, true, 126, "48.50", "51.00", "4820.50", "-612.00", 164, 57, 71, 323},
    {"20002", "Ben Ortiz", 1, true, 98, "36.20", "", "3150.00", "-540.00", 131, 41, 62, 280},
    {"20003", "Chloe Martin", 2, true, 45, "27.00", "", "2240.75", "-395.25", 88, 29, 48, 196},
    {"20004", "Dev Patel", 3, true, 31, "19.75", "64.30", "5310.20", "-820.40", 102, 36, 39, 171},
    // She lost her master status this month, so no ranking lists her.
    {"20005", "Elena Rossi", 4, false, 12, "4.20", "", "980.00", "-410.00", 45, 12, 27, 118},
    {"20006", "Felix Wong", 5, true, 3, "8.10", "", "415.60", "-96.80", 19, 6, 9, 40},
};
inline constexpr int kFollowMasterCount = 6;
// The demo user who is a master (kDemoMasterId) became last week's number 3.
inline constexpr int kDemoMasterLastWeekRanking = 3;
inline constexpr int kFollowFirstMasterId = 20001;

// The record of a master by user id; none for anybody else.
const DemoMaster* demoMaster(const std::string& userId);
// The master's photo under the pictures' base address.
std::string masterPhoto(const DemoMaster& m, const std::string& picturesBase);
// The people who copy the master: his own followers plus the world's users who copied one of his
// orders; the copiers of one published order likewise.
std::int64_t copiersOf(DemoWorld& world, const DemoMaster& m);
std::int64_t orderCopiers(DemoWorld& world, const std::string& followOrderId, std::int64_t followers);
// His fans: his own plus the world's users who watch him.
std::int64_t watchersOf(DemoWorld& world, const DemoMaster& m);

}  // namespace sim
