#include "CATEGORY/NSString+Money.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {
using Text = std::optional<std::string_view>;
}  // namespace

// One row per way a screen's amount went wrong before: missing decimals, no grouping, a glued
// code, a code and a symbol at once, a minus after the symbol.
TEST(MoneyText, WritesEachCurrencyWithItsPlacesGroupingAndOneUnitPlacement) {
  struct Case { Text amount; const char* currency; const char* expected; };
  const Case cases[] = {
      {"5", "USD", "$5.00"},
      {"102.5", "USD", "$102.50"},
      {"1000", "USD", "$1,000.00"},
      {"2010.915", "USD", "$2,010.92"},
      {"2010.925", "USD", "$2,010.92"},  // half to even
      {"-12.5", "USD", "-$12.50"},
      {"-0.001", "USD", "$0.00"},        // rounds to zero: no minus
      {"44250", "JPY", "¥44,250"},       // yen has no decimals
      {"44250.6", "jpy", "¥44,251"},
      {"799.5", "HKD", "HK$799.50"},
      {"1500000", "IDR", "IDR 1,500,000.00"},
      {"25.5", "USDT", "USDT 25.50"},    // a token ICU does not know keeps two places and its code
      {"30", "", "$30.00"},              // the accounts' currency when none is named
      {"12345678.9", "EUR", "€12,345,678.90"},
      {"999.995", "USD", "$1,000.00"},   // rounding up adds a group
      {"-999999.999", "USD", "-$1,000,000.00"},
      {"123456789012.5", "USD", "$123,456,789,012.50"},
      {"100000", "JPY", "¥100,000"},
      {"0.5", "JPY", "¥0"},              // half to even: no minus, no places
  };
  for (const Case& c : cases) EXPECT_EQ(ov_moneyText(c.amount, c.currency), c.expected) << c.currency << " " << *c.amount;
}

TEST(MoneyText, ProfitCarriesItsSignAndZeroNone) {
  struct Case { Text amount; const char* expected; };
  const Case cases[] = {{"7.5", "+$7.50"}, {"-3.2", "-$3.20"}, {"0", "$0.00"}, {"0.004", "$0.00"}, {"1280.5", "+$1,280.50"}};
  for (const Case& c : cases) EXPECT_EQ(ov_profitText(c.amount), c.expected) << *c.amount;
  EXPECT_EQ(ov_profitText("100", "JPY"), "+¥100");
}

TEST(MoneyText, UnreadableAmountsGiveTheReplacement) {
  const Text cases[] = {std::nullopt, "", "  ", "abc", "NaN", "--"};
  for (const Text& amount : cases) {
    EXPECT_EQ(ov_moneyText(amount), "--");
    EXPECT_EQ(ov_profitText(amount, "USD", "****"), "****");
    EXPECT_EQ(ov_moneyNumberText(amount, "USD", ""), "");
  }
}

TEST(MoneyText, NumberAloneKeepsPlacesAndGroupingForAFieldWithItsUnitBeside) {
  EXPECT_EQ(ov_moneyNumberText("1500000", "IDR"), "1,500,000.00");
  EXPECT_EQ(ov_moneyNumberText("44250", "JPY"), "44,250");
  EXPECT_EQ(ov_moneyNumberText("-2.5"), "-2.50");
}

TEST(MoneyText, AConversionNamesBothSidesAndNoneBetweenOneCurrency) {
  EXPECT_EQ(ov_conversionText("295", "USD", "44250", "JPY"), "$295.00 = ¥44,250");
  EXPECT_EQ(ov_conversionText("95", "USD", "95", "USD"), "");
  EXPECT_EQ(ov_conversionText("95", "usd", "95", " USD"), "");
}

TEST(MoneyText, ARangeWithoutATopReadsFromItsBottomUp) {
  struct Case {
    std::optional<std::string_view> low, high;
    const char* text;
  };
  const Case cases[] = {{"10", "5000", "$10.00 – $5,000.00"},
                        {"100", "0", "≥ $100.00"},
                        {"100", "0.00", "≥ $100.00"},
                        {"100", "-1", "≥ $100.00"},
                        {"100", std::nullopt, "≥ $100.00"},
                        {"100", "none", "≥ $100.00"},
                        {std::nullopt, std::nullopt, "--"}};
  for (const auto& c : cases) EXPECT_EQ(ov_moneyRangeText(c.low, c.high), c.text) << c.high.value_or("(none)");
}
