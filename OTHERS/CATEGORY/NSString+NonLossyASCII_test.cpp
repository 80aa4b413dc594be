#include "CATEGORY/NSString+NonLossyASCII.h"

#include <gtest/gtest.h>

namespace {

TEST(NonLossyASCII, DecodesEscapesAndJoinsSurrogatePairs) {
  const std::pair<const char*, const char*> cases[] = {
      {"plain", "plain"},
      {"\\u263a", "\xE2\x98\xBA"},                      // one unit
      {"\\ud83d\\ude00", "\xF0\x9F\x98\x80"},           // a pair
      {"a\\ud83d\\udc4db", "a\xF0\x9F\x91\x8D" "b"},    // a pair inside text
      {"\\\\u", "\\u"},                                 // an escaped backslash
      {"", ""},
  };
  for (const auto& [in, out] : cases) {
    auto decoded = mx_stringFromNonLossyASCII(in);
    ASSERT_TRUE(decoded) << in;
    EXPECT_EQ(*decoded, out) << in;
  }
}

TEST(NonLossyASCII, BrokenEscapesAndLoneSurrogatesAreRefused) {
  for (const char* in : {"\\u12", "\\uzzzz", "\\ud83d", "\\ud83dx", "\\ude00", "\\ud83d\\u0041", "\\x"})
    EXPECT_FALSE(mx_stringFromNonLossyASCII(in)) << in;
}

}  // namespace
