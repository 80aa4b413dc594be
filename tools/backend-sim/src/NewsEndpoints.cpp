// News: a few categories and a fixed set of articles (newest first, two hours apart before the
// world's start), each category with headlines of its own, paged by
// category, each with the user's like. Every third article has no picture; the large-picture
// address is left empty on some so the client falls back to the thumbnail.
#include "Envelope.h"
#include "FileEndpoints.h"
#include "HomePictures.h"
#include "RestApi.h"
#include "ServerTexts.h"

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::int64_t kNewsArticles = 45;
constexpr std::int64_t kNewsSpacingMs = 2 * 3600 * 1000;

const char* const kNewsCategories[][2] = {{"MARKET", "Markets"}, {"FOREX", "Forex"}, {"CRYPTO", "Crypto"}};

// Fifteen headlines a category, newest first: a filter never shows another category's news.
const char* const kNewsTitles[3][15] = {
    {"Central banks hold rates as inflation cools across the major economies",
     "Tech shares lead the rebound after strong quarterly results",
     "Oil slips on higher stockpiles and a softer demand outlook",
     "Gold steadies near its record while the dollar drifts lower",
     "European stocks close higher as bank shares recover",
     "Wall Street opens flat ahead of the jobs report",
     "Copper climbs on hopes of stronger factory demand",
     "Asian markets mixed after a quiet night in New York",
     "Bond yields ease as traders price in slower growth",
     "Silver follows gold higher in thin holiday trading",
     "Carmakers slide after a weak sales update",
     "Natural gas jumps as a cold spell lifts heating demand",
     "Index futures point to a calm start to the week",
     "Airline shares rise as fuel costs come down",
     "Markets look ahead to next week's inflation figures"},
    {"Dollar edges lower as rate-cut bets build",
     "Euro firms after upbeat business surveys",
     "Yen weakens as the central bank keeps its easy policy",
     "Sterling holds steady before the budget statement",
     "Swiss franc in demand as investors seek safety",
     "Australian dollar tracks iron ore prices higher",
     "Canadian dollar slips with oil",
     "EURUSD tests resistance after softer US data",
     "USDJPY pulls back from a two-week high",
     "GBPUSD range-bound as traders await the rate decision",
     "Emerging-market currencies gain on a weaker dollar",
     "New Zealand dollar rises after strong jobs figures",
     "Forex volumes thin ahead of the holiday",
     "Dollar index steadies after a volatile session",
     "Euro slips as regional growth forecasts are trimmed"},
    {"Bitcoin holds above a key level after a volatile weekend",
     "Ether gains as network upgrade nears",
     "Crypto trading volumes pick up as prices stabilise",
     "Stablecoin supply grows for a third month",
     "Bitcoin miners sell less of their output",
     "Regulators publish new guidance for crypto exchanges",
     "Bitcoin funds see fresh inflows",
     "Smaller tokens rally while bitcoin trades sideways",
     "Crypto lenders tighten rules after a turbulent year",
     "Bitcoin volatility falls to a multi-month low",
     "Ether options point to a calm month ahead",
     "Exchange outflows suggest holders are sitting tight",
     "Bitcoin slips as the dollar firms",
     "Crypto markets steady after a quiet Asian session",
     "Analysts weigh bitcoin's path into the new year"},
};

bool liked(const User* user, std::int64_t id) {
  if (!user) return false;
  auto it = user->switches.find("like:NEWS:" + std::to_string(id));
  return it != user->switches.end() && it->second == "ENABLE";
}

json::object article(Call& c, std::int64_t id) {
  const std::string home = homePicturesBase(c.http.host);
  const bool picture = id % 3 != 0;
  const std::string pictureAddress = home + newsPictureName(kNewsTitles[id % 3][((id - 1) / 3) % 15], id);
  const bool like = liked(c.user, id);
  return json::object{{"id", id},
                      {"title", kNewsTitles[id % 3][((id - 1) / 3) % 15]},
                      {"source", "Demo wire"},
                      {"category", kNewsCategories[id % 3][0]},
                      {"time", double(c.world.startMs() - (id - 1) * kNewsSpacingMs)},
                      {"thumbnail", picture ? pictureAddress : ""},
                      {"bannerImg", picture && id % 2 == 1 ? pictureAddress : ""},
                      {"jumpURL", "https://news.demo.invalid/article/" + std::to_string(id)},
                      {"pageviews", 200 + id * 11},
                      {"support", (id * 5) % 30 + (like ? 1 : 0)},
                      {"supportFlag", like}};
}

}  // namespace

void addNewsEndpoints(Router& r) {
  r.add("GET", "/news/category", false, [](Call& c) {
    json::array list;
    for (const auto& [code, name] : kNewsCategories)
      list.push_back(json::object{{"categoryCode", code}, {"categoryName", serverText(c.http, name)}});
    return ok(list);
  });
  r.add("GET", "/news/list", false, [](Call& c) {
    if (!c.params.contains("category")) return envelope(kCodeBadRequest, "category required");
    const std::string category = textParam(c.params, "category");
    json::array all;
    for (std::int64_t id = 1; id <= kNewsArticles; ++id)
      if (category.empty() || category == kNewsCategories[id % 3][0]) all.push_back(article(c, id));
    return ok(page(all, intParam(c.params, "pageNo", 1), intParam(c.params, "pageSize", 20)));
  });
}

}  // namespace sim
