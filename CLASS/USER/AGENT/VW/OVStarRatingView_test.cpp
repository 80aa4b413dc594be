// The star rating stand-in: a score reveals that share of the filled stars from the left.
#include "USER/AGENT/VW/OVStarRatingView.h"

#include <gtest/gtest.h>

namespace {

TEST(OVStarRatingView, AScoreRevealsThatShareOfTheFilledStars) {
  auto stars = OVStarRatingView::initWithFrame({0, 0, 48, 12}, 3, 12, "icon_star_empty_calendar", "icon_star_fill_calendar");
  for (const auto& [score, width] : {std::pair{0.0, 0.0}, {1.0 / 3, 16.0}, {2.0 / 3, 32.0}, {1.0, 48.0}, {1.5, 48.0}}) {
    stars->setScore(score, false);
    EXPECT_NEAR(stars->filledWidth(), width, 1e-9) << score;
  }
  EXPECT_FALSE(stars->isUserInteractionEnabled());
  ASSERT_EQ(stars->subviews().size(), 2u);
  EXPECT_EQ(stars->subviews()[0]->subviews().size(), 3u);
  EXPECT_EQ(stars->subviews()[0]->subviews()[2]->frame(), (ui::Rect{36, 0, 12, 12})) << "the last star ends at the edge";
}

}  // namespace
