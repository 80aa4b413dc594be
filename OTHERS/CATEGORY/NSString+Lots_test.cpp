#include "CATEGORY/NSString+Lots.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {
using Text = std::optional<std::string_view>;
}  // namespace

TEST(LotsText, TwoDecimalsAtLeastAndTheVolumesOwnStepBeyond) {
  struct Case { Text volume; const char* expected; };
  const Case cases[] = {
      {"2.1", "2.10"},     {"17.10", "17.10"},   {"17.1000", "17.10"}, {"0.01", "0.01"},  {"0.005", "0.005"},
      {"4", "4.00"},       {"1234.5", "1,234.50"}, {" 0.30", "0.30"},  {"-0.00", "0.00"}, {"-1.5", "-1.50"},
      {"", "--"},          {"lots", "--"},       {std::nullopt, "--"},
  };
  for (const Case& c : cases) EXPECT_EQ(ov_lotsText(c.volume), c.expected) << (c.volume ? *c.volume : "<none>");

  struct Number { double volume; const char* expected; };
  for (const Number& c : {Number{double(2.1f), "2.10"}, Number{double(4.6f), "4.60"}, Number{0.0, "0.00"},
                          Number{0.001, "0.001"}, Number{1e9, "1,000,000,000.00"}, Number{std::nan(""), "--"}}) {
    EXPECT_EQ(ov_lotsText(c.volume), c.expected) << c.volume;
  }
}

TEST(LotsText, TheUnitFormAddsTheTablesWordAfterABlank) {
  OVSetLocalizedStringsStandIn({{"Transcation_Message_Lots", "lots"}});
  EXPECT_EQ(ov_lotsWithUnitText("17.1"), "17.10 lots");
  EXPECT_EQ(ov_lotsWithUnitText(double(2.1f)), "2.10 lots");
  EXPECT_EQ(ov_lotsWithUnitText(""), "--") << "no unit after a missing volume";
  OVSetLocalizedStringsStandIn({});
}
