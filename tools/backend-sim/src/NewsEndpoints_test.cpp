#include "RestApi.h"

#include <gtest/gtest.h>

namespace {

// 2026-12-29 08:00 UTC.
constexpr std::int64_t kStartMs = 1'798'531'200'000;

TEST(NewsArticlePages, EachArticleIsAnHtmlPageWithItsHeadlineSourceAndTimeAndNothingElseAnswers) {
  const auto first = sim::serveNewsArticle("GET", "/news/article/1", kStartMs);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->contentType, "text/html; charset=utf-8");
  EXPECT_NE(first->body.find("<title>"), std::string::npos);
  EXPECT_NE(first->body.find("<h1>"), std::string::npos);
  EXPECT_NE(first->body.find("Demo wire"), std::string::npos);
  EXPECT_NE(first->body.find("2026-12-29 08:00 UTC"), std::string::npos) << "the newest is dated at the start";
  const auto third = sim::serveNewsArticle("GET", "/news/article/3", kStartMs);
  ASSERT_TRUE(third);
  EXPECT_NE(third->body.find("2026-12-29 04:00 UTC"), std::string::npos) << "two hours apart";
  EXPECT_NE(third->body, first->body);
  EXPECT_EQ(sim::serveNewsArticle("GET", "/news/article/1", kStartMs)->body, first->body);
  // An apostrophe-free headline with "&" would break the page unescaped; none may hold markup.
  for (int id = 1; id <= 45; ++id) {
    const auto page = sim::serveNewsArticle("GET", "/news/article/" + std::to_string(id), kStartMs);
    ASSERT_TRUE(page) << id;
    const auto title = page->body.substr(page->body.find("<title>") + 7);
    EXPECT_EQ(title.find('<'), title.find("</title>")) << id;
  }
  for (const char* bad : {"/news/article/0", "/news/article/46", "/news/article/", "/news/article/1x",
                          "/news/article/../1", "/news/article/0001", "/news/articles/1"}) {
    EXPECT_FALSE(sim::serveNewsArticle("GET", bad, kStartMs)) << bad;
  }
  EXPECT_FALSE(sim::serveNewsArticle("POST", "/news/article/1", kStartMs));
}

// The page shows its story's picture where the list gives the story one, from this server, and
// none where the list shows none.
TEST(NewsArticlePages, AnArticleShowsThePictureItsListRowShows) {
  const struct {
    int id;
    const char* picture;  // none: the story has no picture
  } cases[] = {{1, "<img src=\"/files/home/NEWS-USD-1.png\""}, {2, "<img src=\"/files/home/NEWS-BTC-2.png\""},
               {3, nullptr}};
  for (const auto& c : cases) {
    const auto page = sim::serveNewsArticle("GET", "/news/article/" + std::to_string(c.id), kStartMs);
    ASSERT_TRUE(page) << c.id;
    if (c.picture) EXPECT_NE(page->body.find(c.picture), std::string::npos) << c.id;
    else EXPECT_EQ(page->body.find("<img"), std::string::npos) << c.id;
  }
}

}  // namespace
