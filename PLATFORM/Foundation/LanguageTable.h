#pragma once
// Picks a platform screen's own words for an application language code ("en", "zh-Hans",
// "zh-Hant-TW", "pt-PT" ...) from a table whose rows carry that code in `language`. A code outside
// the table falls back on its base language, then English: "zh-Hant-HK" reads as Traditional
// Chinese, "zh" and "zh-CN" as Simplified, "pt-BR" as "pt-PT". The table holds an "en" row.

#include <array>
#include <cstddef>
#include <string_view>

namespace foundation {

// A table's row: a screen's words for one language.
template <class Texts>
struct LanguageRow {
  const char* language;
  Texts texts;
};

template <class Row, std::size_t N>
const Row& rowForLanguage(const std::array<Row, N>& rows, std::string_view language) {
  auto find = [&rows](std::string_view code) -> const Row* {
    for (const Row& row : rows)
      if (code == row.language) return &row;
    return nullptr;
  };
  if (const Row* row = find(language)) return *row;
  const std::string_view base = language.substr(0, language.find_first_of("-_"));
  if (base == "zh") return *find(language.find("Hant") != std::string_view::npos ? "zh-Hant-TW" : "zh-Hans");
  if (base == "pt") return *find("pt-PT");
  if (const Row* row = find(base)) return *row;
  return *find("en");
}

}  // namespace foundation
