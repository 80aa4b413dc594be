#include "UIKit/Drawing/Snapshot.h"

#include "UIKit/Application/Screen.h"
#include "UIKit/Views/View.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// A 100 x 60 poster: red left half, blue right half, a green square inside the blue.
std::shared_ptr<View> poster() {
  auto root = std::make_shared<View>(Rect{0, 0, 100, 60});
  auto left = std::make_shared<View>(Rect{0, 0, 50, 60});
  left->setBackgroundColor(Color::rgba(1, 0, 0));
  auto right = std::make_shared<View>(Rect{50, 0, 50, 60});
  right->setBackgroundColor(Color::rgba(0, 0, 1));
  auto square = std::make_shared<View>(Rect{10, 10, 20, 20});
  square->setBackgroundColor(Color::rgba(0, 1, 0));
  root->addSubview(left);
  root->addSubview(right);
  right->addSubview(square);
  return root;
}

TEST(Snapshot, TakesTheMainScreenScaleUnlessToldOtherwise) {
  ScopedMainScreen screen({{375, 812}, 3, {}});
  auto view = poster();
  auto image = snapshot(*view);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixelWidth(), 300);
  EXPECT_EQ(image->scale(), 3);
  EXPECT_EQ(snapshot(*view, 1)->pixelWidth(), 100);
  EXPECT_EQ(image->pixel(30, 30), 0xFFFF0000u);
}

TEST(Snapshot, ARectangleShowsJustThatPartAtItsCorner) {
  auto view = poster();
  auto image = screenshotWithRect(*view, {60, 10, 30, 30}, 1);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixelWidth(), 30);
  EXPECT_EQ(image->pixelHeight(), 30);
  EXPECT_EQ(image->pixel(5, 5), 0xFF00FF00u);    // the green square starts at the corner
  EXPECT_EQ(image->pixel(25, 25), 0xFF0000FFu);  // blue past it
  // Past the view's edge the picture is transparent.
  auto outside = screenshotWithRect(*view, {90, 50, 20, 20}, 1);
  EXPECT_EQ(outside->pixel(15, 15) >> 24, 0u);
  struct Bad {
    const char* what;
    Rect rect;
    double scale;
  } bad[] = {{"empty", {0, 0, 0, 10}, 1}, {"zero scale", {0, 0, 10, 10}, 0}, {"huge", {0, 0, 1e7, 10}, 1}};
  for (auto& b : bad) EXPECT_FALSE(screenshotWithRect(*view, b.rect, b.scale)) << b.what;
}

}  // namespace
}  // namespace ui
