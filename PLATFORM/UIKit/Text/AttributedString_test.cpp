#include "UIKit/Text/AttributedString.h"

#include <glib.h>
#include <gtest/gtest.h>

using namespace ui;

namespace {
TextAttributes colored(Color c) {
  TextAttributes a;
  a.foregroundColor = c;
  return a;
}
}  // namespace

TEST(AttributedString, RunsSplitReplaceAndMerge) {
  Color red = Color::rgba(1, 0, 0), blue = Color::rgba(0, 0, 1);
  AttributedString s("Buy USD now", colored(red));
  s.setAttributes({4, 3}, colored(blue));
  ASSERT_EQ(s.runs().size(), 3u);
  EXPECT_EQ(s.attributesAt(5).foregroundColor, blue);
  EXPECT_EQ(s.attributesAt(8).foregroundColor, red);

  // Replacing drops what the part had; adding keeps it.
  TextAttributes underline;
  underline.underline = UnderlineStyle::Single;
  s.setAttributes({4, 3}, underline);
  EXPECT_FALSE(s.attributesAt(5).foregroundColor);
  s.addAttributes({0, 11}, colored(red));
  EXPECT_EQ(s.attributesAt(5).underline, UnderlineStyle::Single);
  EXPECT_EQ(s.attributesAt(5).foregroundColor, red);

  s.setAttributes({0, 11}, colored(red));
  EXPECT_EQ(s.runs().size(), 1u);  // equal neighbours merge back
}

TEST(AttributedString, RangesClampToTextAndWholeCharacters) {
  AttributedString s("价格 up");  // 价 and 格 are three bytes each
  s.setAttributes({1, 1}, colored(Color::black()));  // inside 价: widened to the whole character
  ASSERT_EQ(s.runs().size(), 2u);
  EXPECT_EQ(s.runs()[0].range, (TextRange{0, 3}));
  s.setAttributes({100, 5}, colored(Color::whiteColor()));  // past the end: nothing
  EXPECT_EQ(s.runs().size(), 2u);
  s.setAttributes({7, SIZE_MAX}, colored(Color::whiteColor()));
  EXPECT_EQ(s.runs().back().range, (TextRange{7, 2}));
}

TEST(AttributedString, InvalidUtf8IsRepairedOnTheWayIn) {
  AttributedString s(std::string("ok\xFF\xFE", 4));
  EXPECT_TRUE(g_utf8_validate(s.string().c_str(), gssize(s.length()), nullptr));
  EXPECT_TRUE(s.string().starts_with("ok"));
}

TEST(AttributedString, EditingKeepsNeighbouringAttributes) {
  Color red = Color::rgba(1, 0, 0);
  AttributedString s("ab", colored(red));
  s.append("cd");
  s.replaceCharacters({1, 2}, "XYZ");
  EXPECT_EQ(s.string(), "aXYZd");
  EXPECT_EQ(s.attributesAt(2).foregroundColor, red);  // took the attributes where it landed
  EXPECT_EQ(s.substring({1, 3}).string(), "XYZ");
  EXPECT_FALSE(s.hasAttachments());
  s.append(AttributedString::withAttachment({}));
  EXPECT_TRUE(s.hasAttachments());
}
