#include "UIKit/Views/ImageView.h"
#include "UIKit/Drawing/Render.h"

#include <gtest/gtest.h>

using namespace ui;

TEST(ImageView, ContentModesPlaceTheImage) {
  Rect bounds{0, 0, 100, 50};
  Size content{20, 10};
  struct Case {
    ContentMode mode;
    Rect expected;
  } cases[] = {
      {ContentMode::ScaleToFill, {0, 0, 100, 50}},    {ContentMode::ScaleAspectFit, {0, 0, 100, 50}},
      {ContentMode::Center, {40, 20, 20, 10}},        {ContentMode::TopLeft, {0, 0, 20, 10}},
      {ContentMode::BottomRight, {80, 40, 20, 10}},   {ContentMode::Top, {40, 0, 20, 10}},
      {ContentMode::Right, {80, 20, 20, 10}},
  };
  for (auto& c : cases) EXPECT_EQ(placeContent(content, bounds, c.mode), c.expected) << int(c.mode);
  EXPECT_EQ(placeContent({10, 10}, bounds, ContentMode::ScaleAspectFit), (Rect{25, 0, 50, 50}));
  EXPECT_EQ(placeContent({10, 10}, bounds, ContentMode::ScaleAspectFill), (Rect{0, -25, 100, 100}));
  EXPECT_EQ(placeContent({0, 0}, bounds, ContentMode::ScaleAspectFit), bounds);  // no division by zero
}

TEST(ImageView, TemplateImagesTakeTheTint) {
  auto view = std::make_shared<ImageView>(
      Image::filled({4, 4}, Color::black())->withRenderingMode(ImageRenderingMode::AlwaysTemplate));
  view->setTintColor(Color::rgba(1, 0, 0));
  EXPECT_EQ(view->intrinsicContentSize(), (Size{4, 4}));
  EXPECT_EQ(renderView(*view, 1)->pixel(2, 2), 0xFFFF0000u);
}

TEST(ImageView, AnimationShowsTheFrameForTheElapsedTime) {
  auto view = std::make_shared<ImageView>(Image::filled({2, 2}, Color::black()));
  std::vector<ImagePtr> frames = {Image::filled({2, 2}, Color::rgba(1, 0, 0)),
                                  Image::filled({2, 2}, Color::rgba(0, 1, 0)),
                                  Image::filled({2, 2}, Color::rgba(0, 0, 1))};
  view->setAnimationImages(frames);
  view->setAnimationDuration(0.3);
  view->setAnimationRepeatCount(2);
  view->startAnimating();
  struct Step {
    double at;
    uint32_t pixel;
  } steps[] = {{0, 0xFFFF0000}, {0.15, 0xFF00FF00}, {0.25, 0xFF0000FF}, {0.35, 0xFFFF0000}, {0.7, 0xFF000000}};
  for (auto& s : steps) {
    view->setAnimationElapsed(s.at);
    EXPECT_EQ(renderView(*view, 1)->pixel(1, 1), s.pixel) << s.at;
  }
  EXPECT_FALSE(view->isAnimating());  // two passes done: back to the still image
}
