// The bonus centre: the summary of users with a live account, the one-tap exchange of the
// convertible bonus into the live account's cash bonus, the bonus and exchange records, the
// recommended tasks and the friends' help. The demo user starts with the same figures and records
// (laid out on first use); the records and the friends' help page with "pageNum". The message
// centre's notification list holds the bonus messages (type "BONUS"); other types are empty here.
#include "DepositRecords.h"
#include "Envelope.h"
#include "RestApi.h"
#include "ServerTexts.h"

#include <algorithm>

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::int64_t kHourMs = 3'600'000;
constexpr int kFriends = 27;
constexpr std::int64_t kBonusCentsPerLot = 50;

TradeAccount* liveAccountOf(DemoWorld& world, const User& user) {
  for (TradeAccount* a : world.accountsOf(user.id))
    if (a->type == "LIVE") return a;
  return nullptr;
}

std::string money(std::int64_t cents) { return decimalText(cents, 2); }

// The records tell the summary: what is usable now is the available bonus, the convertible part
// plus the trading bonus; every grant, used or not, is bonus received. The demo user's welcome
// bonus already went into his live account's cash bonus by one exchange, the money booked on the
// account's funds history at that time. One expired grant shows how expiry reads.
BonusBook& bookOf(DemoWorld& world, User& user) {
  BonusBook& b = user.bonus;
  if (b.seeded) return b;
  b.seeded = true;
  const std::int64_t now = world.startMs();
  // The rules' figures: each closed lot earns $0.50 (31 lots, $15.50 of trading bonus), and the
  // equity stage reached lets the friends' $10.00 be exchanged.
  b.myBonusCents = 1550;
  b.convertibleCents = 1000;
  b.stageCents = b.convertibleCents;
  b.lotsThisMonth = decimalText(b.myBonusCents / kBonusCentsPerLot * 100, 2);
  b.records = {{now - 1 * kDayMs, now + 29 * kDayMs, b.myBonusCents, b.myBonusCents, "Trading bonus", "TRADE", "USABLE"},
               {now - 3 * kDayMs, now + 27 * kDayMs, b.convertibleCents, b.convertibleCents, "Friends' help", "FRIEND",
                "USABLE"},
               {now - 40 * kDayMs, now - 10 * kDayMs, 500, 500, "Trading bonus", "TRADE", "TIMEOUT"}};
  if (user.id == kDemoCashBonusUserId) {
    const std::int64_t exchangedMs = now - kDemoBonusExchangeHoursAgo * kHourMs;
    b.records.insert(b.records.begin() + 2,
                     BonusRecord{now - 5 * kDayMs, now + 25 * kDayMs, kDemoCashBonusCents, 0, "Welcome bonus", "WELCOME", "USED"});
    b.records.insert(b.records.begin(),
                     BonusRecord{exchangedMs, exchangedMs, -kDemoCashBonusCents, 0, "Exchanged into cash", "EXCHANGE", "USED"});
    b.exchanges = {{exchangedMs, kDemoCashBonusCents, "Completed"}};
  }
  b.exchangesLeft = 3 - std::int64_t(b.exchanges.size());
  b.availableCents = 0;
  b.receivedCents = 0;
  for (const BonusRecord& r : b.records) {
    if (r.status == "USABLE") b.availableCents += r.surplusCents;
    if (r.moneyCents > 0) b.receivedCents += r.moneyCents;
  }
  return b;
}

// Friend i (1-based) helped with (28 - i) × $0.50 over (28 - i) × 0.1 lots: the best first.
json::object friendRow(int i) {
  const int weight = kFriends + 1 - i;
  char name[32];
  std::snprintf(name, sizeof name, "Friend %02d", i);
  return {{"friendIcon", ""},
          {"friendName", name},
          {"helpExchange", money(weight * 50)},
          {"transactionHands", decimalText(weight, 1)}};
}

std::int64_t friendsBonusCents() {
  std::int64_t total = 0;
  for (int i = 1; i <= kFriends; ++i) total += (kFriends + 1 - i) * 50;
  return total;
}

json::object summary(BonusBook& b) {
  return {{"bonus", money(b.availableCents)},
          {"withdrawBonus", money(b.receivedCents)},
          {"convertibleBonus", money(b.convertibleCents)},
          {"exchangeRestCount", std::to_string(b.exchangesLeft)},
          {"myBonus", money(b.myBonusCents)},
          {"cumulativeHandMonth", b.lotsThisMonth},
          {"stageMoney", money(b.stageCents)},
          {"friendBonus", money(friendsBonusCents())},
          {"friendCount", std::to_string(kFriends)}};
}

json::object task(const char* id, const std::string& name, const char* reward, const char* status, const char* url,
                  const std::string& host, const char* icon) {
  return {{"id", id},         {"name", name}, {"type", "TASK"},
          {"reward", reward}, {"status", status}, {"url", url},
          {"icon", "http://" + host + "/files/home/ICON-" + icon + ".png"}};
}

