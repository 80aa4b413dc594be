// The economic calendar: each indicator comes out on its weekday at its hour, every week or one
// week in four, so a Thursday looks like a Thursday and a weekend is nearly empty. A release's id
// (a 17-digit number, beyond a double's exact range) names its day and indicator; an indicator's
// history is its releases before, and values follow from a release's place in that run alone.
// Stateless apart from the reminders.
#include "CalendarIndicators.h"
#include "Envelope.h"
#include "RestApi.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::int64_t kReleaseDayMs = 86400000;
constexpr std::int64_t kIdBase = 10000000000000000;  // ids are kIdBase + day * 100 + the indicator's place
constexpr int kHistoryLength = 12;

// A release: an indicator on a day (days since 1970-01-01, UTC).
struct Slot {
  std::int64_t day;
  std::size_t index;
  const Indicator& indicator() const { return calendarIndicators()[index]; }
  std::int64_t time() const { return day * kReleaseDayMs + std::int64_t(indicator().minuteOfDay) * 60000; }
  std::int64_t id() const { return kIdBase + day * 100 + std::int64_t(index); }
  std::int64_t economicId() const { return 101 + std::int64_t(index); }
  // The weeks since the Monday before 1970-01-01 (a Thursday).
  std::int64_t week() const { return floorDiv(day + 3, 7); }
  // The release's place in its indicator's own run: what its values follow from.
  std::int64_t number() const { return floorDiv(week(), indicator().everyWeeks); }
  Slot before() const { return {day - 7 * indicator().everyWeeks, index}; }
  bool released() const {
    const Indicator& ind = indicator();
    return floorMod(day + 3, 7) == ind.weekday && (ind.everyWeeks == 1 || floorMod(week(), 4) == ind.phase);
  }
  static std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
  static std::int64_t floorMod(std::int64_t a, std::int64_t b) { return a - floorDiv(a, b) * b; }
};

const char* const kRemindTypes[] = {"PUBLISHED",     "FIVE_MINUTES_AGO", "TEN_MINUTES_AGO", "FIFTEEN_MINUTES_AGO",
                                    "HALF_HOUR_AGO", "ONE_HOUR_AGO"};

