// News: a few categories and a fixed set of articles (newest first, two hours apart before the
// world's start), each category with headlines of its own, paged by
// category, each with the user's like. Every third article has no picture; the large-picture
// address is left empty on some so the client falls back to the thumbnail. Each article's link,
// "/news/article/<id>", is its page on this server: a small HTML document the in-app browser shows.
#include "Envelope.h"
#include "FileEndpoints.h"
#include "HomePictures.h"
#include "NewsPictures.h"
#include "NewsStories.h"
#include "RestApi.h"
#include "ServerTexts.h"

#include <ctime>
#include <string_view>

namespace sim {

namespace json = boost::json;

namespace {

std::string articleAddress(const std::string& host, std::int64_t id) {
  return (host.empty() ? "" : "http://" + host) + "/news/article/" + std::to_string(id);
}

constexpr const char* kNewsSource = "Demo wire";

bool hasPicture(std::int64_t id) { return id % 3 != 0; }

bool liked(const User* user, std::int64_t id) {
  if (!user) return false;
  auto it = user->switches.find("like:NEWS:" + std::to_string(id));
  return it != user->switches.end() && it->second == "ENABLE";
}

json::object article(Call& c, std::int64_t id) {
  const std::string home = homePicturesBase(c.http.host);
  const bool picture = hasPicture(id);
  const std::string pictureAddress = home + newsPictureName(newsHeadline(id), id);
  const bool like = liked(c.user, id);
  return json::object{{"id", id},
                      {"title", newsHeadline(id)},
                      {"source", kNewsSource},
                      {"category", newsCategoryOf(id).code},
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
  const std::string title = escaped(newsHeadline(id));
  const std::time_t published = static_cast<std::time_t>((startMs - (id - 1) * kNewsSpacingMs) / 1000);
  char when[32];
  std::tm utc{};
  gmtime_r(&published, &utc);
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M UTC", &utc);
  // A phone page: the headline large, the text at reading size, the app's own side margins.
  std::string html = "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>" + title +
                     "</title><meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><style>"
                     "body{margin:0;padding:20px 20px 32px;background:#fff;color:#1c1f24;"
                     "font:17px/1.55 'Noto Sans','DejaVu Sans',sans-serif}"
                     "h1{font-size:26px;line-height:1.25;font-weight:700;margin:0 0 10px}"
                     ".meta{font-size:13px;color:#6b7079;margin:0 0 16px}"
                     "img{display:block;width:100%;height:auto;border-radius:8px;margin:0 0 18px}"
                     "p{margin:0 0 14px}.note{font-size:13px;color:#6b7079}small{font-size:inherit}"
                     "</style></head><body><article><h1>" + title + "</h1><p class=\"meta\"><small>" + kNewsSource +
                     " · " + escaped(newsCategoryOf(id).name) + " · " + when + "</small></p>";
  if (hasPicture(id)) html += "<img src=\"/files/home/" + newsPictureName(newsHeadline(id), id) + "\" alt=\"\">";
  const auto paragraphs = newsParagraphs(id);
  for (std::size_t i = 0; i < paragraphs.size(); ++i)
    html += i + 1 == paragraphs.size() ? "<p class=\"note\"><small>" + escaped(paragraphs[i]) + "</small></p>"
                                        : "<p>" + escaped(paragraphs[i]) + "</p>";
  html += "</article></body></html>";
  HttpOut out;
  out.contentType = "text/html; charset=utf-8";
  out.body = std::move(html);
  return out;
}

void addNewsEndpoints(Router& r) {
  r.add("GET", "/news/category", false, [](Call& c) {
    json::array list;
    for (const auto& category : newsCategories())
      list.push_back(json::object{{"categoryCode", category.code}, {"categoryName", serverText(c.http, std::string(category.name))}});
    return ok(list);
  });
  r.add("GET", "/news/list", false, [](Call& c) {
    if (!c.params.contains("category")) return envelope(kCodeBadRequest, "category required");
    const std::string category = textParam(c.params, "category");
    json::array all;
    for (std::int64_t id = 1; id <= kNewsArticles; ++id)
      if (category.empty() || category == newsCategoryOf(id).code) all.push_back(article(c, id));
    return ok(page(all, intParam(c.params, "pageNo", 1), intParam(c.params, "pageSize", 20)));
  });
}

}  // namespace sim
