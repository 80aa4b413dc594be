#include "CATEGORY/NSString+Price.h"
#include "CATEGORY/NSString+Percent.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {
using Text = std::optional<std::string_view>;
}  // namespace

TEST(PriceText, WritesExactlyTheSymbolsDigits) {
  struct Case { Text price; int64_t digits; const char* expected; };
  const Case cases[] = {
      {"2320.5", 2, "2320.50"},   {"67194.1", 2, "67194.10"}, {"1.0813", 5, "1.08130"},
      {"1.081315", 5, "1.08132"}, {"0.0009", 2, "0.00"},      {"-0.001", 2, "0.00"},
      {"150", 0, "150"},          {"1.5", 0, "2"},            {"-2.345", 2, "-2.35"},
      {"", 2, "--"},              {std::nullopt, 2, "--"},    {"x", 2, "--"},
      {"1.08520", -1, "1.08520"}, {" 2320.5 ", -1, "2320.5"}, {"-0.0", -1, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(ov_priceText(c.price, c.digits), c.expected) << (c.price ? *c.price : "<none>");
}

TEST(PriceText, AChangeCarriesItsSignAndZeroNone) {
  struct Case { Text change; const char* expected; };
  const Case cases[] = {{"1.8", "+1.80"}, {"-0.8", "-0.80"}, {"0", "0.00"}, {"-0.004", "0.00"}, {"0.004", "0.00"}};
  for (const Case& c : cases) EXPECT_EQ(ov_priceChangeText(c.change, 2), c.expected) << *c.change;
  EXPECT_EQ(ov_priceChangeText("0.0020", -1), "+0.0020") << "unknown digits keep the server's text";
  EXPECT_EQ(ov_priceChangeText("-0.0012", -1), "-0.0012");
}

TEST(PriceText, AReceivedPriceIsShownAsSentOnlyWhenItIsAPriceAtAll) {
  struct Case { std::string sent; const char* shown; };
  const Case cases[] = {
      {"1.0813", "1.0813"}, {" 2320.50\t", "2320.50"}, {"", ""},        {"0", "--"},      {"-0.0", "--"},
      {"-1", "--"},         {"NaN", "--"},            {"inf", "--"},    {"1e308", "--"},  {"1.", "--"},
      {"abc", "--"},        {"12abc", "--"},          {std::string(38, '9'), "99999999999999999999999999999999999999"},
      {std::string(39, '9'), "--"},                   {std::string(400, '1'), "--"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ov_receivedPriceText(c.sent), c.shown) << c.sent.substr(0, 40);
    EXPECT_EQ(ov_isReceivedPrice(c.sent), c.sent.size() > 0 && std::string(c.shown) != "--") << c.sent.substr(0, 40);
  }
}

TEST(PercentText, TwoDecimalsASignOnChangesAndNeverMinusZero) {
  struct Case { Text percent; const char* plain; const char* change; };
  const Case cases[] = {
      {"27", "27.00%", "+27.00%"},       {"48.5", "48.50%", "+48.50%"},  {"-0.00826", "-0.01%", "-0.01%"},
      {"-0.004", "0.00%", "0.00%"},
      {"0.00276", "0.00%", "0.00%"},     {"-1.234", "-1.23%", "-1.23%"}, {"0", "0.00%", "0.00%"},
      {"643.37%", "643.37%", "+643.37%"}, {"", "--", "--"},              {"abc", "--", "--"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ov_percentText(c.percent), c.plain) << *c.percent;
    EXPECT_EQ(ov_percentChangeText(c.percent), c.change) << *c.percent;
  }
  EXPECT_EQ(ov_percentChangeText(-0.0000001), "0.00%");
  EXPECT_EQ(ov_percentText(36.2), "36.20%");
}

TEST(PercentText, ARatioIsWrittenAsItsHundredfold) {
  EXPECT_EQ(ov_percentTextFromRatio("0.485"), "48.50%");
  EXPECT_EQ(ov_percentChangeTextFromRatio("-0.0125"), "-1.25%");
  EXPECT_EQ(ov_percentTextFromRatio(""), "--");
}
