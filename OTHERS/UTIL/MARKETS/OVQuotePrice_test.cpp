// Tick prices carry serials by which the symbol models tell that two fields hold the same tick's
// price: a serial given twice would let a model take another tick's outcome.
#include "UTIL/MARKETS/OVQuotePrice.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

TEST(OVQuotePrice, IssuedSerialsAreNeverGivenTwiceOnAnyThreadAndTravelWithCopies) {
  constexpr int kEach = 1000;
  std::vector<uint64_t> mine, theirs;
  auto issue = [](std::vector<uint64_t>& into) {
    for (int i = 0; i < kEach; ++i) into.push_back(OVQuotePrice::issued("1.10000", foundation::Decimal()).serial());
  };
  std::thread other([&] { issue(theirs); });
  issue(mine);
  other.join();
  std::set<uint64_t> all(mine.begin(), mine.end());
  all.insert(theirs.begin(), theirs.end());
  EXPECT_EQ(all.size(), 2u * kEach);
  EXPECT_EQ(all.count(0), 0u);

  const OVQuotePrice price = OVQuotePrice::issued("1.10000", foundation::Decimal());
  OVQuotePriceText field;
  field.setSource(price);
  EXPECT_EQ(quotePriceSerial(field), price.serial());
  EXPECT_EQ(OVQuotePrice("1.10000", foundation::Decimal()).serial(), 0u);  // not a tick's
  field = "1.10000";
  EXPECT_EQ(quotePriceSerial(field), 0u);  // a text is no tick price
}
