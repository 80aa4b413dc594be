#include "CATEGORY/UIButton+OCNEdgeInset.h"

#include "support/TestImages.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<ui::Button> button(bool withTitle) {
  auto b = std::make_shared<ui::Button>(ui::Rect{0, 0, 160, 60});
  b->setImage(testsupport::solidImage(20, 20, 0xFF000000));
  if (withTitle) b->setTitle("Deposit");
  return b;
}

TEST(ButtonEdgeInsets, HorizontalCentreSeparatesImageAndTitleAndWidensTheContent) {
  auto plain = button(true);
  auto spaced = button(true);
  const double before = spaced->intrinsicContentSize().width;
  mx_horizontalCenterImageAndTitle(*spaced);
  EXPECT_EQ(spaced->titleLabel()->lineBreakMode(), ui::LineBreakMode::Clip);
  EXPECT_DOUBLE_EQ(spaced->intrinsicContentSize().width, before + 6);
  plain->layoutIfNeeded();
  spaced->layoutIfNeeded();
  EXPECT_DOUBLE_EQ(spaced->titleLabel()->frame().minX() - spaced->imageView()->frame().maxX(), 6);
  // The pair stays centred: both parts move by half the spacing.
  EXPECT_DOUBLE_EQ(spaced->imageView()->frame().minX(), plain->imageView()->frame().minX() - 3);
  EXPECT_DOUBLE_EQ(spaced->titleLabel()->frame().minX(), plain->titleLabel()->frame().minX() + 3);
}

TEST(ButtonEdgeInsets, VerticalFormWithoutATitleMovesTheImageUpByHalfTheSpacing) {
  auto plain = button(false);
  auto stacked = button(false);
  mx_verticalCenterImageAndTitle(*stacked, 10);
  plain->layoutIfNeeded();
  stacked->layoutIfNeeded();
  const ui::Rect before = plain->imageView()->frame(), after = stacked->imageView()->frame();
  EXPECT_DOUBLE_EQ(after.minY(), before.minY() - 5);
  EXPECT_DOUBLE_EQ(after.minX(), before.minX());
  EXPECT_DOUBLE_EQ(after.width(), before.width());
}

TEST(ButtonEdgeInsets, ImageLeftFormMovesOnlyTheImage) {
  auto plain = button(true);
  auto left = button(true);
  mx_horizontalCenterTitleAndImageLeft(*left);
  plain->layoutIfNeeded();
  left->layoutIfNeeded();
  EXPECT_DOUBLE_EQ(left->imageView()->frame().minX(), plain->imageView()->frame().minX() - 6);
  EXPECT_EQ(left->titleLabel()->frame(), plain->titleLabel()->frame());
}

// Title first, image after it, whether or not the button was laid out before the call (a cell's
// button set up before its first layout had its image over the title's first letters).
TEST(ButtonEdgeInsets, TitleThenImageKeepsTheImageAfterTheTitle) {
  for (bool laidOut : {true, false}) {
    SCOPED_TRACE(laidOut ? "laid out first" : "not laid out yet");
    for (const char* title : {"Publish this order to your followers", "เผยแพร่คำสั่งนี้ให้ผู้ติดตามของคุณ"}) {
      auto b = std::make_shared<ui::Button>(ui::Rect{0, 0, 300, 28});
      b->setImage(testsupport::solidImage(12, 12, 0xFF000000));
      b->setTitle(title);
      if (laidOut) b->layoutIfNeeded();
      mx_horizontalCenterTitleAndImage(*b, 4);
      b->layoutIfNeeded();
      EXPECT_NEAR(b->imageView()->frame().minX() - b->titleLabel()->frame().maxX(), 4, 1) << title;
    }
  }
}

}  // namespace
