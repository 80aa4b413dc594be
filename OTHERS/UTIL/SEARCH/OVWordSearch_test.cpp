#include "UTIL/SEARCH/OVWordSearch.h"

#include "UIKit/Drawing/Color.h"
#include "UIKit/Text/Font.h"

#include <gtest/gtest.h>

namespace {

TEST(OVWordSearch, SplitsTrimsAndFoldsTheWords) {
  struct Case {
    std::string text;
    std::vector<std::string> words;
  };
  const std::vector<Case> cases = {
      {"Banco do", {"banco", "do"}},
      {"  itaú  ", {"itaú"}},
      {"ITAÚ", {"itaú"}},            // case folds, the accent stays
      {"a  b", {"a", "b"}},          // two blanks: no empty word
      {"   ", {}},                   // blanks only: no words
      {"\tx y\n", {"x", "y"}},       // white space trimmed at both ends
      {"x\ty", {"x\ty"}},            // only a blank splits
  };
  for (const auto& c : cases) EXPECT_EQ(ov_searchWords(c.text), c.words) << "'" << c.text << "'";
}

TEST(OVWordSearch, MatchesNamesHoldingEveryWordInAnyOrder) {
  const std::vector<std::string> names = {"Banco Y do X", "Banco X", "Caixa", "Itaú Unibanco", "Itau"};
  std::vector<std::string> folded;
  for (const auto& n : names) folded.push_back(ov_foldedForSearch(n));
  struct Case {
    std::string text;
    std::vector<size_t> positions;
  };
  const std::vector<Case> cases = {
      {"x y", {0}},
      {"BANCO x", {0, 1}},
      {"itaú", {3}},   // accents are not ignored
      {"itau", {4}},
      {"  ", {0, 1, 2, 3, 4}},
      {"nothing", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ov_positionsMatchingEveryWord(folded, c.text), c.positions) << c.text;
}

TEST(OVWordSearch, MarksTheFirstWholeOccurrenceOnly) {
  struct Case {
    std::string text, search;
    std::optional<std::pair<size_t, size_t>> range;
  };
  const std::vector<Case> cases = {
      {"Banco do Brasil", "DO B", std::make_pair(size_t(6), size_t(4))},
      {"Banco Y do X", "x y", std::nullopt},  // matched word by word: nothing coloured
      {"Caixa Econômica", "ECONÔ", std::make_pair(size_t(6), size_t(6))},
      {"abc", "", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ov_firstOccurrenceIgnoringCase(c.text, c.search), c.range) << c.search;

  const auto mark = ui::Color::rgb255(255, 0, 0);
  const auto text = ov_highlightedSearchText("Banco do Brasil", "brasil", ui::Font::systemFont(13), ui::Color::black(), mark);
  ASSERT_EQ(text.string(), "Banco do Brasil");
  EXPECT_EQ(text.attributesAt(9).foregroundColor, mark);
  EXPECT_NE(text.attributesAt(3).foregroundColor, mark);
}

}  // namespace
