// Price alerts: each user's rules (side, condition, target, frequency, on or off) under
// "/market/alarm/", listed per symbol and grouped by symbol for a catalogue category, with the
// limit of kMaxAlarms rules (code 1501 on add). The demo user starts with a few rules on gold and
// bitcoin so the all-alerts list has something to show. The world never fires them; a test or
// the demo tour delivers a fired alert as a notification itself.
#include "Envelope.h"
#include "RestApi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::size_t kMaxAlarms = 20;
constexpr std::int64_t kCodeAlarmLimit = 1501;

bool oneOf(const std::string& value, std::initializer_list<const char*> allowed) {
  return std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return value == a; });
}

// The most whole-number digits a target may have: far above any quote, yet a number a price fits.
constexpr std::size_t kPriceWholeDigits = 9;

// A positive decimal text, as the client sends it, with no more places than the symbol quotes.
bool isPrice(const std::string& text, int digits) {
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return false;
  if (std::count(text.begin(), text.end(), '.') > 1) return false;
  const auto dot = text.find('.');
  const std::string whole = text.substr(0, dot);
  const std::size_t places = dot == std::string::npos ? 0 : text.size() - dot - 1;
  if (whole.size() - std::min(whole.size(), whole.find_first_not_of('0')) > kPriceWholeDigits) return false;
  if (places > static_cast<std::size_t>(std::max(digits, 0))) return false;
  return std::strtod(text.c_str(), nullptr) > 0;
}

std::string text(const json::object& alarm, const char* key) {
  const auto* v = alarm.if_contains(key);
  return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

json::object* alarmById(User& user, const std::string& id) {
  for (auto& a : user.alarms)
    if (text(a, "id") == id) return &a;
  return nullptr;
}

void addAlarm(User& user, const std::string& symbol, const char* type, const char* compare, const char* direction,
              const std::string& price, bool on) {
  user.alarms.push_back(json::object{{"id", std::to_string(user.nextAlarmId++)},
                                     {"symbolCode", symbol},
                                     {"alarmType", type},
                                     {"compareOperator", compare},
                                     {"direction", direction},
                                     {"price", price},
                                     {"switchFlag", on}});
}

// The demo user's first rules, a little away from the live prices.
void seedAlarms(DemoWorld& world, User& user) {
  if (user.alarmsSeeded) return;
  user.alarmsSeeded = true;
  if (user.id != "10001") return;
  auto near = [&](const char* code, double factor) -> std::string {
    const Symbol* s = world.symbol(code);
    if (!s) return "";
    const double bid = std::strtod(world.quoteOf(*s, world.lastTickMs()).bid.c_str(), nullptr);
    return decimalText(std::int64_t(bid * factor * std::pow(10.0, s->digits)), s->digits);
  };
  if (const auto p = near("XAUUSD", 1.01); !p.empty()) addAlarm(user, "XAUUSD", "DAY_ONCE", "GE", "SELL", p, true);
  if (const auto p = near("XAUUSD", 0.98); !p.empty()) addAlarm(user, "XAUUSD", "ONLY_ONCE", "LE", "BUY", p, false);
  if (const auto p = near("BTCUSD", 1.05); !p.empty()) addAlarm(user, "BTCUSD", "ONLY_ONCE", "GE", "BUY", p, true);
}

// The rule's fields from a request; an error text when one is missing or not a known value.
std::string readRule(Call& c, json::object& rule) {
  const std::string type = textParam(c.params, "alarmType"), compare = textParam(c.params, "compareOperator"),
                    direction = textParam(c.params, "direction"), price = textParam(c.params, "price"),
                    symbol = textParam(c.params, "symbolCode");
  if (!oneOf(type, {"ONLY_ONCE", "DAY_ONCE", "EVERY_ONCE"})) return "alarmType must be ONLY_ONCE, DAY_ONCE or EVERY_ONCE";
  if (!oneOf(compare, {"GE", "LE"})) return "compareOperator must be GE or LE";
  if (!oneOf(direction, {"SELL", "BUY"})) return "direction must be SELL or BUY";
  const Symbol* quoted = c.world.symbol(symbol);
  if (!quoted) return "unknown symbol";
  if (!isPrice(price, quoted->digits))
    return "price must be a positive number of at most " + std::to_string(kPriceWholeDigits) + " whole digits and " +
           std::to_string(quoted->digits) + " decimal places";
  rule["alarmType"] = type;
  rule["compareOperator"] = compare;
  rule["direction"] = direction;
  rule["price"] = price;
  rule["symbolCode"] = symbol;
  return "";
}

std::optional<bool> switchParam(Call& c) {
  const std::int64_t flag = intParam(c.params, "switchFlag", -1);
  if (flag != 0 && flag != 1) return std::nullopt;
  return flag == 1;
}

// One symbol's group of the all-alerts answer.
json::object group(DemoWorld& world, const Symbol& s, json::array alarms) {
  const Quote q = world.quoteOf(s, world.lastTickMs());
  return json::object{{"askPrice", q.ask}, {"bidPrice", q.bid}, {"tickSize", decimalText(1, s.digits)},
                      {"marketAlarmList", std::move(alarms)}};
}

}  // namespace

