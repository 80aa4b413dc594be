#include "Foundation/DecimalPatternFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using foundation::Decimal;
using foundation::formatDecimalWithPattern;
using foundation::RoundingMode;

// A screen formats prices, money and lots in turn: more patterns than a thread keeps compiled,
// used in turn again and again, must each give their own places and rounding every time.
TEST(DecimalPatternFormat, PatternsUsedInTurnEachKeepTheirOwnPlacesAndRounding) {
  struct Case {
    std::string pattern;
    RoundingMode mode;
    std::string value, expected;
  };
  std::vector<Case> cases = {
      {"#,##0.00", RoundingMode::bankers, "1234.565", "1,234.56"},
      {"#,##0.00", RoundingMode::plain, "1234.565", "1,234.57"},
      {"#,##0.00000", RoundingMode::plain, "1.234567", "1.23457"},
      {"0.###", RoundingMode::down, "-2.3456", "-2.346"},
      {"#,##0", RoundingMode::up, "9999.1", "10,000"},
  };
  for (size_t places = 1; places <= 14; ++places)
    cases.push_back({"#,##0." + std::string(places, '0'), RoundingMode::plain, "0.5",
                     "0.5" + std::string(places - 1, '0')});
  for (int round = 0; round < 3; ++round)
    for (const Case& c : cases) {
      SCOPED_TRACE(c.pattern + " " + c.value);
      EXPECT_EQ(formatDecimalWithPattern(Decimal::parse(c.value), c.pattern, c.mode), c.expected);
    }
  // A pattern that does not parse stays an error when asked again.
  for (int round = 0; round < 2; ++round)
    EXPECT_EQ(formatDecimalWithPattern(Decimal::parse("1"), "#,##0.0.0", RoundingMode::plain), std::nullopt);
}
