#include "Foundation/Wipe.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool allZero(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == '\0'; });
}

TEST(Wipe, EveryByteOfTheBufferIsZeroAfterwardsWhicheverWayTheScopeEnds) {
  std::string shortSecret = "pass";
  std::string longSecret(300, 'k');
  // A shortened secret keeps its old tail in the same buffer.
  std::string shortened = std::string(64, 't');
  shortened.resize(8);
  for (std::string* secret : {&shortSecret, &longSecret, &shortened}) {
    const char* buffer = secret->data();
    try {
      foundation::WipeOnExit guard(*secret);
      throw std::runtime_error("leaving early");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(secret->data(), buffer) << "wiped in place, not in a copy";
    EXPECT_TRUE(allZero(*secret));
    EXPECT_GE(secret->size(), 8u);
  }
}

}  // namespace
