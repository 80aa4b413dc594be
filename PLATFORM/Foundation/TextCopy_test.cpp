#include "Foundation/TextCopy.h"

#include <gtest/gtest.h>

TEST(TextCopy, GivesTheSourceWhateverTheLengthsAndOverItself) {
  struct Case { const char* before; const char* from; };
  const Case cases[] = {{"1.10001", "1.10002"}, {"1.1", "1.10002"}, {"1.10002", "1.1"}, {"", "9"}, {"9", ""}, {"", ""}};
  for (const auto& c : cases) {
    std::string to = c.before;
    foundation::copyText(to, c.from);
    EXPECT_EQ(to, c.from) << c.before;
  }
  std::string self = "1.23456";
  foundation::copyText(self, self);
  EXPECT_EQ(self, "1.23456");
}
