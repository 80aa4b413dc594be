#pragma once
// The demo world's news stories, one record each: articles 1 to kNewsArticles, newest first, two
// hours apart before the world's start, each in one of three categories with a headline of its own
// and its category's three paragraphs. The news endpoints, the article pages and the stories'
// pictures all read them here. Constant; any thread.

#include <array>
#include <cstdint>
#include <string_view>

namespace sim {

inline constexpr std::int64_t kNewsArticles = 45;
inline constexpr std::int64_t kNewsSpacingMs = 2 * 3600 * 1000;

struct NewsCategory {
  std::string_view code, name;  // the name in English, for the server's text table
};

// The three categories in the list's order.
const std::array<NewsCategory, 3>& newsCategories();

// Article `id`'s category, headline and paragraphs (id from 1 to kNewsArticles).
const NewsCategory& newsCategoryOf(std::int64_t id);
std::string_view newsHeadline(std::int64_t id);
std::array<std::string_view, 3> newsParagraphs(std::int64_t id);

}  // namespace sim
