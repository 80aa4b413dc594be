#include "Foundation/Decimal.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using foundation::Decimal;
using foundation::DecimalRounding;
using foundation::RoundingMode;

namespace {

std::string plain(std::string_view text) { return Decimal::parse(text).plainText(); }

std::string calc(int type, std::string_view a, std::string_view b, DecimalRounding r = {}) {
  Decimal x = Decimal::parse(a), y = Decimal::parse(b);
  switch (type) {
    case 0: return Decimal::add(x, y, r).plainText();
    case 1: return Decimal::subtract(x, y, r).plainText();
    case 2: return Decimal::multiply(x, y, r).plainText();
    default: {
      auto q = Decimal::divide(x, y, r);
      return q ? q->plainText() : "<none>";
    }
  }
}

std::string repeat(char c, size_t n) { return std::string(n, c); }

}  // namespace

TEST(DecimalParse, ReadsTheLeadingNumberAndIgnoresTheRest) {
  struct Case { std::string text, expected; };
  const Case cases[] = {
      {"1.50", "1.5"},       {"  -2.25abc", "-2.25"}, {"+7", "7"},           {".5", "0.5"},
      {"5.", "5"},           {"007.0100", "7.01"},    {"-0", "0"},           {"-0.000", "0"},
      {"1e3", "1000"},       {"2.5E-3", "0.0025"},    {"1e", "1"},           {"1e+", "1"},
      {"3e-x", "3"},         {"1.2.3", "1.2"},        {"0e999999", "0"},     {"12,5", "12"},
      {"abc", "NaN"},        {"", "NaN"},             {".", "NaN"},          {"-", "NaN"},
      {"e5", "NaN"},         {"+-1", "NaN"},          {"NaN", "NaN"},        {"\t\n 4", "4"},
      // Beyond 38 digits the value rounds to 38, halves away from zero.
      {"123456789012345678901234567890123456785", "123456789012345678901234567890123456790"},
      {"-0.123456789012345678901234567890123456785", "-0.12345678901234567890123456789012345679"},
      {"99999999999999999999999999999999999999.5", "100000000000000000000000000000000000000"},
      // The exponent range is -128..127 with up to 38 digits; outside it: not a number.
      {"1e127", "1" + repeat('0', 127)},
      {"1e164", "1" + repeat('0', 164)},
      {"1e165", "NaN"},
      {"1e-128", "0." + repeat('0', 127) + "1"},
      {"1e-129", "NaN"},
      {"1e-999999999999999999999", "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(plain(c.text), c.expected) << '"' << c.text << '"';
}

TEST(DecimalParse, MalformedOrHugeTextNeverCrashes) {
  std::mt19937 random(1234);
  static constexpr char kAlphabet[] = "0123456789+-.eE nul()<>x\0\xff";
  const std::string_view alphabet(kAlphabet, sizeof kAlphabet - 1);
  for (int i = 0; i < 2000; ++i) {
    std::string text(random() % 40, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    Decimal d = Decimal::parse(text);
    std::string out = d.plainText();
    EXPECT_FALSE(out.empty());
    EXPECT_FALSE(out.starts_with("-0") && !out.starts_with("-0.")) << text;
  }
  EXPECT_EQ(plain(repeat('9', 100000)), "NaN");  // 10^100000 is beyond the range
  std::string tiny(100003, '0');  // 0.000...01, far below the smallest exponent
  tiny[1] = '.';
  tiny.back() = '1';
  EXPECT_EQ(plain(tiny), "NaN");
  std::string padded(100001, '0');
  padded.back() = '1';
  EXPECT_EQ(plain(padded), "1");
}

// Known answers computed with an independent decimal implementation (38 digits,
// halves away from zero).
TEST(DecimalArithmetic, MatchesKnownAnswers) {
  struct Case { int type; std::string_view a, b, expected; };
  const Case cases[] = {
      {0, "-9.93909E-16", "-698893.352947583750040010391505", "-698893.352947583750041004300505"},
      {1, "905.68054346859742326", "0.0007", "905.67984346859742326"},
      {2, "-9.3E+6", "2E-16", "-0.00000000186"},
      {3, "731.7463276519295734", "3935012992309871.1756", "0.00000000000018595779202812518027189897067693969594"},
      {0, "4.7424986929697366465E+24", "4E-7", "4742498692969736646500000.0000004"},
      {1, "7.4945228471098205219E-8", "-587037847.893", "587037847.893000074945228471098205219"},
      {2, "3.97083403313", "-4153087020082.5250941566309235821982107", "-16491219281894.146425064407766220776948"},
      {3, "-530369255425536128.07", "-1.350317716114554169E+20", "0.0039277367770278314693731223149811011013"},
      {0, "7.76E-7", "-4.4760853610E-16", "0.0000007759999995523914639"},
      {1, "-0.00729071", "-8.415503028500634846E-7", "-0.0072898684496971499365154"},
      {2, "7.33138213190E-15", "-7643242923655656673275473416.23", "-56035534600260.197162812802050262073461"},
      {3, "-4.49116938975927951307873401424", "1.76212E+14", "-0.000000000000025487307276231354919521565013960456723"},
      {0, "0.236476408577", "-1648406334957049649189159901.93", "-1648406334957049649189159901.6935235914"},
      {1, "-34742299528678897.440", "820706404950157896375663.124302", "-820706439692457425054560.564302"},
      {2, "8.5E-18", "6.75E-14", "0.00000000000000000000000000000057375"},
      {3, "-6.47814614063E-8", "-4.293E-18", "15090021291.940368040996971814581877475"},
      {0, "8503603024.3522438894", "-788.337960263344919237094582451", "8503602236.014283626055080762905417549"},
      {1, "-677280376469600628386885707997224.24740", "-8E+10", "-677280376469600628386805707997224.2474"},
      {2, "4E-26", "120.956171174", "0.00000000000000000000000483824684696"},
      {3, "1E+6", "5.4398503007750295965E+28", "0.000000000000000000000018382858805094827767185226308775709896"},
      {0, "-4E+9", "-6.50E-12", "-4000000000.0000000000065"},
      {1, "-0.00008746550756401336489", "5.30344258665", "-5.30353005215756401336489"},
      {2, "-1.05E-7", "7.63769118140E-9", "-0.000000000000000801957574047"},
      {3, "-9.74E+5", "7.07E+6", "-0.13776520509193776520509193776520509194"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(calc(c.type, c.a, c.b), c.expected) << c.a << " op" << c.type << " " << c.b;
}

TEST(DecimalArithmetic, KeepsThirtyEightDigits) {
  const std::string max38 = repeat('9', 38);
  struct Case { int type; std::string a, b, expected; };
  const Case cases[] = {
      // 38-digit operands add and multiply exactly.
      {0, "12345678901234567890123456789012345678", "87654321098765432109876543210987654321", max38},
      {0, max38, "1", "1" + repeat('0', 38)},
      {1, "-" + max38, "1", "-1" + repeat('0', 38)},
      {2, "9999999999999999999", "9999999999999999999", "99999999999999999980000000000000000001"},
      {2, "0.1234567890123456789", "1234567890123456789", "152415787532388367.5019051998750190521"},
      {2, max38, "1", max38},
      // A wider product rounds to 38 digits.
      {2, max38, max38, "99999999999999999999999999999999999998" + repeat('0', 38)},
      // Quotients that do not terminate keep 38 significant digits, the last one rounded.
      {3, "1", "3", "0." + repeat('3', 38)},
      {3, "2", "3", "0." + repeat('6', 37) + "7"},
      {3, "-2", "3", "-0." + repeat('6', 37) + "7"},
      {3, "1", "7", "0.14285714285714285714285714285714285714"},
      {3, "10", "3", "3." + repeat('3', 37)},
      {3, "1", "4", "0.25"},
      {3, "1", max38, "0." + repeat('0', 37) + "1"},
      {3, "1e160", "1e-10", "NaN"},  // beyond the largest value, about 10^165
      // Far-apart magnitudes: the smaller one only decides the last digit's rounding.
      {0, "1", "1e-37", "1." + repeat('0', 36) + "1"},
      {0, "1", "4e-38", "1"},
      {0, "1", "5e-38", "1." + repeat('0', 36) + "1"},
      {1, "1", "1e-50", "1"},
      {1, "1", "6e-38", "0." + repeat('9', 37) + "4"},
      {0, "1e100", "1e-100", "1" + repeat('0', 100)},
      {1, "1e-100", "1e100", "-1" + repeat('0', 100)},
      {2, "1e127", "1e100", "NaN"},
      {2, "1e-100", "1e-100", "NaN"},
      {1, "0.3", "0.3", "0"},
      {2, "-5", "0", "0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(calc(c.type, c.a, c.b), c.expected) << c.a << " op" << c.type << " " << c.b;
}

TEST(DecimalArithmetic, DivisionByZeroGivesNoneAndNotANumberCarriesThrough) {
  const Decimal zero, one = Decimal::parse("1"), nan = Decimal::notANumber();
  EXPECT_FALSE(Decimal::divide(one, zero).has_value());
  EXPECT_FALSE(Decimal::divide(zero, zero).has_value());
  EXPECT_FALSE(Decimal::divide(one, Decimal::parse("-0.000"), {RoundingMode::up, 4}).has_value());
  EXPECT_TRUE(Decimal::divide(nan, zero)->isNaN());
  EXPECT_TRUE(Decimal::add(one, nan).isNaN());
  EXPECT_TRUE(Decimal::subtract(nan, one).isNaN());
  EXPECT_TRUE(Decimal::multiply(zero, nan).isNaN());
  EXPECT_TRUE(Decimal::divide(zero, nan)->isNaN());
}

// Known answers for results rounded to places, from an independent implementation.
TEST(DecimalArithmetic, RoundsResultsToPlacesWithEachMode) {
  struct Case { int type; std::string_view a, b; int scale, mode; std::string_view expected; };
  const Case cases[] = {
      {0, "-7513137.8", "6613384416.63825", 6, 0, "6605871278.838250"},
      {1, "845414280", "0.0008", 0, 0, "845414280"},
      {2, "-7143290.54064424", "87767997000", 6, 0, "-626952302741392034.387280"},
      {3, "0.0000009", "0.00004", 4, 0, "0.0225"},
      {0, "72180", "-72090267419.9367", 0, 1, "-72090195240"},
      {1, "-800", "-7.3989903", 2, 1, "-792.61"},
      {2, "0.0066", "0.02", 2, 1, "0.00"},
      {3, "0.08969302", "-0.00000027", 4, 1, "-332196.3704"},
      {0, "5.6343449", "-0.0005520", 2, 2, "5.64"},
      {1, "0.0000007", "0.0000091", 0, 2, "0"},
      {2, "65.340317", "682.98764", 4, 2, "44626.6290"},
      {3, "-156374.38", "-0.0001", 0, 2, "1563743800"},
      {0, "0.24", "-0.00003", 2, 3, "0.24"},
      {1, "-0.0006", "0.0000002", 6, 3, "-0.000600"},
      {2, "-20", "-0.007426", 6, 3, "0.148520"},
      {3, "0.000050", "37420", 8, 3, "0.00000000"},
      {0, "21000", "647622300", 4, 0, "647643300.0000"},
      {1, "0.0000002", "-2873073820.16929", 2, 0, "2873073820.17"},
      {2, "-8005635.3", "-1423140367.44166", 6, 0, "11393142762445923.986598"},
      {3, "8347532780.9137", "0.00000096", 2, 0, "8695346646785104.17"},
      {0, "598.21583", "-0.0003", 6, 1, "598.215530"},
      {1, "-14814619.1256462", "0.058", 6, 1, "-14814619.183647"},
      {2, "-0.1", "0.00000550", 4, 1, "-0.0001"},
      {3, "0.005", "-0.2", 8, 1, "-0.02500000"},
      // A quotient is rounded once, straight from its exact value.
      {3, "1", "3", 4, 2, "0.3334"},
      {3, "-1", "3", 4, 1, "-0.3334"},
      {3, "-1", "3", 4, 2, "-0.3333"},
      {3, "5", "2", 0, 3, "2"},
      {3, "7", "2", 0, 3, "4"},
      {3, "1", "8", 2, 0, "0.13"},
      {3, "1", "8", 2, 3, "0.12"},
  };
  for (const auto& c : cases) {
    Decimal x = Decimal::parse(c.a), y = Decimal::parse(c.b);
    DecimalRounding r{static_cast<RoundingMode>(c.mode), c.scale};
    Decimal result = c.type == 0   ? Decimal::add(x, y, r)
                     : c.type == 1 ? Decimal::subtract(x, y, r)
                     : c.type == 2 ? Decimal::multiply(x, y, r)
                                   : *Decimal::divide(x, y, r);
    EXPECT_EQ(result.fixedText(c.scale), c.expected) << c.a << " op" << c.type << " " << c.b << " mode " << c.mode;
  }
}

TEST(DecimalRounded, EachModeAtEachSideOfHalf) {
  struct Case { std::string_view value; int scale; std::string_view plain, down, up, bankers; };
  const Case cases[] = {
      {"2.5", 0, "3", "2", "3", "2"},
      {"3.5", 0, "4", "3", "4", "4"},
      {"-2.5", 0, "-3", "-3", "-2", "-2"},
      {"-1.25", 1, "-1.3", "-1.3", "-1.2", "-1.2"},
      {"2.51", 0, "3", "2", "3", "3"},
      {"2.49", 0, "2", "2", "3", "2"},
      {"0.125", 2, "0.13", "0.12", "0.13", "0.12"},
      {"5", 2, "5.00", "5.00", "5.00", "5.00"},
      {"5", 0, "5", "5", "5", "5"},
      {"1234.5", -2, "1200", "1200", "1300", "1200"},
      {"9.999", 2, "10.00", "9.99", "10.00", "10.00"},
      // Never a negative zero: a value that rounds to zero prints without a sign.
      {"-0.001", 2, "0.00", "-0.01", "0.00", "0.00"},
      {"-0.4", 0, "0", "-1", "0", "0"},
      {"0.0004", 3, "0.000", "0.000", "0.001", "0.000"},
      {"NaN", 2, "NaN", "NaN", "NaN", "NaN"},
  };
  for (const auto& c : cases) {
    Decimal v = Decimal::parse(c.value);
    EXPECT_EQ(v.rounded(c.scale, RoundingMode::plain).fixedText(c.scale), c.plain) << c.value;
    EXPECT_EQ(v.rounded(c.scale, RoundingMode::down).fixedText(c.scale), c.down) << c.value;
    EXPECT_EQ(v.rounded(c.scale, RoundingMode::up).fixedText(c.scale), c.up) << c.value;
    EXPECT_EQ(v.rounded(c.scale, RoundingMode::bankers).fixedText(c.scale), c.bankers) << c.value;
  }
}

TEST(DecimalText, FixedTextPadsAndPlacesThePoint) {
  struct Case { std::string_view value; int scale; std::string_view expected; };
  const Case cases[] = {
      {"0", 2, "0.00"},          {"0.5", 1, "0.5"},        {"0.05", 3, "0.050"},
      {"123", 3, "123.000"},     {"1.2e3", 1, "1200.0"},   {"-0.05", 2, "-0.05"},
      {"0.001", 4, "0.0010"},    {"12.345", 0, "12"},      {"12.345", 2, "12.35"},
      {"1e20", 0, "100000000000000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(Decimal::parse(c.value).fixedText(c.scale), c.expected) << c.value;
}

TEST(DecimalText, FromPartsRoundsIntoPrecisionAndRange) {
  using M = Decimal::Mantissa;
  const M ten38 = static_cast<M>(10000000000000000000ull) * 10000000000000000000ull;  // 10^38
  EXPECT_EQ(Decimal::fromParts(false, ten38, 0).plainText(), "1" + repeat('0', 38));
  EXPECT_EQ(Decimal::fromParts(true, ten38 * 3 + 5, -38).plainText(), "-3." + repeat('0', 36) + "1");
  EXPECT_EQ(Decimal::fromParts(false, 5, 140).plainText(), "5" + repeat('0', 140));
  EXPECT_TRUE(Decimal::fromParts(false, 5, 300).isNaN());
  EXPECT_EQ(Decimal::fromParts(true, 0, 5).plainText(), "0");
  EXPECT_DOUBLE_EQ(Decimal::parse("-12.5").doubleValue(), -12.5);
}

TEST(DecimalCompare, OrdersByExactValueAndAgreesWithTheDifference) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  };
  const Case cases[] = {
      {"1.10", "1.1", 0},         {"1.1001", "1.1", 1},     {"0.99999", "1", -1},   {"-1", "1", -1},
      {"-2", "-1.5", -1},         {"0", "-0", 0},           {"0", "0.0001", -1},    {"-0.0001", "0", -1},
      {"1e3", "999.9999", 1},     {"100", "1e2", 0},        {"12345678901234567890123456789012345678", "1e37", 1},
      {"1.2345678901234567890123456789012345678", "1.2345678901234567890123456789012345677", 1},
      {"NaN", "0", -1},           {"abc", "NaN", 0},        {"1", "x", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Decimal::compare(Decimal::parse(c.a), Decimal::parse(c.b)), c.expected) << c.a << " vs " << c.b;
    EXPECT_EQ(Decimal::compare(Decimal::parse(c.b), Decimal::parse(c.a)), -c.expected) << c.b << " vs " << c.a;
  }

  // Mantissas and exponents far apart, against the sign of the exact difference.
  std::mt19937 random(99);
  for (int i = 0; i < 2000; ++i) {
    const auto a = Decimal::fromParts(random() % 2, random() % 100000, static_cast<int>(random() % 41) - 20);
    const auto b = Decimal::fromParts(random() % 2, random() % 100000, static_cast<int>(random() % 41) - 20);
    const Decimal difference = Decimal::subtract(a, b);
    const int sign = difference.isZero() ? 0 : (difference.isNegative() ? -1 : 1);
    EXPECT_EQ(Decimal::compare(a, b), sign) << a.plainText() << " vs " << b.plainText();
  }
}

TEST(DecimalArithmetic, NegatedIsAMultiplyByMinusOne) {
  const Decimal minusOne = Decimal::parse("-1");
  for (const char* text : {"1.10000", "-0.0007", "0", "-0.000", "123456789012345678901234567890.12345678", "1e-120"}) {
    SCOPED_TRACE(text);
    const Decimal value = Decimal::parse(text), product = Decimal::multiply(minusOne, value);
    const Decimal negated = value.negated();
    EXPECT_EQ(negated.plainText(), product.plainText());
    EXPECT_EQ(negated.isNegative(), product.isNegative()) << "zero carries no sign";
    EXPECT_EQ(Decimal::compare(negated, product), 0);
  }
  EXPECT_TRUE(Decimal::notANumber().negated().isNaN());
}

// Sums of short operands take a shortcut; it must give the very value (digits, exponent and sign)
// the general path gives, which a scale far below the operands' places leaves unrounded.
TEST(DecimalArithmetic, ShortSumsAreThoseOfTheGeneralPath) {
  std::mt19937_64 random(26);
  auto pick = [&] {
    const int digits = 1 + static_cast<int>(random() % 19);
    std::string text = random() % 2 ? "-" : "";
    for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + random() % 10);
    return Decimal::parse(text + "e-" + std::to_string(random() % 24));
  };
  const DecimalRounding general{RoundingMode::plain, 100};
  for (int i = 0; i < 20000; ++i) {
    const Decimal a = pick(), b = i % 7 ? pick() : a;
    for (const bool subtracting : {false, true}) {
      const Decimal fast = subtracting ? Decimal::subtract(a, b) : Decimal::add(a, b);
      const Decimal slow = subtracting ? Decimal::subtract(a, b, general) : Decimal::add(a, b, general);
      ASSERT_TRUE(fast.mantissa() == slow.mantissa() && fast.exponent() == slow.exponent() &&
                  fast.isNegative() == slow.isNegative() && !fast.isNaN())
          << a.plainText() << (subtracting ? " - " : " + ") << b.plainText() << " = " << slow.plainText() << " not "
          << fast.plainText();
    }
  }
}

// Short plain texts are read by a shortcut; an exponent of zero sends the same number down the
// general path, which must give the very value (digits, exponent and sign), whatever follows it.
TEST(DecimalParse, ShortPlainTextsReadAsTheGeneralPathReadsThem) {
  const std::string numbers[] = {
      "1.08504", "-1.08504", "+1.08504", "0", "-0", "0.00000", "007.0100", ".5", "5.", "-.25", "1",
      "1234567890123456789", "123456789.0123456789", "0.0000000000000000001", "9999999999999999999",
      "18446744073709551615", "18446744073709551616", "99999999999999999999.9", "00000000000000000001",
      "1234567890123456789012345678901234567", ".", "-", "+",
  };
  const std::string tails[] = {"", " 12", "abc", "..7", "-3", ",5"};
  for (const auto& number : numbers) {
    for (const auto& tail : tails) {
      const std::string text = "  " + number + tail, general = "  " + number + "e0" + tail;
      const Decimal fast = Decimal::parse(text), slow = Decimal::parse(general);
      EXPECT_TRUE(fast.mantissa() == slow.mantissa() && fast.exponent() == slow.exponent() &&
                  fast.isNegative() == slow.isNegative() && fast.isNaN() == slow.isNaN())
          << '"' << text << "\" reads " << fast.plainText() << ", \"" << general << "\" " << slow.plainText();
    }
  }
}
