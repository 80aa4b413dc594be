#include "UTIL/MARKETS/OVQuotePrice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using foundation::Decimal;

TEST(OVQuotePrice, AssignedInPlaceOverAnyEarlierPriceIsThePriceMadeAnew) {
  // Each over each: a shorter text after a longer one leaves none of its bytes behind.
  const std::string tooLong(OVQuotePrice::kCapacity + 1, '1');
  const std::string texts[] = {"1.10002", "", "null", "abc", "0", "12345.678901234567", tooLong, "1.1"};
  for (const auto& before : texts) {
    for (const auto& text : texts) {
      const Decimal value = Decimal::parse(text).isNaN() ? Decimal() : Decimal::parse(text);
      const OVQuotePrice made(text, value);
      OVQuotePrice assigned(before, Decimal::parse("7"));
      assigned.assign(text, value);
      SCOPED_TRACE(before + " then " + text);
      EXPECT_TRUE(assigned.sameText(made));
      EXPECT_EQ(assigned.text(), made.text());
      EXPECT_EQ(assigned.kept(), made.kept());
      EXPECT_EQ(assigned.isNumber(), made.isNumber());
      EXPECT_EQ(Decimal::compare(assigned.value(), made.value()), 0);
    }
  }
}

}  // namespace
