// The skeleton's row shape: which views of a row become blocks, and that a list given a shape keeps
// it for every later skeleton.
#include "UIKit/Views/SkeletonPlaceholder.h"

#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "support/GeometryPrinters.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<ui::View> at(std::shared_ptr<ui::View> view, ui::Rect frame) {
  view->setFrame(frame);
  return view;
}

TEST(SkeletonRowShape, BlocksFollowTheRowsVisibleLabelsImagesAndButtons) {
  auto row = std::make_shared<ui::View>();
  auto named = std::make_shared<ui::Label>();
  named->setText("Headline");
  row->addSubview(at(named, {{20, 12}, {200, 20}}));
  auto empty = std::make_shared<ui::Label>();
  empty->setFont(ui::Font::systemFont(13));
  row->addSubview(at(empty, {{20, 80}, {0, 0}}));
  row->addSubview(at(std::make_shared<ui::ImageView>(), {{250, 12}, {106, 72}}));
  auto amount = std::make_shared<ui::Label>();
  amount->setFont(ui::Font::systemFont(10));
  amount->setTextAlignment(ui::TextAlignment::Right);
  row->addSubview(at(amount, {{360, 40}, {0, 0}}));
  auto hidden = at(std::make_shared<ui::Button>(), {{20, 50}, {40, 16}});
  hidden->setHidden(true);
  row->addSubview(hidden);
  auto box = at(std::make_shared<ui::View>(), {{10, 90}, {300, 20}});
  box->addSubview(at(std::make_shared<ui::Button>(), {{5, 2}, {40, 16}}));
  box->addSubview(at(std::make_shared<ui::ImageView>(), {{60, 2}, {0, 16}}));  // no size, no block
  row->addSubview(box);

  const auto shape = ui::skeletonRowShapeOf(*row, {375, 112});
  EXPECT_DOUBLE_EQ(shape.rowHeight, 112);
  const std::vector<ui::Rect> expected{
      {{20, 12}, {200, 20}},   // the label as laid out
      {{20, 80}, {150, 13}},   // no text: 40 % of the row, one line of its font
      {{250, 12}, {106, 72}},  // the image
      {{210, 40}, {150, 10}},  // right-aligned without text: reaching left from its edge
      {{15, 92}, {40, 16}},    // a button inside a plain view, in row coordinates
  };
  EXPECT_EQ(shape.blocks, expected);
}

TEST(SkeletonRowShape, AListKeepsItsShapeForEverySkeleton) {
  auto list = std::make_shared<ui::View>(ui::Rect{{0, 0}, {375, 600}});
  EXPECT_EQ(ui::skeletonRowShape(*list), nullptr);
  ui::SkeletonRowShape shape;
  shape.rowHeight = 138;
  shape.top = 44;
  shape.blocks = {{{15, 10}, {25, 25}}};
  ui::setSkeletonRowShape(*list, shape);
  for (int round = 0; round < 2; ++round) {
    ui::startSkeleton(*list);
    EXPECT_TRUE(ui::isSkeletonActive(*list));
    EXPECT_EQ(list->subviews().back()->frame(), (ui::Rect{{0, 44}, {375, 556}})) << "the header stays in sight";
    ui::endSkeleton(*list);
    EXPECT_FALSE(ui::isSkeletonActive(*list));
    ASSERT_NE(ui::skeletonRowShape(*list), nullptr);
    EXPECT_DOUBLE_EQ(ui::skeletonRowShape(*list)->rowHeight, 138);
    EXPECT_DOUBLE_EQ(ui::skeletonRowShape(*list)->top, 44);
  }
}

}  // namespace
