#include "UIKit/Text/TextContext.h"

#include "UIKit/Drawing/Canvas.h"
#include "UIKit/Drawing/ImageContext.h"
#include "UIKit/Text/TextLayout.h"
#include "support/TestImages.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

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

// Lays out and draws all the budget's distinct fonts since the last emptying, so the next
// distinct font empties the caches.
void emptyFontCaches(const AttributedString& text) {
  const unsigned before = textContext::fontCachesEmptied();
  for (unsigned i = 0; textContext::fontCachesEmptied() == before; ++i) TextLayout(text, styleOfSize(50 + i * 0.001), -1);
}

// Set on a font's Cairo scaled font: true once Cairo has really freed it (glyphs and all).
const cairo_user_data_key_t kFreedKey{};
void markFreed(void* flag) { *static_cast<bool*>(flag) = true; }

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

TEST(FontBudget, GlyphsOfFontsNoLayoutHoldsAreFreedWhenTheCachesEmptyAndComeBackTheSame) {
  const AttributedString text("Price 1.08512 价格 ราคา");
  emptyFontCaches(text);
  bool freed = false;
  ImagePtr before;
  {
    const TextLayout layout(text, styleOfSize(23.25), -1);
    before = drawnAtScale3(layout);
    // The font that drew the Latin letters, as the layout's first run holds it.
    PangoLayout* pango = pango_layout_new(textContext::pango());
    PangoFontDescription* d = Font::systemFont(23.25).newPangoDescription();
    pango_layout_set_font_description(pango, d);
    pango_font_description_free(d);
    pango_layout_set_text(pango, "Price", -1);
    PangoLayoutLine* line = pango_layout_get_line_readonly(pango, 0);
    ASSERT_TRUE(line && line->runs);
    PangoFont* font = static_cast<PangoGlyphItem*>(line->runs->data)->item->analysis.font;
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
    ASSERT_TRUE(scaled);
    ASSERT_EQ(cairo_scaled_font_set_user_data(scaled, &kFreedKey, &freed, markFreed), CAIRO_STATUS_SUCCESS);
    g_object_unref(pango);
  }
  emptyFontCaches(text);
  EXPECT_TRUE(freed) << "Cairo still keeps the dropped font with its glyphs";
  EXPECT_TRUE(testsupport::samePixels(drawnAtScale3(TextLayout(text, styleOfSize(23.25), -1)), before));
}
