#include "CATEGORY/NSString+WireNumber.h"

#include <gtest/gtest.h>

TEST(WireNumber, OnlyPlainDecimalNumbersTheDecimalTypeHoldsAreFigures) {
  const std::string digits38(38, '9'), digits39(39, '9'), digits401(401, '1');
  const struct {
    std::string text;
    bool number;
  } cases[] = {
      {"0", true},           {"500", true},        {"2031.55", true},   {"-3.5", true},      {"+7", true},
      {"0001.2000", true},   {digits38, true},     {"0." + digits38, true},
      {"", false},           {"NaN", false},       {"nan", false},      {"inf", false},      {"1e5", false},
      {"12abc", false},      {"1.", false},        {".5", false},       {"1.2.3", false},    {"1,000", false},
      {" 1", false},         {"-", false},         {digits39, false},   {digits401, false},  {"1" + digits38 + ".5", false},
  };
  for (const auto& c : cases) EXPECT_EQ(mx_wireNumber(c.text).has_value(), c.number) << c.text.substr(0, 50);
  EXPECT_EQ(mx_wireNumber("2031.55"), "2031.55");
}
