#include "UIKit/Text/TextContext.h"

#include "UIKit/Drawing/Canvas.h"
#include "UIKit/Drawing/ImageContext.h"
#include "UIKit/Text/TextLayout.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

TextStyle styleOfSize(double points) {
  TextStyle style;
  style.font = Font::systemFont(points);
  return style;
}

ImagePtr drawnAtScale3(const TextLayout& layout) {
  ImageContext context({120, 40}, 3);
  context.canvas().drawTextLayout(layout, {2, 2}, Color::black());
  return context.takeImage();
}

}  // namespace

TEST(FontBudget, FontsUsedAgainCostNothingAndLayoutsKeptOverAnEmptyingDrawTheSame) {
  const AttributedString text("Price 1.08512 价格");
  // Starts right after an emptying, whatever the tests before described.
  const unsigned before0 = textContext::fontCachesEmptied();
  for (unsigned i = 0; textContext::fontCachesEmptied() == before0; ++i) TextLayout(text, styleOfSize(50 + i * 0.001), -1);
  const TextLayout kept(text, styleOfSize(15), -1);
  const Size size = kept.size();
  const ImagePtr before = drawnAtScale3(kept);

  // The fonts a screen keeps using never count twice.
  const unsigned emptied = textContext::fontCachesEmptied();
  for (int round = 0; round < 20; ++round)
    for (int i = 0; i < 10; ++i) TextLayout(text, styleOfSize(10 + i), -1);
  EXPECT_EQ(textContext::fontCachesEmptied(), emptied);

  // Texts shrunk to fit: a new size each, until the budget empties the font map's caches.
  for (unsigned i = 0; i <= textContext::kDistinctFontBudget; ++i) TextLayout(text, styleOfSize(30 + i * 0.01), -1);
  EXPECT_GE(textContext::fontCachesEmptied(), emptied + 1);

  EXPECT_EQ(kept.size(), size);
  EXPECT_TRUE(testsupport::samePixels(drawnAtScale3(kept), before)) << "laid out again with the same fonts";
  EXPECT_EQ(TextLayout(text, styleOfSize(15), -1).size(), size);
}
