#include "CATEGORY/UIView+QDLShadowView.h"

#include <gtest/gtest.h>

namespace {

TEST(CornerAndShadow, AddsAPinnedShadowViewBelowTheCard) {
  auto container = std::make_shared<ui::View>(ui::Rect{0, 0, 300, 200});
  auto other = std::make_shared<ui::View>();
  auto card = std::make_shared<ui::View>(ui::Rect{20, 30, 100, 50});
  card->setBackgroundColor(ui::Color::whiteColor());
  card->setCornerRadius(8);
  container->addSubview(other);
  container->addSubview(card);

  mx_setCornerAndShadow(*card, ui::Color::black(), 0.2);
  ASSERT_EQ(container->subviews().size(), 3u);
  auto shadowView = container->subviews()[1];
  EXPECT_EQ(container->subviews()[2], card);
  EXPECT_EQ(shadowView->backgroundColor(), ui::Color::whiteColor());
  EXPECT_EQ(shadowView->cornerRadius(), 8);
  EXPECT_EQ(shadowView->shadow().opacity, 1) << "the opacity argument is not used";
  EXPECT_EQ(shadowView->shadow().offset, (ui::Size{0, 3}));
  EXPECT_EQ(shadowView->shadow().radius, 5);
  EXPECT_EQ(shadowView->shadow().color, ui::Color::black());

  container->layoutIfNeeded();
  EXPECT_EQ(shadowView->frame(), card->frame());
  card->setFrame({40, 60, 120, 70});
  container->setNeedsLayout();
  container->layoutIfNeeded();
  EXPECT_EQ(shadowView->frame(), card->frame()) << "pinned to the card's edges";

  mx_setCornerAndShadow(*card, ui::Color::black());
  EXPECT_EQ(container->subviews().size(), 4u) << "each call adds a shadow view";
}

TEST(CornerAndShadow, ChangesNothingWithoutSuperviewBackgroundOrColour) {
  auto alone = std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10});
  alone->setBackgroundColor(ui::Color::whiteColor());
  mx_setCornerAndShadow(*alone, ui::Color::black());
  EXPECT_FALSE(alone->superview());

  auto container = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 100});
  auto clear = std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10});
  container->addSubview(clear);
  mx_setCornerAndShadow(*clear, ui::Color::black());
  clear->setBackgroundColor(ui::Color::whiteColor());
  mx_setCornerAndShadow(*clear, std::nullopt);
  EXPECT_EQ(container->subviews().size(), 1u);
}

}  // namespace
