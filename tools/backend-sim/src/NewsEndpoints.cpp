// News: a few categories and a fixed set of articles (newest first, two hours apart before the
// world's start), each category with headlines of its own, paged by
// category, each with the user's like. Every third article has no picture; the large-picture
// address is left empty on some so the client falls back to the thumbnail. Each article's link,
// "/news/article/<id>", is its page on this server: a small HTML document the in-app browser shows.
#include "Envelope.h"
#include "FileEndpoints.h"
#include "HomePictures.h"
#include "RestApi.h"
#include "ServerTexts.h"

#include <ctime>
#include <string_view>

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

// Three paragraphs a category, shared by its articles: enough to read as a wire report.
const char* const kNewsParagraphs[3][3] = {
    {"Traders moved carefully through the session as investors weighed the latest economic data "
     "against expectations for interest rates in the months ahead.",
     "Volumes stayed below their average for the season, and analysts said the next central bank "
     "meetings are likely to set the tone for stocks and commodities alike.",
     "Prices quoted here are indicative. Contracts for difference are complex instruments and carry "
     "a high risk of losing money rapidly because of leverage."},
    {"Currency markets were steady for most of the day, with the dollar trading in a narrow range "
     "against the euro, the yen and sterling.",
     "Dealers pointed to differences in the outlook for interest rates between the major economies "
     "as the main driver of moves in recent weeks.",
     "Prices quoted here are indicative. Trading currency pairs on margin carries a high level of "
     "risk and may not be suitable for all investors."},
    {"Digital assets traded in a wide range as liquidity thinned and larger holders moved coins "
     "between exchanges.",
     "Market watchers said funding rates in the futures market remain balanced, suggesting that "
     "neither buyers nor sellers are stretched.",
     "Prices quoted here are indicative. Crypto assets are highly volatile and their value can fall "
     "as well as rise."},
};

std::string articleAddress(const std::string& host, std::int64_t id) {
  return (host.empty() ? "" : "http://" + host) + "/news/article/" + std::to_string(id);
}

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
                      {"jumpURL", articleAddress(c.http.host, id)},
                      {"pageviews", 200 + id * 11},
                      {"support", (id * 5) % 30 + (like ? 1 : 0)},
                      {"supportFlag", like}};
}

// Text for HTML: the characters that would start markup or an entity written as entities.
std::string escaped(std::string_view text) {
  std::string out;
  for (char ch : text) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += ch;
    }
  }
  return out;
}

}  // namespace

std::optional<HttpOut> serveNewsArticle(const std::string& method, const std::string& path, std::int64_t startMs) {
  constexpr std::string_view kPrefix = "/news/article/";
  if (method != "GET" || !path.starts_with(kPrefix)) return std::nullopt;
  const std::string_view digits = std::string_view(path).substr(kPrefix.size());
  if (digits.empty() || digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  const std::int64_t id = std::stoll(std::string(digits));
  if (id < 1 || id > kNewsArticles) return std::nullopt;
  const std::string title = escaped(kNewsTitles[id % 3][((id - 1) / 3) % 15]);
  const std::time_t published = static_cast<std::time_t>((startMs - (id - 1) * kNewsSpacingMs) / 1000);
  char when[32];
  std::tm utc{};
  gmtime_r(&published, &utc);
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M UTC", &utc);
  std::string html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title +
                     "</title><meta name=\"viewport\" content=\"width=device-width\"></head><body><h1>" + title +
                     "</h1><p>Demo wire · " + kNewsCategories[id % 3][1] + " · " + when + "</p>";
  for (const char* paragraph : kNewsParagraphs[id % 3]) html += std::string("<p>") + paragraph + "</p>";
  html += "</body></html>";
  HttpOut out;
  out.contentType = "text/html; charset=utf-8";
  out.body = std::move(html);
  return out;
}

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
