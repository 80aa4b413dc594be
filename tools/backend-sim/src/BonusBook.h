#pragma once
// One user's bonus centre in the demo world: the figures of the summary in cents, the exchanges
// left, the bonus and exchange records (newest first), and whether the demo records were laid out.
// BonusEndpoints.cpp owns the rules; plain data.

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

struct BonusRecord {
  std::int64_t createMs = 0, expireMs = 0;
  std::int64_t moneyCents = 0, surplusCents = 0;
  std::string type, source, status;  // status "TIMEOUT" for an expired bonus
};

struct BonusExchange {
  std::int64_t createMs = 0, moneyCents = 0;
  std::string status;
};

// The demo user's welcome bonus, exchanged into his live account's cash bonus that many hours
// before the world started: the account, its funds history and the bonus records all hold it.
inline constexpr const char* kDemoCashBonusUserId = "10001";
inline constexpr std::int64_t kDemoCashBonusCents = 3000;
inline constexpr int kDemoBonusExchangeHoursAgo = 6;

struct BonusBook {
  bool seeded = false;
  std::int64_t availableCents = 0, receivedCents = 0, convertibleCents = 0;
  std::int64_t exchangesLeft = 0;
  std::int64_t myBonusCents = 0, stageCents = 0;
  std::string lotsThisMonth;
  std::vector<BonusRecord> records;
  std::vector<BonusExchange> exchanges;
  std::int64_t nextId = 1;
};

}  // namespace sim
