#include "UIKit/Drawing/Color.h"

#include <gtest/gtest.h>

using namespace ui;

TEST(Color, FromHexAcceptsTheWrittenFormsAndRejectsTheRest) {
  struct Case {
    const char* text;
    std::optional<uint32_t> argb;
  } cases[] = {
      {"EEF1FA", 0xFFEEF1FA}, {"#8e9dbc", 0xFF8E9DBC}, {"0xBEBEBE", 0xFFBEBEBE}, {"FF000080", 0x80FF0000},
      {"#F00", 0xFFFF0000},   {"F008", 0x88FF0000},    {"", std::nullopt},       {"#", std::nullopt},
      {"GGGGGG", std::nullopt}, {"12345", std::nullopt}, {"1234567890", std::nullopt}, {"EEF1F ", std::nullopt},
  };
  for (const auto& c : cases) {
    auto color = Color::fromHex(c.text);
    ASSERT_EQ(color.has_value(), c.argb.has_value()) << c.text;
    if (color) {
      EXPECT_EQ(color->argb32(), *c.argb) << c.text;
    }
  }
  EXPECT_EQ(Color::hexOr("nope", Color::clear()), Color::clear());
}
