#include "CATEGORY/NSString+hx_StringTansformer.h"

#include "CATEGORY/NSString+TextSize.h"

#include <gtest/gtest.h>

namespace {

TEST(ThreeCharacterColour, WidensOnlyFourCharacterTexts) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {{"#f0a", "#ff00aa"}, {"xF0A", "#FF00AA"}, {"f0a", "f0a"}, {"#ff00aa", "#ff00aa"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(hx_hexStringTransformFromThreeCharacters(c.text), c.expected) << c.text;
}

TEST(NumberOfLines, IsOneCarriageReturnFewerThanTheLines) {
  EXPECT_EQ(stringWithNumerOfLine(0), "");
  EXPECT_EQ(stringWithNumerOfLine(1), "");
  EXPECT_EQ(stringWithNumerOfLine(3), "\r\r");
}

}  // namespace
