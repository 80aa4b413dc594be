#include "UTIL/SOCKET/OVLatestMarketModel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(OVLatestMarketModel, PricesReadOnceFollowTheirTexts) {
  struct Case { const char* text; const char* value; };
  const Case cases[] = {{"1.08512", "1.08512"}, {"", "0"}, {"null", "0"}, {"abc", "NaN"}, {"2", "2"}};
  OVLatestMarketModel q;
  for (const auto& c : cases) {
    q.a = c.text;  // the same record, its text changed between reads
    q.b = c.text;
    EXPECT_EQ(q.askValue().plainText(), c.value) << c.text;
    EXPECT_EQ(q.bidValue().plainText(), c.value) << c.text;
  }
}

// A price text edited in place, at any of its characters, of any length a price is kept at.
TEST(OVLatestMarketModel, APriceEditedAtAnyCharacterIsReadAgain) {
  OVLatestMarketModel q;
  for (std::size_t length = 1; length <= OVQuotePrice::kCapacity; ++length) {
    for (std::size_t at = 0; at < length; ++at) {
      q.a = std::string(length, '1');
      ASSERT_EQ(q.askPrice().text(), q.a);
      q.a[at] = '2';
      EXPECT_EQ(q.askPrice().text(), q.a) << "length " << length << ", character " << at;
      EXPECT_EQ(q.askPrice().value().plainText(), q.a);
    }
  }
}

}  // namespace
