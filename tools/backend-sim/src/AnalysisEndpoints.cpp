// Market analyses: a fixed set of posts over the demo symbols (newest first, an hour apart),
// paged by symbol category or for one symbol, with each user's likes and the per-symbol
// analysis subscription. Likes are a state-changing GET, as the client speaks it.
#include "Envelope.h"
#include "RestApi.h"

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::int64_t kAnalysisPosts = 45;
constexpr std::int64_t kAnalysisSpacingMs = 3600 * 1000;

std::string likeKey(const std::string& type, std::int64_t id) { return "like:" + type + ":" + std::to_string(id); }

bool userFlag(const User* user, const std::string& key) {
  if (!user) return false;
  auto it = user->switches.find(key);
  return it != user->switches.end() && it->second == "ENABLE";
}

const char* const kAnalysisTexts[] = {
    "Buyers defend the overnight low; a close above the session high opens the way to the next resistance.",
    "Momentum fades under the weekly pivot. Sellers keep control while the price stays below the falling average.",
    "A tight range ahead of the data release: a break on volume should decide the direction for the week.",
};

json::object analysisPost(DemoWorld& world, const User* user, const Symbol& s, std::int64_t id) {
  const bool liked = userFlag(user, likeKey("ANALYSIS", id));
  const std::int64_t base = (id * 7) % 40;
  return json::object{{"id", id},
                      {"name", s.code},
                      {"catalog", s.category},
                      {"predictDirection", id % 3 == 1 ? "DOWN" : "UP"},
                      {"createTime", std::to_string(world.now() - (id - 1) * kAnalysisSpacingMs)},
                      {"content", kAnalysisTexts[id % 3]},
                      {"support", base + (liked ? 1 : 0)},
                      {"supportFlag", liked},
                      {"pageviews", 100 + id * 13},
                      {"subscribeStatus", userFlag(user, symbolSwitchKey("NEWS_ANALYSIS", s.code)) ? "ENABLE" : "DISABLE"},
                      {"jumpURL", ""}};
}

// The posts whose symbol passes `keep`, newest first.
template <class Keep>
json::array analysisPosts(Call& c, Keep keep) {
  const auto& symbols = c.world.symbols();
  json::array all;
  for (std::int64_t id = 1; id <= kAnalysisPosts && !symbols.empty(); ++id) {
    const Symbol& s = symbols[std::size_t(id % std::int64_t(symbols.size()))];
    if (keep(s)) all.push_back(analysisPost(c.world, c.user, s, id));
  }
  return all;
}

json::object pageOf(Call& c, const json::array& all) {
  return ok(page(all, intParam(c.params, "pageNo", 1), intParam(c.params, "pageSize", 20)));
}

}  // namespace

void addAnalysisEndpoints(Router& r) {
  r.add("GET", "/news/analysis/list", false, [](Call& c) {
    const std::string category = textParam(c.params, "categoryCode");
    return pageOf(c, analysisPosts(c, [&](const Symbol& s) { return category.empty() || s.category == category; }));
  });
  r.add("GET", "/news/analysis/listBySymbolCode", false, [](Call& c) {
    const std::string symbol = textParam(c.params, "symbolCode");
    if (symbol.empty()) return envelope(kCodeBadRequest, "symbolCode required");
    return pageOf(c, analysisPosts(c, [&](const Symbol& s) { return s.code == symbol; }));
  });
  r.add("GET", "/social/support", true, [](Call& c) {
    const std::string type = textParam(c.params, "type"), flag = textParam(c.params, "supportFlag");
    const std::int64_t id = intParam(c.params, "supportId", 0);
    if (type != "ANALYSIS" && type != "NEWS") return envelope(kCodeBadRequest, "type must be ANALYSIS or NEWS");
    if (id <= 0) return envelope(kCodeBadRequest, "supportId required");
    if (flag != "true" && flag != "false" && flag != "1" && flag != "0")
      return envelope(kCodeBadRequest, "supportFlag must be true or false");
    c.user->switches[likeKey(type, id)] = (flag == "true" || flag == "1") ? "ENABLE" : "DISABLE";
    return ok();
  });
}

}  // namespace sim
