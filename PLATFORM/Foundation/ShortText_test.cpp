#include "Foundation/ShortText.h"

#include "support/CyclingText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::cyclingText;

TEST(ShortText, CopiesOverEveryLengthAndComparesByEveryByte) {
  for (std::size_t n = 0; n <= 140; ++n) {
    SCOPED_TRACE(n);
    const std::string from = cyclingText(n, 'a');
    for (std::size_t before : {std::size_t{0}, n / 2, n, n + 1, n + 40}) {
      std::string to = cyclingText(before, 'A');
      foundation::copyText(to, from);
      EXPECT_EQ(to, from) << "over " << before;
    }
    std::string self = from;
    foundation::copyText(self, self);
    EXPECT_EQ(self, from) << "over itself";
    EXPECT_TRUE(foundation::sameText(from, cyclingText(n, 'a')));
    EXPECT_FALSE(foundation::sameText(from, from + "x"));
    for (std::size_t at = 0; at < n; ++at) {
      std::string other = from;
      other[at] = '#';
      EXPECT_FALSE(foundation::sameText(from, other)) << "byte " << at;
      EXPECT_FALSE(foundation::sameChars(from.data(), other.data(), n)) << "byte " << at;
    }
  }
}

}  // namespace
