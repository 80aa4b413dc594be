#include "COMMON/TOAST/OVApplicationCommonToastView.h"

#include "support/ControllerTesting.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

namespace {

class ToastTest : public testsupport::ControllerTest {
 protected:
  ToastTest() { show(make("root")); }
  bool onWindow(const ui::View& v) const { return v.superview().get() == window.get(); }
};

TEST_F(ToastTest, DropsInStaysTwoSecondsAndLeaves) {
  int taps = 0;
  auto toast = OVApplicationCommonToastView::viewWithTitle("Position opened", "EURUSD\nBuy 0.01 lots", [&] { ++taps; });
  const double height = toast->frame().height();
  EXPECT_EQ(toast->frame(), (ui::Rect{{0, -height}, {375, height}})) << "waits above the top edge";
  const double t0 = now();
  toast->show();
  ASSERT_TRUE(onWindow(*toast));
  advance(0.25);
  EXPECT_NE(toast->presentationCenter().y, toast->center().y) << "still on its way in";
  advance(0.25);
  EXPECT_DOUBLE_EQ(toast->frame().minY(), 24 + (44 - 20)) << "24 points plus the notch's extra inset";

  testsupport::TouchDriver finger(window->touchDispatcher(), clock());
  advance(1);
  finger.tap(*toast->titleLabel);
  finger.tap(*toast->container);
  EXPECT_EQ(taps, 2);
  advance(t0 + 2.5 - now() - 0.01);
  EXPECT_DOUBLE_EQ(toast->frame().minY(), 48) << "taps do not shorten the stay";
  advance(0.02);
  EXPECT_DOUBLE_EQ(toast->frame().minY(), -height) << "leaving";
  EXPECT_TRUE(onWindow(*toast));
  advance(0.25);
  EXPECT_FALSE(onWindow(*toast));
}

TEST_F(ToastTest, RestsTwentyFourPointsDownWithoutANotch) {
  ui::ScopedMainScreen screen({{375, 667}, 2, {20, 0, 0, 0}});
  window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
  auto toast = OVApplicationCommonToastView::viewWithTitle("T", "S", nullptr);
  toast->show();
  advance(0.5);
  EXPECT_DOUBLE_EQ(toast->frame().minY(), 24);
}

TEST_F(ToastTest, CardKeepsItsMarginsWithAnEmptySubtitle) {
  auto toast = OVApplicationCommonToastView::viewWithTitle("Position opened", "", nullptr);
  toast->layoutIfNeeded();
  const auto& card = toast->container;
  EXPECT_EQ(card->frame().minX(), 15);
  EXPECT_EQ(card->frame().width(), 375 - 30);
  EXPECT_DOUBLE_EQ(toast->frame().height(), card->frame().maxY() + 15);
  EXPECT_DOUBLE_EQ(toast->subtitleLabel->frame().minY(), toast->titleLabel->frame().maxY() + 3);
  EXPECT_DOUBLE_EQ(card->frame().height(), toast->subtitleLabel->frame().maxY() + 15);
  EXPECT_EQ(toast->titleLabel->frame().width(), 375 - 102);
  EXPECT_EQ(toast->imageView->frame().size, (ui::Size{22, 22}));
  EXPECT_EQ(toast->imageView->frame().minX(), 20);
  EXPECT_DOUBLE_EQ(toast->imageView->frame().midY(), card->bounds().height() / 2);
  EXPECT_EQ(card->shadow().radius, 5);
}

TEST_F(ToastTest, TwoToastsLeaveEachOnItsOwnTimer) {
  auto first = OVApplicationCommonToastView::viewWithTitle("One", "1", nullptr);
  auto second = OVApplicationCommonToastView::viewWithTitle("Two", "2", nullptr);
  first->show();
  advance(1);
  second->show();
  EXPECT_EQ(window->subviews().back(), second) << "the later one lies on top";
  advance(1.76);
  EXPECT_FALSE(onWindow(*first));
  EXPECT_TRUE(onWindow(*second));
  advance(1);
  EXPECT_FALSE(onWindow(*second));
}

}  // namespace