std::int64_t pageNum(const json::object& params) { return intParam(params, "pageNum", 1); }
std::int64_t pageSize(const json::object& params) { return intParam(params, "pageSize", 20); }

}  // namespace

void addBonusEndpoints(Router& r) {
  r.add("GET", "/activity/bonus/bonusInfo", true, [](Call& c) {
    if (!liveAccountOf(c.world, *c.user)) return ok(json::object{});
    return ok(summary(bookOf(c.world, *c.user)));
  });
  r.add("POST", "/activity/bonus/bonusExchange", true, [](Call& c) {
    TradeAccount* live = liveAccountOf(c.world, *c.user);
    if (!live) return envelope(kCodeBadRequest, "Bonus can be exchanged into a live account only.");
    BonusBook& b = bookOf(c.world, *c.user);
    if (b.exchangesLeft <= 0) return envelope(kCodeBadRequest, "No exchanges are left this month.");
    if (b.convertibleCents <= 0) return envelope(kCodeBadRequest, "No bonus can be exchanged yet.");
    const std::int64_t now = c.world.now(), amount = b.convertibleCents;
    live->cashBonusCents += amount;
    b.availableCents -= amount;
    b.convertibleCents = 0;
    // The grants it came from are used up: all that is usable but the trading bonus, oldest first.
    std::int64_t left = amount;
    for (auto r = b.records.rbegin(); r != b.records.rend() && left > 0; ++r) {
      if (r->status != "USABLE" || r->source == "TRADE") continue;
      const std::int64_t taken = std::min(left, r->surplusCents);
      r->surplusCents -= taken;
      left -= taken;
      if (r->surplusCents == 0) r->status = "USED";
    }
    --b.exchangesLeft;
    b.exchanges.insert(b.exchanges.begin(), BonusExchange{now, amount, "Completed"});
    b.records.insert(b.records.begin(), BonusRecord{now, now, -amount, 0, "Exchanged into cash", "EXCHANGE", "USED"});
    return ok();
  });
  r.add("POST", "/activity/bonus/bonusRecord", true, [](Call& c) {
    json::array all;
    for (const BonusRecord& rec : bookOf(c.world, *c.user).records)
      all.push_back(json::object{{"id", std::to_string(rec.createMs)},
                                 {"createTime", std::to_string(rec.createMs)},
                                 {"expireTime", std::to_string(rec.expireMs)},
                                 {"money", money(rec.moneyCents)},
                                 {"source", rec.source},
                                 {"type", serverText(c.http, rec.type)},
                                 {"status", rec.status},
                                 {"surplus", money(rec.surplusCents)}});
    return ok(page(all, pageNum(c.params), pageSize(c.params)));
  });
  r.add("POST", "/activity/bonus/exchangeRecord", true, [](Call& c) {
    json::array all;
    for (const BonusExchange& e : bookOf(c.world, *c.user).exchanges)
      all.push_back(json::object{{"id", std::to_string(e.createMs)},
                                 {"createTime", std::to_string(e.createMs)},
                                 {"money", money(e.moneyCents)},
                                 {"status", serverText(c.http, e.status)},
                                 {"statusText", "Done"}});
    return ok(page(all, pageNum(c.params), pageSize(c.params)));
  });
  r.add("GET", "/activity/bonus/recommendTask", true, [](Call& c) {
    const std::string& host = c.http.host;
    // The first two tasks are done once the user's own records show a live account and a deposit
    // that arrived, so a user who has deposited is not asked for a first deposit.
    bool live = false;
    for (const TradeAccount* a : c.world.accountsOf(c.user->id)) live |= a->type == "LIVE";
    const bool deposited = hasDeposited(c.world, *c.user);
    auto done = [](bool yes) { return yes ? "FINISH" : "INIT"; };
    return ok(json::array{task("T1", serverText(c.http, "Open a live account"), "5", done(live), "vuvuz://orv/account/recharge", host, "ACCOUNT"),
                          task("T2", serverText(c.http, "First deposit"), "20", done(deposited), "vuvuz://orv/account/recharge", host, "DEPOSIT"),
                          task("T3", serverText(c.http, "Trade one lot"), "10", "INIT", "vuvuz://orv/app/main?tab=quotation", host, "TRADE"),
                          task("T4", serverText(c.http, "Invite a friend"), "15", "INIT", "vuvuz://orv/app/invite/home", host, "INVITE")});
  });
  r.add("GET", "/activity/bonus/friendHelpDetail", true, [](Call& c) {
    const std::int64_t size = std::max<std::int64_t>(1, pageSize(c.params));
    const std::int64_t from = (std::max<std::int64_t>(1, pageNum(c.params)) - 1) * size;
    json::array rows;
    for (std::int64_t i = from; i < std::min<std::int64_t>(from + size, kFriends); ++i) rows.push_back(friendRow(int(i + 1)));
    return ok(json::object{{"friendBonus", money(friendsBonusCents())},
                           {"friendCount", std::to_string(kFriends)},
                           {"friendRankingList", std::move(rows)}});
  });
}

}  // namespace sim
