#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"

#include "UIKit/Drawing/Image.h"
#include "support/ManualClock.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

namespace {

TEST(OVTitleValueView, LaysOutCaptionAndFigure) {
  struct Case {
    const char* name;
    int64_t direction;
    std::optional<double> share;  // set after the build
    ui::Rect caption, figure;
  };
  const Case cases[] = {
      {"horizontal, own configuration", 0, std::nullopt, {{4, 0}, {135, 0}}, {{139, 0}, {161, 0}}},
      {"horizontal, share 0.6", 0, 0.6, {{4, 0}, {180, 0}}, {{184, 0}, {116, 0}}},
      {"vertical", 1, std::nullopt, {{0, 0}, {300, 20}}, {{0, 20}, {300, 20}}},
      {"vertical, share changes nothing", 1, 0.6, {{0, 0}, {300, 20}}, {{0, 20}, {300, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto view = OVTitleValueView::initWithFrame({{0, 0}, {300, 40}}, c.direction);
    view->setTitle("Margin", "1,000.00");
    if (c.share) view->setTitleLabelWidthPercent(*c.share);
    view->layoutIfNeeded();
    const ui::Rect caption = view->titleLabel()->frame(), figure = view->valueLabel()->frame();
    EXPECT_DOUBLE_EQ(caption.minX(), c.caption.minX());
    EXPECT_DOUBLE_EQ(caption.width(), c.caption.width());
    EXPECT_DOUBLE_EQ(figure.minX(), c.figure.minX());
    EXPECT_DOUBLE_EQ(figure.width(), c.figure.width());
    if (c.direction == 1) {
      EXPECT_EQ(caption, c.caption);
      EXPECT_EQ(figure, c.figure);
      EXPECT_EQ(view->valueLabel()->textAlignment(), ui::TextAlignment::Center);
    } else {
      EXPECT_DOUBLE_EQ(caption.midY(), 20);
      EXPECT_EQ(view->valueLabel()->textAlignment(), ui::TextAlignment::Right);
    }
  }
}

TEST(OVTitleValueNewView, VerticalGapStartsAtFiveAndFollowsSetSpacing) {
  auto view = OVTitleValueView::initWithFrame<OVTitleValueNewView>({{0, 0}, {200, 60}}, 1);
  view->setTitle("Equity", "12.00");
  view->layoutIfNeeded();
  EXPECT_DOUBLE_EQ(view->valueLabel()->frame().minY() - view->titleLabel()->frame().maxY(), 5);
  view->setSpacing(2);
  view->layoutIfNeeded();
  EXPECT_DOUBLE_EQ(view->valueLabel()->frame().minY() - view->titleLabel()->frame().maxY(), 2);

  auto flat = OVTitleValueView::initWithFrame<OVTitleValueNewView>({{0, 0}, {200, 30}}, 0);
  flat->setTitle("Equity", "12.00");
  flat->layoutIfNeeded();
  EXPECT_DOUBLE_EQ(flat->valueLabel()->frame().minX(), flat->titleLabel()->frame().maxX())
      << "the horizontal gap is the one in force when the views were built";
}

class OVTitleValueImageViewTest : public testsupport::ManualClockTest {};

TEST_F(OVTitleValueImageViewTest, CaptionImageSitsAfterTheCaptionAndIsTappable) {
  for (int64_t direction : {1, 0}) {
    SCOPED_TRACE(direction);
    int taps = 0;
    auto view = OVTitleValueView::initWithFrame<OVTitleValueImageView>({{0, 0}, {300, 60}}, direction);
    view->setTitle("Margin level", "250%");
    view->setTitleImage(ui::Image::filled({10, 10}, ui::Color::black()), {10, 10}, 5, [&] { ++taps; });
    view->layoutIfNeeded();
    const ui::Rect caption = view->titleLabel()->frame(), image = view->titleImageView->frame();
    EXPECT_DOUBLE_EQ(image.minX(), caption.maxX() + 5);
    EXPECT_DOUBLE_EQ(image.midY(), caption.midY());
    EXPECT_EQ(image.size, (ui::Size{10, 10}));
    testsupport::TouchDriver finger(view, clock());
    finger.tap(*view->titleImageView);
    EXPECT_EQ(taps, 1);
    finger.tap(*view->valueImageView);
    EXPECT_EQ(taps, 1) << "the figure's image has no block";
  }
}

TEST(OVTitleValueImageView, FigureEndsBeforeItsImage) {
  auto view = OVTitleValueView::initWithFrame<OVTitleValueImageView>({{0, 0}, {300, 30}}, 0);
  view->setTitle("Profit", "+12.00");
  view->setValueImage(nullptr, {12, 12}, 4, nullptr);
  view->layoutIfNeeded();
  EXPECT_DOUBLE_EQ(view->valueLabel()->frame().maxX(), 300 - 12 - 4);
  EXPECT_DOUBLE_EQ(view->valueImageView->frame().maxX(), 300);
}

}  // namespace
