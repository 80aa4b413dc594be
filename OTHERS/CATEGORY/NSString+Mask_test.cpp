#include "CATEGORY/NSString+Mask.h"

#include <gtest/gtest.h>

namespace {

TEST(MaskedToLastFour, KeepsOnlyTheLastFourCharacters) {
  const std::pair<const char*, const char*> cases[] = {
      {"81-13800000002", "****0002"},          // the calling code never shows either
      {"13800000002", "****0002"},
      {"6222020200112233445", "****3445"},     // a card or account number
      {"12345", "****2345"},
      {"1234", "****"},                        // too short to show any part of
      {"", ""},
      {"-", ""},
      {"\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x94\xEF\xBC\x95", "****\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x94\xEF\xBC\x95"},
  };
  for (const auto& [number, shown] : cases) EXPECT_EQ(ov_maskedToLastFour(number), shown) << number;
}

}  // namespace
