#include "CATEGORY/NSString+TextSize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const ui::Font kFont = ui::Font::systemFont(15);
constexpr const char* kLong = "Deposits arrive within one business day once the bank confirms the transfer.";
constexpr double kUnlimited = 1e9;

ui::TextAttributes withFont(const ui::Font& font) {
  ui::TextAttributes attributes;
  attributes.font = font;
  return attributes;
}

TEST(TextSize, SingleLineSizesAreWholePointsAndZeroWithoutAFontOrText) {
  const ui::Size size = mx_sizeWithFont("EUR/USD 1.08345", kFont);
  EXPECT_GT(size.width, 0);
  EXPECT_EQ(size.width, std::ceil(size.width));
  EXPECT_EQ(size.height, std::ceil(size.height));
  const ui::Size exact = boundingSizeWithAttributes("EUR/USD 1.08345", withFont(kFont), {kUnlimited, kUnlimited}, 0);
  EXPECT_EQ(size.width, std::ceil(exact.width));
  EXPECT_EQ(mx_sizeWithFont("EUR/USD", std::nullopt), (ui::Size{}));
  EXPECT_EQ(sizeWithFont("EUR/USD", std::nullopt, {100, 100}, ui::LineBreakMode::WordWrap,
                         StringDrawingUsesLineFragmentOrigin),
            (ui::Size{}));
  EXPECT_EQ(mx_sizeWithFont("", kFont), (ui::Size{}));
  // No wrapping on one line: the long text stays one line however narrow the maximum.
  EXPECT_EQ(mx_sizeWithFont(kLong, kFont).height, mx_sizeWithFont("D", kFont).height);
}

TEST(TextSize, LineHeightsGrowByOneLineEach) {
  EXPECT_EQ(mx_heightWithFont(kFont, 0), 0);
  EXPECT_EQ(mx_heightWithAttribute(withFont(kFont), 0), 0);
  const double two = mx_heightWithFont(kFont, 2), three = mx_heightWithFont(kFont, 3), four = mx_heightWithFont(kFont, 4);
  EXPECT_GT(two, 0);
  EXPECT_NEAR(three - two, four - three, 1);
  EXPECT_NEAR(four, 2 * two, 1);
  const double exactTwo = mx_heightWithAttribute(withFont(kFont), 2);
  EXPECT_EQ(two, std::ceil(exactTwo));
  EXPECT_EQ(mx_heightWithFont(std::nullopt, 3), 0);
}

TEST(TextSize, BoundingSizesWrapWithinTheMaximum) {
  const ui::Size oneLine = boundingRectWithfont("Deposits", kFont, {kUnlimited, kUnlimited});
  const ui::Size narrow = boundingRectWithfont(kLong, kFont, {120, kUnlimited});
  const ui::Size wide = boundingRectWithfont(kLong, kFont, {240, kUnlimited});
  EXPECT_LE(narrow.width, 120);
  EXPECT_LE(wide.width, 240);
  EXPECT_GT(narrow.height, wide.height);
  EXPECT_GT(wide.height, oneLine.height);
  // Taller text is cut at the maximum height; without line fragments it does not wrap at all.
  EXPECT_EQ(boundingRectWithfont(kLong, kFont, {120, 30}).height, 30);
  const ui::Size unwrapped = boundingSizeWithAttributes(kLong, withFont(kFont), {120, kUnlimited}, 0);
  EXPECT_EQ(unwrapped.width, 120);
  EXPECT_NEAR(unwrapped.height, oneLine.height, 0.5);
  EXPECT_EQ(mx_sizeWithFont(kLong, kFont, {120, kUnlimited}), narrow);
  // An infinite width, or the largest float that stands for one, measures the one line the text takes.
  const double infinity = std::numeric_limits<double>::infinity();
  for (const double endless : {infinity, double(std::numeric_limits<float>::max())})
    EXPECT_EQ(boundingRectWithfont(kLong, kFont, {endless, kUnlimited}),
              boundingRectWithfont(kLong, kFont, {kUnlimited, kUnlimited}))
        << endless;
}

TEST(TextSize, LineSpacingAndFontLeadingChangeLineHeights) {
  const ui::Size plain = boundingRectWithfont("Bid\nAsk\nSpread", kFont, {kUnlimited, kUnlimited});
  const ui::Size spaced = boundingRectWithfont("Bid\nAsk\nSpread", kFont, {kUnlimited, kUnlimited}, 10);
  EXPECT_NEAR(spaced.height - plain.height, 20, 0.5);  // two gaps between three lines
  const ui::Size leading = boundingFontLeadingRectWithfont("Bid\nAsk\nSpread", kFont, {kUnlimited, kUnlimited});
  EXPECT_DOUBLE_EQ(leading.height, 3 * kFont.lineHeight());
  EXPECT_DOUBLE_EQ(leading.width, plain.width);
}

}  // namespace
