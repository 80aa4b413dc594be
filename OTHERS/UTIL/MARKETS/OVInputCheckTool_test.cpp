#include "UTIL/MARKETS/OVInputCheckTool.h"

#include <gtest/gtest.h>

namespace {

enum class Answer { accepted, refused, rewritten };

struct Case {
  const char* what;
  const char* text;
  OVInputRange range;
  const char* replacement;
  int64_t decimals;
  Answer answer;
  const char* rewrittenTo = nullptr;
};

// The cursor at the end of `text`.
OVInputRange end(std::string_view text) { return {text.size(), 0}; }

}  // namespace

// Each edit a price, stop or lot field can be offered, with what the field may do with it.
TEST(OVInputCheckTool, EditTable) {
  const Case cases[] = {
      {"point into an empty field", "", {0, 0}, ".", 2, Answer::refused},
      {"zero into an empty field", "", {0, 0}, "0", 2, Answer::accepted},
      {"second leading zero", "0", end("0"), "0", 2, Answer::refused},
      {"digit replaces the lone zero", "0", end("0"), "5", 2, Answer::rewritten, "5"},
      {"deleting the lone zero empties the field", "0", {0, 1}, "", 2, Answer::rewritten, ""},
      {"letter after the lone zero", "0", end("0"), "a", 2, Answer::refused},
      {"paste with too many places over the lone zero", "0", end("0"), "5.12345", 2, Answer::refused},
      {"paste with letters over the lone zero", "0", end("0"), "5abc", 2, Answer::refused},
      {"paste of a leading-zero number over the lone zero", "0", end("0"), "05", 2, Answer::refused},
      {"paste of a number over the lone zero", "0", end("0"), "5.12", 2, Answer::rewritten, "5.12"},
      {"point after zero", "0", end("0"), ".", 2, Answer::accepted},
      {"zero after 0.5", "0.5", end("0.5"), "0", 2, Answer::accepted},
      {"third place at the end", "1.25", end("1.25"), "7", 2, Answer::refused},
      {"third place before the point", "1.25", {0, 0}, "7", 2, Answer::refused},
      {"deleting from 1.25", "1.25", {3, 1}, "", 2, Answer::accepted},
      {"second point", "1.2", end("1.2"), ".", 2, Answer::refused},
      {"whole text replaced by 3.5", "12", {0, 2}, "3.5", 2, Answer::accepted},
      {"point while the point is being replaced", "1.2", {1, 1}, ".", 2, Answer::refused},
      {"digit over the selected point", "1.2", {1, 1}, "5", 2, Answer::accepted},
      {"letter into an empty field", "", {0, 0}, "a", 2, Answer::refused},
      {"letter after digits", "12", end("12"), "a", 2, Answer::refused},
      {"paste starting with digits, ending with letters", "12", end("12"), "34ab", 2, Answer::accepted},
      {"paste starting with blanks then digits", "12", end("12"), "  3", 2, Answer::accepted},
      {"paste of blanks only", "12", end("12"), "  ", 2, Answer::refused},
      {"point in a field with no places", "", {0, 0}, ".", 0, Answer::refused},
      {"point after digits with no places", "12", end("12"), ".", 0, Answer::refused},
      {"point after zero with no places", "0", end("0"), ".", 0, Answer::refused},
      {"digit with no places", "12", end("12"), "3", 0, Answer::accepted},
      {"digit replaces zero with no places", "0", end("0"), "7", 0, Answer::rewritten, "7"},
      {"paste of a decimal over zero with no places", "0", end("0"), "7.5", 0, Answer::refused},
      {"range beyond the text", "12", {40, 9}, "3", 2, Answer::accepted},
  };
  for (const auto& c : cases) {
    const OVInputCheckResult result =
        OVInputCheckTool::isValidAboutInputText(c.text, c.range, c.replacement, c.decimals);
    switch (c.answer) {
      case Answer::accepted: EXPECT_EQ(result, (OVInputCheckResult{true, std::nullopt})) << c.what; break;
      case Answer::refused: EXPECT_EQ(result, (OVInputCheckResult{false, std::nullopt})) << c.what; break;
      case Answer::rewritten:
        EXPECT_EQ(result, (OVInputCheckResult{false, std::string(c.rewrittenTo)})) << c.what;
        break;
    }
  }
}
