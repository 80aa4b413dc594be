#include "UIKit/Text/DigitChange.h"

#include "UIKit/Text/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ui;

namespace {

TextStyle oneLine(const Font& font) {
  TextStyle style;
  style.font = font;
  style.numberOfLines = 1;
  return style;
}

// What a measure depends on: the size and each glyph's place (which glyph it is may differ).
struct Placed {
  Size size;
  std::vector<std::pair<double, double>> advancesAndOffsets;
  friend bool operator==(const Placed&, const Placed&) = default;
};
Placed placed(const AttributedString& text, const Font& font) {
  const TextLayout layout(text, oneLine(font), -1);
  Placed p{layout.size(), {}};
  for (const auto& g : layout.glyphs()) p.advancesAndOffsets.push_back({g.advance + g.xOffset, g.yOffset});
  return p;
}

}  // namespace

// Where the answer is yes, a fresh layout of the new text must place every glyph where the old
// one did; where it is no, the caller lays out again, so the answer must be no for every change
// that can move a glyph.
TEST(DigitChange, KeepsTheSizeOnlyWhereDigitsAloneChanged) {
  const Font system = Font::systemFont(14), number = Font::numberFont(16, FontWeight::Medium);
  struct Case {
    const char* before;
    const char* after;
    bool keeps;
  } cases[] = {
      {"1.10000", "1.10012", true},
      {"+$7.50", "+$7.58", true},
      {"12,345.67 USD", "98,105.20 USD", true},
      {"1.10000", "1.10000", true},          // nothing changed
      {"+0.50", "-0.50", false},             // a sign turned
      {"+$7.50", "-$7.50", false},
      {"1.10000", "1.1000W", false},         // a letter in place of a digit
      {"9.99", "10.00", false},              // one character more
      {"10.00", "9.99", false},
      {"กำไร 10", "กำไร 12", false},         // another script decides the digits' font
      {"1\t0", "1\t2", false},               // not printable
  };
  for (const Font& font : {system, number})
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.before << " -> " << c.after << " in " << font.family);
      const bool keeps = digitChangeKeepsSize(c.before, c.after, font);
      EXPECT_EQ(keeps, c.keeps && digitsSwapFreely(font));
      if (keeps) {
        EXPECT_EQ(placed(AttributedString(c.after), font), placed(AttributedString(c.before), font));
      }
    }
  // The fonts the app writes figures in pass, or none of this is used.
  EXPECT_TRUE(digitsSwapFreely(system));
  EXPECT_TRUE(digitsSwapFreely(number));
}

// A live price row: a colour that follows the move and an arrow picture that turns, around digits.
TEST(DigitChange, AttributedTextKeepsItsSizeAcrossColourAndPictureButNotFontOrSpacing) {
  const Font base = Font::systemFont(14);
  TextAttachment up, down;
  up.bounds = down.bounds = {{0, -1}, {12, 12}};
  up.image = Image::filled({12, 12}, Color::rgba(0, 1, 0));
  down.image = Image::filled({12, 12}, Color::rgba(1, 0, 0));
  auto row = [&](const std::string& open, const std::string& now, const Color& rise, const TextAttachment& arrow,
                 TextAttributes extra = {}) {
    AttributedString s(open + " ");
    TextAttributes a = extra;
    a.foregroundColor = rise;
    s.append(now, a);
    s.append(AttributedString::withAttachment(arrow));
    return s;
  };
  const auto before = row("1.10000", "1.10012", Color::rgba(0, 1, 0), up);
  const auto after = row("1.10000", "1.09987", Color::rgba(1, 0, 0), down);
  ASSERT_TRUE(digitChangeKeepsSize(before, after, base));
  EXPECT_EQ(placed(after, base), placed(before, base));

  TextAttributes bold, spaced;
  bold.font = Font::systemFont(14, FontWeight::Bold);
  spaced.kern = 1.5;
  EXPECT_FALSE(digitChangeKeepsSize(before, row("1.10000", "1.09987", Color::rgba(1, 0, 0), down, bold), base));
  EXPECT_FALSE(digitChangeKeepsSize(row("1.10000", "1.10012", Color::rgba(0, 1, 0), up, spaced),
                                    row("1.10000", "1.09987", Color::rgba(0, 1, 0), up, spaced), base));
  TextAttachment wider = down;
  wider.bounds.size.width = 20;
  EXPECT_FALSE(digitChangeKeepsSize(before, row("1.10000", "1.09987", Color::rgba(1, 0, 0), wider), base));
}
