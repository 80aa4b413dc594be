#include "COMPONENT/BUTTON/TransitionButton.h"

#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace {

class TransitionButtonTest : public testsupport::ManualClockTest {
 protected:
  std::shared_ptr<TransitionButton> button = std::make_shared<TransitionButton>(ui::Rect{{20, 100}, {300, 44}});
};

TEST_F(TransitionButtonTest, BusyShrinksToACircleAndIgnoresTaps) {
  int taps = 0;
  button->addTarget([&](ui::Control&, ui::ControlEvent) { ++taps; }, ui::ControlEventTouchUpInside);
  button->setTitle("Submit");
  button->startBtnAnimation();
  EXPECT_FALSE(button->isUserInteractionEnabled()) << "a second tap while busy does nothing";
  EXPECT_EQ(button->titleLabel()->font().pointSize, 0) << "the title is hidden";
  advance(0.1);
  EXPECT_DOUBLE_EQ(button->presentationBounds().width(), 44);
  EXPECT_FALSE(button->spinerLayer()->isHidden());
  EXPECT_TRUE(ui::hasAnimation(*button->spinerLayer(), "transform.rotation.z"));
}

TEST_F(TransitionButtonTest, EndingsRunTheCompletionWhenTheirAnimationStops) {
  struct Case {
    bool success;
    double completesAt;
    bool tapsBackAtOnce;
  };
  for (const Case& c : {Case{true, 0.25, false}, Case{false, 0.5, true}}) {
    SCOPED_TRACE(c.success ? "success" : "failure");
    int done = 0;
    button->startBtnAnimation();
    advance(0.2);
    if (c.success) {
      button->stopSuccessActionAnimationWithCompletion([&] { ++done; });
    } else {
      button->stopFailedActionAnimationWithCompletion([&] { ++done; });
    }
    EXPECT_EQ(button->isUserInteractionEnabled(), c.tapsBackAtOnce);
    EXPECT_TRUE(button->spinerLayer()->isHidden());
    advance(c.completesAt - 0.01);
    EXPECT_EQ(done, 0);
    advance(0.02);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(button->isUserInteractionEnabled());
    EXPECT_FALSE(button->hasAnimations()) << "back in its normal shape at once";
    EXPECT_DOUBLE_EQ(button->presentationBounds().width(), 300);
  }
  button->startBtnAnimation();
  button->stopSuccessActionAnimationWithCompletion(nullptr);
  advance(0.3);
  EXPECT_TRUE(button->isUserInteractionEnabled()) << "no completion still ends the animation";
}

TEST_F(TransitionButtonTest, TheSuccessSwellHoldsBackUntilItsLastMoment) {
  button->startBtnAnimation();
  advance(0.2);
  button->stopSuccessActionAnimationWithCompletion(nullptr);
  advance(0.125);
  EXPECT_LT(button->presentationTransform().a, 1.005) << "halfway, the late curve has hardly moved";
  advance(0.12);
  EXPECT_GT(button->presentationTransform().a, 1.02) << "it swells at the very end";
}

TEST_F(TransitionButtonTest, KeepsItsFirstRingAndStaysACapsule) {
  const auto ring = button->spinerLayer();
  EXPECT_EQ(ring->frame().size, (ui::Size{44, 44}));
  button->setFrame({{0, 0}, {200, 60}});
  button->layoutIfNeeded();
  EXPECT_EQ(button->spinerLayer(), ring);
  EXPECT_EQ(ring->frame().size, (ui::Size{44, 44}));
  EXPECT_EQ(button->cornerRadius(), 30);
  button->setSpinerLayerStorkColor(ui::Color::black());
  EXPECT_EQ(ring->ring()->strokeColor(), ui::Color::black());
}

TEST_F(TransitionButtonTest, AnEndingLetsGoOfItsCompletionOnceItRan) {
  // A screen that owns the button and whose completion captures it, as the forms do.
  struct Screen {
    std::shared_ptr<TransitionButton> button = std::make_shared<TransitionButton>(ui::Rect{{20, 100}, {300, 44}});
  };
  for (bool success : {true, false}) {
    SCOPED_TRACE(success ? "success" : "failure");
    auto screen = std::make_shared<Screen>();
    std::weak_ptr<Screen> weak = screen;
    int done = 0;
    screen->button->startBtnAnimation();
    advance(0.2);
    std::function<void()> completion = [screen, &done] { ++done; };
    if (success) {
      screen->button->stopSuccessActionAnimationWithCompletion(completion);
    } else {
      screen->button->stopFailedActionAnimationWithCompletion(completion);
    }
    completion = {};
    advance(0.6);
    ASSERT_EQ(done, 1);
    screen.reset();
    EXPECT_TRUE(weak.expired()) << "the screen is freed once it is left";
  }
}

}  // namespace
