#include "UIKit/Drawing/Layer.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/View.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

constexpr uint32_t kRedPixel = 0xFFFF0000, kBluePixel = 0xFF0000FF;

std::shared_ptr<ShapeLayer> maskWith(Path path, Rect frame = {}) {
  auto mask = std::make_shared<ShapeLayer>();
  mask->setPath(std::move(path));
  mask->setFrame(frame);
  return mask;
}

TEST(ViewMaskLayer, ClipsBackgroundSubviewsAndBorderToItsPath) {
  auto root = std::make_shared<View>(Rect{0, 0, 40, 20});
  auto card = std::make_shared<View>(Rect{0, 0, 40, 20});
  card->setBackgroundColor(Color::rgba(1, 0, 0));
  card->setBorderWidth(2);
  card->setBorderColor(Color::rgba(0, 1, 0));
  auto child = std::make_shared<View>(Rect{20, 0, 20, 20});
  child->setBackgroundColor(Color::rgba(0, 0, 1));
  card->addSubview(child);
  root->addSubview(card);
  card->setMaskLayer(maskWith(Path::rect({10, 5, 20, 10})));

  auto image = renderView(*root, 1);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixel(0, 0), 0u) << "the border outside the mask";
  EXPECT_EQ(image->pixel(15, 10), kRedPixel);
  EXPECT_EQ(image->pixel(25, 10), kBluePixel);
  EXPECT_EQ(image->pixel(35, 10), 0u) << "a subview outside the mask";
  EXPECT_EQ(image->pixel(15, 2), 0u);
}

TEST(ViewMaskLayer, FramePlacesThePathAndReplacingOrRemovingRedraws) {
  auto view = std::make_shared<View>(Rect{0, 0, 20, 20});
  view->setBackgroundColor(Color::rgba(1, 0, 0));
  auto mask = maskWith(Path::rect({0, 0, 5, 5}), {10, 10, 10, 10});
  view->setMaskLayer(mask);
  auto image = renderView(*view, 1);
  EXPECT_EQ(image->pixel(12, 12), kRedPixel);
  EXPECT_EQ(image->pixel(2, 2), 0u);

  view->markSubtreeDisplayed();
  mask->setPath(Path::rect({0, 0, 10, 10}));
  EXPECT_TRUE(view->needsDisplay()) << "a change of the mask redraws its view";
  view->setMaskLayer(nullptr);
  EXPECT_EQ(renderView(*view, 1)->pixel(2, 2), kRedPixel);
  view.reset();
  mask->setPath(Path::rect({0, 0, 1, 1}));  // its view is gone: nothing to tell
}

}  // namespace
