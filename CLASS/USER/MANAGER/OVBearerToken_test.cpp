#include "USER/MANAGER/OVBearerToken.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BearerToken, OnlyTheBearerCharacterSetUpToFourKiBIsAccepted) {
  struct Case {
    std::string token;
    bool accepted;
  } cases[] = {
      {"eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.abc-_", true},
      {"a+b/c~d==", true},
      {"t", true},
      {std::string(4096, 'a'), true},
      {"", false},
      {"==", false},
      {"a=b", false},
      {std::string(4097, 'a'), false},
      {std::string(2 << 20, 'a'), false},
      {"a\r\nX-Injected: 1", false},
      {"a\nb", false},
      {"a b", false},
      {"a\tb", false},
      {"a,b", false},
      {"a\"b", false},
      {std::string("a\0b", 3), false},
      {"caf\xC3\xA9", false},
  };
  for (const auto& c : cases) EXPECT_EQ(OVBearerToken::isAcceptable(c.token), c.accepted) << c.token.substr(0, 40);
}

}  // namespace
