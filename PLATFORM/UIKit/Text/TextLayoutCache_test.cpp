#include "UIKit/Text/TextLayoutCache.h"

#include "UIKit/Drawing/Canvas.h"
#include "UIKit/Drawing/Image.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

using namespace ui;

TEST(TextLayoutCache, KeysByTextFontSettingsAndWidthButNotColour) {
  TextLayoutCache cache(16);
  const AttributedString text("1.08512");
  TextStyle style;
  auto first = cache.layout(text, style, 60);
  EXPECT_EQ(cache.layout(text, style, 60), first);
  TextStyle red = style;
  red.color = Color::rgba(1, 0, 0);
  EXPECT_EQ(cache.layout(text, red, 60), first) << "colour is applied when drawing";

  TextStyle small = style, centred = style, wrapping = style;
  small.font = Font::systemFont(9);
  centred.alignment = TextAlignment::Center;
  wrapping.numberOfLines = 0;
  TextAttributes boldFont;
  boldFont.font = Font::systemFont(17, FontWeight::Bold);
  AttributedString bold("1.08512", boldFont);
  EXPECT_NE(cache.layout(AttributedString("1.08513"), style, 60), first);
  EXPECT_NE(cache.layout(text, style, 61), first);
  EXPECT_NE(cache.layout(text, small, 60), first);
  EXPECT_NE(cache.layout(text, centred, 60), first);
  EXPECT_NE(cache.layout(text, wrapping, 60), first);
  EXPECT_NE(cache.layout(bold, style, 60), first);
  EXPECT_EQ(cache.size(), 7u);
}

TEST(TextLayoutCache, IsBoundedAndDropsTheLeastRecentlyUsed) {
  TextLayoutCache cache(4);
  TextStyle style;
  auto kept = cache.layout(AttributedString("kept"), style, -1);
  for (int i = 0; i < 10; ++i) {
    cache.layout(AttributedString(std::to_string(i)), style, -1);
    cache.layout(AttributedString("kept"), style, -1);  // used again: stays
  }
  EXPECT_EQ(cache.size(), 4u);
  EXPECT_EQ(cache.layout(AttributedString("kept"), style, -1), kept);
  EXPECT_EQ(cache.layout(AttributedString("9"), style, -1)->size(), TextLayout::measure(AttributedString("9"), style, -1));
  auto again = cache.layout(AttributedString("0"), style, -1);  // dropped long ago: made anew
  EXPECT_EQ(cache.size(), 4u);
  EXPECT_GT(again->size().width, 0);
}

TEST(TextLayoutCache, CanvasTextLooksAsAFreshLayoutDrawnInTheStyleColour) {
  auto draw = [](bool cached, const Color& color) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 120, 30);
    cairo_t* cr = cairo_create(s);
    Canvas canvas(cr);
    TextStyle style;
    style.color = color;
    style.font = Font::systemFont(12);
    if (cached) {
      canvas.drawText(AttributedString("Current 1.08512"), {2, 4, 116, 20}, style);
    } else {
      TextLayout layout(AttributedString("Current 1.08512"), style, 116);
      canvas.drawTextLayout(layout, {2, 4});
    }
    cairo_destroy(cr);
    auto img = Image::fromSurface(s);
    cairo_surface_destroy(s);
    return img;
  };
  for (const Color& c : {Color::rgba(1, 0, 0), Color::rgba(0, 0.4, 1, 0.5), Color::rgba(1, 0, 0)}) {
    auto fresh = draw(false, c), cached = draw(true, c);
    int differing = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 120; ++x) differing += fresh->pixel(x, y) != cached->pixel(x, y);
    EXPECT_EQ(differing, 0);
  }
}