void addAlarmEndpoints(Router& r) {
  r.add("POST", "/market/alarm/add", true, [](Call& c) {
    seedAlarms(c.world, *c.user);
    json::object rule;
    if (auto error = readRule(c, rule); !error.empty()) return envelope(kCodeBadRequest, error);
    if (c.user->alarms.size() >= kMaxAlarms) return envelope(kCodeAlarmLimit, "You hold the most alerts allowed");
    rule["id"] = std::to_string(c.user->nextAlarmId++);
    rule["switchFlag"] = true;
    c.user->alarms.push_back(std::move(rule));
    return ok();
  });
  r.add("POST", "/market/alarm/update", true, [](Call& c) {
    seedAlarms(c.world, *c.user);
    json::object* alarm = alarmById(*c.user, textParam(c.params, "id"));
    if (!alarm) return envelope(kCodeNotFound, "no such alert");
    json::object rule;
    if (auto error = readRule(c, rule); !error.empty()) return envelope(kCodeBadRequest, error);
    const auto on = switchParam(c);
    if (!on) return envelope(kCodeBadRequest, "switchFlag must be 1 or 0");
    for (auto& [key, value] : rule) (*alarm)[key] = value;
    (*alarm)["switchFlag"] = *on;
    return ok();
  });
  r.add("POST", "/market/alarm/updateSwitch", true, [](Call& c) {
    seedAlarms(c.world, *c.user);
    json::object* alarm = alarmById(*c.user, textParam(c.params, "id"));
    if (!alarm) return envelope(kCodeNotFound, "no such alert");
    const auto on = switchParam(c);
    if (!on) return envelope(kCodeBadRequest, "switchFlag must be 1 or 0");
    (*alarm)["switchFlag"] = *on;
    return ok();
  });
  r.add("POST", "/market/alarm/del", true, [](Call& c) {
    seedAlarms(c.world, *c.user);
    const std::string ids = textParam(c.params, "ids");
    if (ids.empty()) return envelope(kCodeBadRequest, "ids required");
    std::vector<std::string> wanted;
    for (std::size_t start = 0; start <= ids.size();) {
      const std::size_t comma = std::min(ids.find(',', start), ids.size());
      wanted.push_back(ids.substr(start, comma - start));
      start = comma + 1;
    }
    std::erase_if(c.user->alarms, [&](const json::object& a) {
      return std::find(wanted.begin(), wanted.end(), text(a, "id")) != wanted.end();
    });
    return ok();
  });
  r.add("GET", "/market/alarm/list", true, [](Call& c) {
    seedAlarms(c.world, *c.user);
    const std::string symbol = textParam(c.params, "symbolCode");
    if (!c.world.symbol(symbol)) return envelope(kCodeBadRequest, "unknown symbol");
    json::array list;
    for (const auto& a : c.user->alarms)
      if (text(a, "symbolCode") == symbol) list.push_back(a);
    return ok(std::move(list));
  });
  r.add("GET", "/market/alarm/allAlarm", true, [](Call& c) {
    seedAlarms(c.world, *c.user);
    const std::string category = textParam(c.params, "categoryCode");
    json::array groups;
    for (const auto& s : c.world.symbols()) {
      if (!category.empty() && s.category != category) continue;
      json::array alarms;
      for (const auto& a : c.user->alarms)
        if (text(a, "symbolCode") == s.code) alarms.push_back(a);
      if (!alarms.empty()) groups.push_back(group(c.world, s, std::move(alarms)));
    }
    return ok(std::move(groups));
  });
  r.add("GET", "/market/alarm/detail", true, [](Call& c) {
    seedAlarms(c.world, *c.user);
    const json::object* alarm = alarmById(*c.user, textParam(c.params, "id"));
    if (!alarm) return envelope(kCodeNotFound, "no such alert");
    return ok(*alarm);
  });
}

}  // namespace sim
