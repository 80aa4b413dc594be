// The economic calendar: a release every 40 minutes on a fixed grid since 1970, the indicators
// taking turns, so that every day holds past and coming releases and a release's id (a 17-digit
// number, beyond a double's exact range) names its time and indicator. An indicator's history is
// its releases 30 days apart. Values follow from the grid index alone; reminders are kept per
// user. Stateless apart from the reminders.
#include "Envelope.h"
#include "RestApi.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::int64_t kSlotMs = 40 * 60 * 1000;
constexpr std::int64_t kIdBase = 10000000000000000;  // ids are kIdBase + the grid index
constexpr std::int64_t kHistoryStep = 30 * 24 * 60 / 40;  // slots in 30 days, a multiple of the indicators
constexpr int kHistoryLength = 12;

struct Indicator {
  const char* title;
  const char* content;
  const char* country;
  const char* countryName;
  const char* currency;
  const char* unit;
  double base, step;
  int decimals;
  std::int64_t level;
  // How much of the history carries values: 0 all, 1 some empty and "null", 2 none (not even the keys).
  int gaps;
};

const Indicator kIndicators[] = {
    {"Nonfarm Payrolls", "The monthly change in the number of people employed, excluding the farming industry.", "US",
     "United States", "USD", "K", 180, 12, 0, 3, 0},
    {"CPI YoY", "The change in consumer prices against the same month a year earlier.", "CN", "China", "CNY", "%",
     1.2, 0.1, 1, 2, 0},
    {"Unemployment Rate", "The share of the labour force without a job and looking for one.", "JP", "Japan", "JPY",
     "%", 2.5, 0.1, 1, 1, 0},
    {"ECB Interest Rate Decision", "The rate the central bank lends to commercial banks at.", "EU", "Euro area",
     "EUR", "%", 4.0, 0.25, 2, 3, 0},
    {"Retail Sales MoM", "The monthly change in the value of retail sales.", "GB", "United Kingdom", "GBP", "%", 0.2,
     0.3, 1, 2, 1},
    {"ZEW Economic Sentiment", "", "DE", "Germany", "EUR", "", 12, 4, 1, 1, 1},
    {"Trade Balance Preliminary", "The difference between exports and imports of goods, before revisions.", "AU",
     "Australia", "AUD", "B", 8, 0.6, 2, 0, 2},
    {"GDP MoM", "The monthly change in the inflation-adjusted value of all goods and services produced.", "CA",
     "Canada", "CAD", "%", 0.1, 0.1, 1, 2, 0},
};
constexpr std::int64_t kIndicatorCount = std::size(kIndicators);

const char* const kRemindTypes[] = {"PUBLISHED",     "FIVE_MINUTES_AGO", "TEN_MINUTES_AGO", "FIFTEEN_MINUTES_AGO",
                                    "HALF_HOUR_AGO", "ONE_HOUR_AGO"};

const Indicator& indicatorOf(std::int64_t slot) { return kIndicators[((slot % kIndicatorCount) + kIndicatorCount) % kIndicatorCount]; }
std::int64_t economicIdOf(std::int64_t slot) { return 101 + ((slot % kIndicatorCount) + kIndicatorCount) % kIndicatorCount; }

double valueOf(std::int64_t slot) {
  const Indicator& ind = indicatorOf(slot);
  const std::int64_t month = slot / kHistoryStep;
  const std::int64_t wobble = ((month * 7919 + economicIdOf(slot) * 31) % 21 + 21) % 21 - 10;
  return ind.base + double(wobble) * ind.step;
}

std::string number(double v, int decimals) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

std::string remindKey(std::int64_t id) { return "calendarRemind:" + std::to_string(id); }

// One value of a release: display text, number and unit, or what the gaps leave of them (1 empty
// texts, 2 "null", 3 nothing at all).
void putValue(json::object& r, const char* key, const Indicator& ind, std::optional<double> v, int blank) {
  const std::string k(key);
  if (blank == 3) return;
  if (blank == 1) {
    r[k + "Original"] = "";
    r[k + "Num"] = "";
  } else if (blank == 2) {
    r[k + "Original"] = "null";
  } else if (v) {
    const std::string n = number(*v, ind.decimals);
    r[k + "Original"] = n + ind.unit;
    r[k + "Num"] = n;
  } else {
    r[k + "Original"] = "";
  }
  r[k + "Unit"] = ind.unit;
}

