// A strip of items that runs on past its right edge fades its content out over its last points,
// only while more lies beyond that edge: its pixels there, drawn over its own white fill.
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/ScrollView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

using namespace ui;

// The red channel at a point of a strip drawn at scale 2 (black content: 0, its white fill: 255).
int redAt(View& strip, double x) {
  auto image = renderView(strip, 2);
  return int(image->pixel(int(x * 2), 20) >> 16 & 255);
}

TEST(ScrollViewFade, AStripFadesItsTrailingEdgeOnlyWhileMoreLiesBeyondIt) {
  const struct {
    const char* name;
    double contentWidth;
    double offset;
    bool fades;
  } cases[] = {
      {"more beyond the edge", 400, 0, true},
      {"scrolled part of the way", 400, 150, true},
      {"scrolled to its end", 400, 200, false},
      {"content that fits", 200, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto strip = std::make_shared<ScrollView>(Rect{0, 0, 200, 44});
    strip->setBackgroundColor(Color::whiteColor());
    strip->setContentSize({c.contentWidth, 44});
    auto items = std::make_shared<View>(Rect{0, 0, c.contentWidth, 44});
    items->setBackgroundColor(Color::black());
    strip->addSubview(items);
    strip->setFadesTrailingEdge(true);
    strip->setContentOffset({c.offset, 0});
    EXPECT_EQ(strip->trailingFade() > 0, c.fades);
    EXPECT_EQ(redAt(*strip, 100), 0) << "the middle of the strip stays whole";
    if (c.fades) {
      EXPECT_GT(redAt(*strip, 198), 200) << "the last points fade to the strip's ground";
      EXPECT_LT(redAt(*strip, 180), 80) << "the fade starts near the edge";
    } else {
      EXPECT_EQ(redAt(*strip, 198), 0);
    }
  }
}

TEST(ScrollViewFade, AStripThatDoesNotAskForTheFadeShowsItsEdgeWhole) {
  auto strip = std::make_shared<ScrollView>(Rect{0, 0, 200, 44});
  strip->setContentSize({400, 44});
  auto items = std::make_shared<View>(Rect{0, 0, 400, 44});
  items->setBackgroundColor(Color::black());
  strip->addSubview(items);
  EXPECT_EQ(strip->trailingFade(), 0);
  EXPECT_EQ(redAt(*strip, 198), 0);
}

}  // namespace