double valueOf(const Slot& s) {
  const Indicator& ind = s.indicator();
  const std::int64_t wobble = Slot::floorMod(s.number() * 7919 + std::int64_t(s.index) * 31, 7) - 3;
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

json::object release(const Call& c, const Slot& s) {
  const Indicator& ind = s.indicator();
  const std::int64_t time = s.time();
  const bool published = time <= c.world.now();
  json::object r{{"id", s.id()},
                 {"calendarEconomicId", s.economicId()},
                 {"eventTitle", indicatorTitle(c.http, ind)},
                 {"eventTime", time},
                 {"currency", ind.currency},
                 {"countryCode", ind.country},
                 {"countryName", countryName(c.http, ind)},
                 {"level", ind.level}};
  // Gaps: the indicator without values has none anywhere; the patchy ones lose a value now and then.
  const std::int64_t n = s.number();
  auto gap = [&](int which) {
    if (ind.gaps == 2) return 3;
    if (ind.gaps == 1 && Slot::floorMod(n + which, 4) == 0) return which == 1 ? 2 : 1;
    return 0;
  };
  // The forecast lies a step either side of the outcome or on it; the previous is the release before.
  const double forecast = valueOf(s) + ind.step * double(Slot::floorMod(n + std::int64_t(s.index), 3) - 1);
  putValue(r, "actual", ind, published ? std::optional<double>(valueOf(s)) : std::nullopt,
           published || ind.gaps == 2 ? gap(0) : 0);
  putValue(r, "forecast", ind, forecast, gap(1));
  putValue(r, "previous", ind, valueOf(s.before()), gap(2));
  if (c.user) {
    auto it = c.user->switches.find(remindKey(s.id()));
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

// The release an id names; none for an id of no release.
std::optional<Slot> slotOfId(const json::object& params, const char* key) {
  const auto id = integerText(params, key);
  if (!id || *id < kIdBase) return std::nullopt;
  const std::int64_t index = (*id - kIdBase) % 100;
  if (index >= std::int64_t(calendarIndicators().size())) return std::nullopt;
  const Slot s{(*id - kIdBase) / 100, std::size_t(index)};
  if (!s.released()) return std::nullopt;
  return s;
}

}  // namespace

void addCalendarEndpoints(Router& r) {
  r.add("GET", "/calendar/economic/list", false, [](Call& c) {
    const auto from = integerText(c.params, "from"), to = integerText(c.params, "to");
    if (!from || !to || *to < *from || *to - *from > 3 * 24 * 3600 * 1000LL)
      return envelope(kCodeBadRequest, "from and to required");
    const auto countries = splitCodes(textParam(c.params, "countryCategoryCodeList"));
    const auto levels = splitCodes(textParam(c.params, "levelCategoryCodeList"));
    std::vector<Slot> slots;
    for (std::int64_t day = Slot::floorDiv(*from, kReleaseDayMs); day <= Slot::floorDiv(*to, kReleaseDayMs); ++day)
      for (std::size_t i = 0; i < calendarIndicators().size(); ++i) {
        const Slot s{day, i};
        const Indicator& ind = s.indicator();
        if (s.released() && s.time() >= *from && s.time() <= *to && listed(countries, ind.country) &&
            listed(levels, std::to_string(ind.level)))
          slots.push_back(s);
      }
    std::stable_sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) { return a.time() < b.time(); });
    json::array all;
    for (const auto& s : slots) all.push_back(release(c, s));
    return ok(page(all, intParam(c.params, "pageNo", 1), intParam(c.params, "pageSize", 20)));
  });
  r.add("GET", "/calendar/economic/detail", false, [](Call& c) {
    const auto slot = slotOfId(c.params, "id");
    const auto economicId = integerText(c.params, "calendarEconomicId");
    if (!slot || !economicId || *economicId != slot->economicId()) return envelope(kCodeNotFound, "No such release");
    const Indicator& ind = slot->indicator();
    json::array history;
    for (Slot s = *slot; history.size() < std::size_t(kHistoryLength); s = s.before()) history.push_back(release(c, s));
    return ok(json::object{{"id", slot->id()},
                           {"eventTitle", indicatorTitle(c.http, ind)},
                           {"eventContent", indicatorContent(c.http, ind)},
                           {"calendarEconomicRecordList", history}});
  });
  r.add("GET", "/calendar/filter/category", false, [](Call& c) {
    json::array countries, levels;
    for (const Indicator* ind : calendarCountries())
      countries.push_back(
          json::object{{"countryCategoryCode", ind->country}, {"countryCategoryName", countryName(c.http, *ind)}});
    for (int level = 0; level <= 3; ++level)
      levels.push_back(json::object{{"levelCategoryCode", std::to_string(level)},
                                    {"levelCategoryName", importanceName(c.http, level)}});
    return ok(json::object{{"countryCategoryDTOList", countries}, {"levelCategoryDTOList", levels}});
  });
  r.add("PUT", "/calendar/addRemind", true, [](Call& c) {
    const auto slot = slotOfId(c.params, "calendarEconomicRecordId");
    const std::string type = textParam(c.params, "remindType"), status = textParam(c.params, "status");
    if (!slot) return envelope(kCodeNotFound, "No such release");
    if (std::find(std::begin(kRemindTypes), std::end(kRemindTypes), type) == std::end(kRemindTypes) ||
        (status != "ENABLE" && status != "DISABLE"))
      return envelope(kCodeBadRequest, "Invalid reminder");
    const std::string key = remindKey(slot->id());
    if (status == "DISABLE") {
      c.user->switches.erase(key);
      return ok();
    }
    if (slot->time() <= c.world.now()) return envelope(kCodeBadRequest, "The data has already been published");
    c.user->switches[key] = type;
    return ok();
  });
}

}  // namespace sim
