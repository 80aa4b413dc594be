#include "ProfitRanking.h"

#include "HomePictures.h"

#include "DemoWorld.h"
#include "WorldPeriods.h"

#include <cstdio>
#include <cstdlib>

namespace sim {

namespace json = boost::json;

namespace {

// Traders of their own: no name of the desk, the masters or the manager, and ids in a range of their own.
const char* const kProfitNames[] = {"Hana Kim", "Ivan Petrov", "Jonas Berg", "Kira Sato", "Luca Bianchi",
                                    "Maya Lind", "Noah Silva", "Olga Novak", "Priya Nair", "Quinn Ellis"};

std::string money(std::int64_t cents) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld.%02lld", static_cast<long long>(cents / 100),
                static_cast<long long>(cents % 100));
  return text;
}

// Profits fall with the place and stay positive to the last one; some days trade smaller.
std::int64_t profitCents(int daysAgo, int ranking) {
  return 1800000 / (ranking + 1) / (1 + (daysAgo + 2) % 3) + 1550;
}

}  // namespace

std::int64_t profitTraderId(int person, int place) {
  // One name, one id on every day: a name with a place number is a trader of its own.
  return kProfitFirstTraderId + person + (place >= 10 ? 10 * place : 0);
}

int dailyProfitReward(int ranking) {
  if (ranking == 1) return 100;
  if (ranking == 2) return 50;
  if (ranking == 3) return 20;
  return ranking >= 4 && ranking <= 10 ? 5 : 0;
}

int profitRankingCount(int daysAgo) { return 14 + 3 * daysAgo; }

int userProfitRanking(int daysAgo) { return daysAgo == 1 ? 2 : 5 + 4 * daysAgo; }

std::int64_t profitRankingDay(const DemoWorld& world, int daysAgo) { return dayStartMs(world.startMs(), daysAgo); }

json::object profitRankingLine(const DemoWorld& world, int daysAgo, int ranking, const User* user,
                               const std::string& picturesBase) {
  const int i = ranking - 1;
  const bool mine = user && ranking == userProfitRanking(daysAgo);
  const int person = (i + daysAgo) % 10;
  const std::string nickname =
      std::string(kProfitNames[person]) + (i >= 10 ? " " + std::to_string(i) : std::string());
  json::object line{{"userId", profitTraderId(person, i)},
                    {"nickname", nickname},
                    {"profilePhoto", picturesBase + personPhotoName(nickname)},
                    {"profit", money(profitCents(daysAgo, ranking))},
                    {"reward", std::to_string(dailyProfitReward(ranking))},
                    {"ranking", std::to_string(ranking)},
                    {"tradeVolume", std::to_string(2 + i % 7) + ".50"},
                    {"closeCount", 3 + i % 11},
                    {"date", monthDayText(profitRankingDay(world, daysAgo))}};
  if (mine) {
    line["userId"] = std::strtoll(user->id.c_str(), nullptr, 10);
    line["nickname"] = user->nickname;
    line["profilePhoto"] = user->profilePhoto;
  }
  return line;
}

}  // namespace sim
