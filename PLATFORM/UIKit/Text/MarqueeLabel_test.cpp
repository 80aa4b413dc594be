#include "UIKit/Text/MarqueeLabel.h"

#include "UIKit/Application/Window.h"
#include "UIKit/Text/Font.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ui {
namespace {

class MarqueeLabelTest : public testsupport::ManualClockTest {
 protected:
  MarqueeLabelTest() {
    marquee->setFont(Font::systemFont(10));
    window->addSubview(marquee);
  }
  void layout() { window->layoutIfNeeded(); }
  std::shared_ptr<Window> window = std::make_shared<Window>(Rect(0, 0, 375, 812));
  std::shared_ptr<MarqueeLabel> marquee = MarqueeLabel::create(Rect(15, 0, 120, 30));
};

TEST_F(MarqueeLabelTest, LongTextRunsLeftOnePointPerStepAndStartsAgain) {
  marquee->setText("Notifications are off: turn them on to hear of your price alerts in time");
  layout();
  double width = marquee->textWidth();
  ASSERT_GT(width, 120);
  EXPECT_TRUE(marquee->isScrolling());
  EXPECT_EQ(marquee->scrollOffset(), 0);

  advance(MarqueeLabel::kStepInterval * 10 + 1e-6);
  EXPECT_EQ(marquee->scrollOffset(), 10);
  EXPECT_EQ(marquee->subviews().front()->frame().minX(), -10);

  // Once the text has wholly left the view it comes back at the left edge.
  double stepsToLeave = std::ceil(width);
  advance(MarqueeLabel::kStepInterval * (stepsToLeave - 10));
  EXPECT_LT(marquee->scrollOffset(), 2);
  advance(MarqueeLabel::kStepInterval * 5);
  EXPECT_GT(marquee->scrollOffset(), 3);
}

TEST_F(MarqueeLabelTest, TextThatFitsStandsStill) {
  marquee->setText("Short");
  layout();
  EXPECT_FALSE(marquee->isScrolling());
  advance(1);
  EXPECT_EQ(marquee->scrollOffset(), 0);
}

TEST_F(MarqueeLabelTest, PausingKeepsThePlaceAndANewTextStartsAgain) {
  marquee->setText("A rather long line of running text that never fits the narrow tip");
  layout();
  advance(MarqueeLabel::kStepInterval * 20 + 1e-6);
  marquee->setPaused(true);
  double at = marquee->scrollOffset();
  advance(1);
  EXPECT_EQ(marquee->scrollOffset(), at);
  marquee->setPaused(false);
  advance(MarqueeLabel::kStepInterval + 1e-6);
  EXPECT_EQ(marquee->scrollOffset(), at + 1);

  marquee->setText("Another long line that is again far too wide for the tip to show at once");
  EXPECT_EQ(marquee->scrollOffset(), 0);
}

TEST_F(MarqueeLabelTest, RunsOnlyInAWindow) {
  marquee->setText("A rather long line of running text that never fits the narrow tip");
  layout();
  marquee->removeFromSuperview();
  EXPECT_FALSE(marquee->isScrolling());
  EXPECT_EQ(marquee->scrollOffset(), 0);
}

}  // namespace
}  // namespace ui
