#include "CATEGORY/NSString+Decimal.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace {

using Text = std::optional<std::string_view>;
using Result = std::optional<std::string>;
const Result kNone = std::nullopt;

std::string show(const Result& r) { return r ? '"' + *r + '"' : "<none>"; }

}  // namespace

// The behaviours every caller relies on, one row each.
TEST(DecimalCategory, EdgeCases) {
  struct Case { const char* what; std::function<Result()> run; Result expected; };
  const Case cases[] = {
      {"0.1 + 0.2", [] { return mx_decimalWithType(0, "0.1", "0.2"); }, "0.3"},
      {"1.5 - 1.5", [] { return mx_decimalWithType(1, "1.5", "1.5"); }, "0"},
      {"2 x (null)", [] { return mx_decimalWithType(2, "2", "(null)"); }, "0"},
      {"empty + null", [] { return mx_decimalWithType(0, "", "null"); }, "0"},
      {"1.50 + 1.50", [] { return mx_decimalWithType(0, "1.50", "1.50"); }, "3"},
      {"1 / 3, scale 4, up", [] { return mx_decimalWithType(3, "1", "3", 4, 2, ""); }, "0.3334"},
      {"1 / 3, scale 4, plain", [] { return mx_decimalWithType(3, "1", "3", 4, 0, ""); }, "0.3333"},
      {"1 / 3, scale 4, down", [] { return mx_decimalWithType(3, "1", "3", 4, 1, ""); }, "0.3333"},
      {"2.5 + 0, scale 0, plain", [] { return mx_decimalWithType(0, "2.5", "0", 0, 0, ""); }, "3"},
      {"2.5 + 0, scale 0, bankers", [] { return mx_decimalWithType(0, "2.5", "0", 0, 3, ""); }, "2"},
      {"3.5 + 0, scale 0, bankers", [] { return mx_decimalWithType(0, "3.5", "0", 0, 3, ""); }, "4"},
      {"-1.25 + 0, scale 1, down", [] { return mx_decimalWithType(0, "-1.25", "0", 1, 1, ""); }, "-1.3"},
      {"-1.25 + 0, scale 1, up", [] { return mx_decimalWithType(0, "-1.25", "0", 1, 2, ""); }, "-1.2"},
      {"-1.25 + 0, scale 1, plain", [] { return mx_decimalWithType(0, "-1.25", "0", 1, 0, ""); }, "-1.3"},
      {"5 + 0, scale 2", [] { return mx_decimalWithType(0, "5", "0", 2); }, "5.00"},
      {"5 + 0, scale 0", [] { return mx_decimalWithType(0, "5", "0", 0); }, "5"},
      {"type 4, plain", [] { return mx_decimalWithType(4, "1", "2"); }, kNone},
      {"type 4, rounded", [] { return mx_decimalWithType(4, "1", "2", 2, 0, ""); }, kNone},
      {"not a number first", [] { return mx_decimalWithType(0, "abc", "1"); }, "NaN"},
      {"number text 1.23456789", [] { return Result(mx_decimalNumberString("1.23456789")); }, "1.234568"},
      {"number text abc", [] { return Result(mx_decimalNumberString("abc")); }, "0"},
      {"number text 2.50", [] { return Result(mx_decimalNumberString("2.50")); }, "2.5"},
      {"+ before 0.5", [] { return mx_positiveNumberFormat("0.5", "+"); }, "+0.5"},
      {"+ before 0", [] { return mx_positiveNumberFormat("0", "+"); }, "+0"},
      {"+ not before -0.5", [] { return mx_positiveNumberFormat("-0.5", "+"); }, "-0.5"},
      // Decided for this application: no result for a division by zero, no negative zero.
      {"1 / 0, plain", [] { return mx_decimalWithType(3, "1", "0"); }, kNone},
      {"1 / 0, rounded", [] { return mx_decimalWithType(3, "1", "0", 2, 0, ""); }, kNone},
      {"-0.001 + 0, scale 2", [] { return mx_decimalWithType(0, "-0.001", "0", 2); }, "0.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what << " gave " << show(c.run());
}

TEST(DecimalCategory, PlainFormGivesExactTextOrNone) {
  struct Case { int64_t type; Text one, two; Result expected; };
  const Case cases[] = {
      {2, "2", "<null>", "0"},
      {0, std::nullopt, "4", "4"},
      {0, "7", std::nullopt, "7"},
      {1, "3", "5", "-2"},
      {3, "1", "4", "0.25"},
      {2, "-0.5", "0.5", "-0.25"},
      {3, "1", "x", "NaN"},
      {0, "1e2", "0", "100"},
      {-1, "1", "2", kNone},
      // A divisor of zero, given or made by the normalisation, gives no result.
      {3, "1", "0", kNone},
      {3, "1", "0.000", kNone},
      {3, "1", "", kNone},
      {3, "5", "null", kNone},
      {3, "0", "0", kNone},
      // 1 / 3 keeps 38 significant digits.
      {3, "1", "3", "0.33333333333333333333333333333333333333"},
      // 38-digit operands add and multiply exactly.
      {0, "1234567890123456789.0123456789012345678", "8765432109876543210.9876543210987654321",
       "9999999999999999999.9999999999999999999"},
      {2, "11111111111111111111", "9", "99999999999999999999"},
      {2, "1234567890123456789", "9876543210987654321", "12193263113702179522374638011112635269"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(mx_decimalWithType(c.type, c.one, c.two), c.expected)
        << c.one.value_or("<none>") << " op" << c.type << " " << c.two.value_or("<none>") << " gave "
        << show(mx_decimalWithType(c.type, c.one, c.two));
  // Model fields pass straight in: a text, or an absent one.
  const std::string bid = "1.1";
  const std::optional<std::string> ask;
  EXPECT_EQ(mx_decimalWithType(0, bid, ask), "1.1");
}

TEST(DecimalCategory, RoundedFormRoundsAndPadsToScale) {
  struct Case { int64_t type; Text one, two; int64_t scale; uint64_t mode; Result expected; };
  const Case cases[] = {
      {0, "abc", "1", 2, 0, "NaN"},
      // Never a negative zero.
      {0, "-0.001", "0", 2, 0, "0.00"},
      {2, "-0.001", "1", 2, 3, "0.00"},
      {1, "0.004", "0.005", 2, 2, "0.00"},
      {1, "0.004", "0.005", 2, 1, "-0.01"},
      // Division by zero gives no result here too.
      {3, "1", "0", 4, 2, kNone},
      {3, "1", "(null)", 2, 0, kNone},
      // An unknown mode rounds plain-wise; a huge scale is held to the type's range.
      {0, "2.5", "0", 0, 9, "3"},
      {0, "1", "0", 1000, 0, "1." + std::string(128, '0')},
      {0, "1234.5", "0", -2, 0, "1200"},
  };
  for (const auto& c : cases) {
    Result got = mx_decimalWithType(c.type, c.one, c.two, c.scale, c.mode, "");
    EXPECT_EQ(got, c.expected) << c.one.value_or("") << " op" << c.type << " " << c.two.value_or("")
                               << " scale " << c.scale << " mode " << c.mode << " gave " << show(got);
  }
  // The scale-only form rounds plain-wise with no pattern.
  EXPECT_EQ(mx_decimalWithType(0, "2.345", "0", 2), "2.35");
  EXPECT_EQ(mx_decimalWithType(3, "2", "3", 3), "0.667");
  EXPECT_EQ(mx_decimalWithType(3, "2", "0", 3), kNone);
}

TEST(DecimalCategory, PatternWritesNonNegativeResultsAndEmptyMeansNone) {
  struct Case { Text one; int64_t scale; uint64_t mode; Text pattern; Result expected; };
  const Case cases[] = {
      {"1234.5", 2, 0, "", "1234.50"},
      {"1234.5", 2, 0, std::nullopt, "1234.50"},
      {"1234.5", 2, 0, "#,##0.00", "1,234.50"},
      {"1234567.891", 2, 0, "#,##0.00", "1,234,567.89"},
      {"0", 2, 0, "#,##0.00", "0.00"},
      {"0.5", 1, 0, "0.0'%'", "0.5%"},
      // Negative results keep the plain fixed form.
      {"-1234.5", 2, 0, "#,##0.00", "-1234.50"},
      // A pattern with fewer places rounds with the call's mode.
      {"2.25", 2, 3, "0.0", "2.2"},
      {"2.25", 2, 0, "0.0", "2.3"},
      {"2.21", 2, 2, "0.0", "2.3"},
      // A pattern that does not parse falls back to the plain fixed form.
      {"12.5", 1, 0, "0.0.0;;;'", "12.5"},
  };
  for (const auto& c : cases) {
    Result got = mx_decimalWithType(0, c.one, "0", c.scale, c.mode, c.pattern);
    EXPECT_EQ(got, c.expected) << c.one.value_or("") << " with " << c.pattern.value_or("<none>") << " gave "
                               << show(got);
  }
}

TEST(DecimalCategory, BinaryNumbersBecomeCleanText) {
  struct Case { double value; std::string_view expected; };
  const Case doubles[] = {
      {0.1 + 0.2, "0.3"},  {1.23456789, "1.234568"}, {100, "100"},     {0.0000004, "0"},
      {-0.0000004, "0"},   {-2.5, "-2.5"},            {0.0000006, "0.000001"},
      {1e20, "100000000000000000000"},
      {std::numeric_limits<double>::infinity(), "NaN"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {1e300, "NaN"},
  };
  for (const auto& c : doubles) EXPECT_EQ(mx_decimalNumberWithDouble(c.value), c.expected) << c.value;

  struct TextCase { Text text; std::string_view expected; };
  const TextCase texts[] = {
      {"", "0"},
      {std::nullopt, "0"},        {"  12.5kg", "12.5"}, {"-3e2", "-300"}, {".25", "0.25"},
      {"1e-400", "0"},            {"1e400", "NaN"},  {"nan", "0"},       {"inf", "0"},
      {"0x10", "0"},              {"+7.", "7"},      {"-", "0"},         {".", "0"},
  };
  for (const auto& c : texts)
    EXPECT_EQ(mx_decimalNumberString(c.text), c.expected) << c.text.value_or("<none>");

  EXPECT_EQ(mx_decimalNumberWithNSNumber(foundation::Decimal::parse("12.50")), "12.5");
  EXPECT_EQ(mx_decimalNumberWithNSNumber(foundation::Decimal::parse("0.00")), "0");
}

TEST(DecimalCategory, PositiveNumberFormatPrefixesZeroAndAbove) {
  struct Case { std::string_view number; Text prefix; Result expected; };
  const Case cases[] = {
      {"12", "", "12"},     {"3", std::nullopt, kNone},
      {"-0", "+", "-0"},    {"abc", "+", "abc"},
  };
  for (const auto& c : cases) EXPECT_EQ(mx_positiveNumberFormat(c.number, c.prefix), c.expected) << c.number;
}

TEST(DecimalCategory, MalformedNumberTextNeverCrashes) {
  std::mt19937 random(99);
  static constexpr char kAlphabet[] = "0123456789+-.eE null()<>\0\x80";
  const std::string_view alphabet(kAlphabet, sizeof kAlphabet - 1);
  for (int i = 0; i < 1000; ++i) {
    std::string a(random() % 24, ' '), b(random() % 24, ' ');
    for (char& ch : a) ch = alphabet[random() % alphabet.size()];
    for (char& ch : b) ch = alphabet[random() % alphabet.size()];
    for (int64_t type = 0; type < 4; ++type) {
      Result plain = mx_decimalWithType(type, a, b);
      Result rounded = mx_decimalWithType(type, a, b, static_cast<int64_t>(random() % 10), random() % 5, "");
      EXPECT_EQ(plain.has_value(), rounded.has_value());
      if (rounded) {
        bool negativeZero = rounded->starts_with("-") && rounded->find_first_of("123456789") == std::string::npos;
        EXPECT_FALSE(negativeZero) << *rounded;
      }
    }
    EXPECT_FALSE(mx_decimalNumberString(a).empty());
    EXPECT_TRUE(mx_positiveNumberFormat(a, "+").has_value());
  }
}
