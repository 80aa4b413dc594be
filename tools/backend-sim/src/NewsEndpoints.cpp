// News: a few categories and a fixed set of articles (newest first, two hours apart), paged by
// category, each with the user's like. Every third article has no picture; the large-picture
// address is left empty on some so the client falls back to the thumbnail.
#include "Envelope.h"
#include "FileEndpoints.h"
#include "HomePictures.h"
#include "RestApi.h"

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::int64_t kNewsArticles = 45;
constexpr std::int64_t kNewsSpacingMs = 2 * 3600 * 1000;

const char* const kNewsCategories[][2] = {{"MARKET", "Markets"}, {"FOREX", "Forex"}, {"CRYPTO", "Crypto"}};

const char* const kNewsTitles[] = {
    "Central banks hold rates as inflation cools across the major economies",
    "Gold steadies near its record while the dollar drifts lower",
    "Tech shares lead the rebound after strong quarterly results",
    "Oil slips on higher stockpiles and a softer demand outlook",
};

bool liked(const User* user, std::int64_t id) {
  if (!user) return false;
  auto it = user->switches.find("like:NEWS:" + std::to_string(id));
  return it != user->switches.end() && it->second == "ENABLE";
}

json::object article(Call& c, std::int64_t id) {
  const std::string home = homePicturesBase(c.http.host);
  const bool picture = id % 3 != 0;
  const std::string pictureAddress = home + newsPictureName(kNewsTitles[id % 4], id);
  const bool like = liked(c.user, id);
  return json::object{{"id", id},
                      {"title", kNewsTitles[id % 4]},
                      {"source", "Demo wire"},
                      {"category", kNewsCategories[id % 3][0]},
                      {"time", double(c.world.now() - (id - 1) * kNewsSpacingMs)},
                      {"thumbnail", picture ? pictureAddress : ""},
                      {"bannerImg", picture && id % 2 == 1 ? pictureAddress : ""},
                      {"jumpURL", "https://news.demo.invalid/article/" + std::to_string(id)},
                      {"pageviews", 200 + id * 11},
                      {"support", (id * 5) % 30 + (like ? 1 : 0)},
                      {"supportFlag", like}};
}

}  // namespace

void addNewsEndpoints(Router& r) {
  r.add("GET", "/news/category", false, [](Call&) {
    json::array list;
    for (const auto& [code, name] : kNewsCategories) list.push_back(json::object{{"categoryCode", code}, {"categoryName", name}});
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