json::object release(const Call& c, std::int64_t slot) {
  const Indicator& ind = indicatorOf(slot);
  const std::int64_t time = slot * kSlotMs;
  const std::int64_t id = kIdBase + slot;
  const bool published = time <= c.world.now();
  json::object r{{"id", id},
                 {"calendarEconomicId", economicIdOf(slot)},
                 {"eventTitle", ind.title},
                 {"eventTime", time},
                 {"currency", ind.currency},
                 {"countryCode", ind.country},
                 {"countryName", ind.countryName},
                 {"level", ind.level}};
  // Gaps: the indicator without values has none anywhere; the patchy ones lose a value now and then.
  const std::int64_t month = slot / kHistoryStep;
  auto gap = [&](int which) {
    if (ind.gaps == 2) return 3;
    if (ind.gaps == 1 && (month + which) % 4 == 0) return which == 1 ? 2 : 1;
    return 0;
  };
  putValue(r, "actual", ind, published ? std::optional<double>(valueOf(slot)) : std::nullopt,
           published || ind.gaps == 2 ? gap(0) : 0);
  putValue(r, "forecast", ind, valueOf(slot) + ind.step, gap(1));
  putValue(r, "previous", ind, valueOf(slot - kHistoryStep), gap(2));
  if (c.user) {
    auto it = c.user->switches.find(remindKey(id));
    if (it != c.user->switches.end()) {
      r["remindStatus"] = "ENABLE";
      r["remindType"] = it->second;
    }
  }
  return r;
}

std::optional<std::int64_t> integerText(const json::object& params, const char* key) {
  const std::string text = textParam(params, key);
  std::int64_t v = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

std::vector<std::string> splitCodes(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  for (std::string code; std::getline(in, code, ',');)
    if (!code.empty()) out.push_back(code);
  return out;
}

bool listed(const std::vector<std::string>& codes, const std::string& code) {
  return codes.empty() || std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::optional<std::int64_t> slotOfId(const json::object& params, const char* key) {
  const auto id = integerText(params, key);
  if (!id || *id < kIdBase) return std::nullopt;
  return *id - kIdBase;
}

}  // namespace

void addCalendarEndpoints(Router& r) {
  r.add("GET", "/calendar/economic/list", false, [](Call& c) {
    const auto from = integerText(c.params, "from"), to = integerText(c.params, "to");
    if (!from || !to || *to < *from || *to - *from > 3 * 24 * 3600 * 1000LL)
      return envelope(kCodeBadRequest, "from and to required");
    const auto countries = splitCodes(textParam(c.params, "countryCategoryCodeList"));
    const auto levels = splitCodes(textParam(c.params, "levelCategoryCodeList"));
    json::array all;
    for (std::int64_t slot = (*from + kSlotMs - 1) / kSlotMs; slot * kSlotMs <= *to; ++slot) {
      const Indicator& ind = indicatorOf(slot);
      if (listed(countries, ind.country) && listed(levels, std::to_string(ind.level))) all.push_back(release(c, slot));
    }
    return ok(page(all, intParam(c.params, "pageNo", 1), intParam(c.params, "pageSize", 20)));
  });
  r.add("GET", "/calendar/economic/detail", false, [](Call& c) {
    const auto slot = slotOfId(c.params, "id");
    const auto economicId = integerText(c.params, "calendarEconomicId");
    if (!slot || !economicId || *economicId != economicIdOf(*slot)) return envelope(kCodeNotFound, "No such release");
    const Indicator& ind = indicatorOf(*slot);
    json::array history;
    for (int k = 0; k < kHistoryLength; ++k) history.push_back(release(c, *slot - k * kHistoryStep));
    return ok(json::object{{"id", kIdBase + *slot},
                           {"eventTitle", ind.title},
                           {"eventContent", ind.content},
                           {"calendarEconomicRecordList", history}});
  });
  r.add("GET", "/calendar/filter/category", false, [](Call&) {
    json::array countries, levels;
    for (const auto& ind : kIndicators)
      countries.push_back(json::object{{"countryCategoryCode", ind.country}, {"countryCategoryName", ind.countryName}});
    for (int level = 0; level <= 3; ++level)
      levels.push_back(json::object{{"levelCategoryCode", std::to_string(level)},
                                    {"levelCategoryName", std::string(std::size_t(level), '*')}});
    return ok(json::object{{"countryCategoryDTOList", countries}, {"levelCategoryDTOList", levels}});
  });
  r.add("PUT", "/calendar/addRemind", true, [](Call& c) {
    const auto slot = slotOfId(c.params, "calendarEconomicRecordId");
    const std::string type = textParam(c.params, "remindType"), status = textParam(c.params, "status");
    if (!slot) return envelope(kCodeNotFound, "No such release");
    if (std::find(std::begin(kRemindTypes), std::end(kRemindTypes), type) == std::end(kRemindTypes) ||
        (status != "ENABLE" && status != "DISABLE"))
      return envelope(kCodeBadRequest, "Invalid reminder");
    const std::string key = remindKey(kIdBase + *slot);
    if (status == "DISABLE") {
      c.user->switches.erase(key);
      return ok();
    }
    if (*slot * kSlotMs <= c.world.now()) return envelope(kCodeBadRequest, "The data has already been published");
    c.user->switches[key] = type;
    return ok();
  });
}

}  // namespace sim
