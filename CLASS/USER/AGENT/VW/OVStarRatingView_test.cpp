#include "USER/AGENT/VW/OVStarRatingView.h"

#include "support/ControllerTesting.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Keeps what the stars report.
struct Reports : StarRatingViewDelegate {
  std::vector<float> scores;
  void starRatingView(OVStarRatingView&, float score) override { scores.push_back(score); }
};

class StarRating : public testsupport::ControllerTest {
 protected:
  // Five 16-point stars in 144 points: gap 16, left edges 0, 32, 64, 96, 128.
  StarRating() {
    stars = OVStarRatingView::initWithFrame({0, 0, 144, 16});
    stars->setDelegate(reports);
    host = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 100});
    host->addSubview(stars);
    finger = std::make_unique<testsupport::TouchDriver>(host, clock());
  }
  void lift(double x) {
    finger->tap(ui::Point{x, 8});
    advance(1);
    settle();
  }
  std::shared_ptr<OVStarRatingView> stars;
  std::shared_ptr<Reports> reports = std::make_shared<Reports>();
  std::shared_ptr<ui::View> host;
  std::unique_ptr<testsupport::TouchDriver> finger;
};

TEST_F(StarRating, ALiftSnapsToHalfAndWholeStarsAndAGapGivesTheStarsLeftOfIt) {
  EXPECT_EQ(stars->filledWidth(), 0) << "a new control shows no filled star";
  EXPECT_TRUE(reports->scores.empty()) << "and reports nothing";
  struct Case {
    double x;
    float score;
    double width;
  } cases[] = {{40, 0.3f, 40}, {41, 0.4f, 48}, {20, 0.2f, 32}, {0, 0, 0}, {0.5, 0.1f, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    lift(c.x);
    ASSERT_FALSE(reports->scores.empty());
    EXPECT_NEAR(reports->scores.back(), c.score, 1e-6);
    EXPECT_NEAR(stars->filledWidth(), c.width, 1e-9);
  }
  // A finger that went down on the row and lifts right of it fills every star.
  finger->down({100, 8});
  finger->move({200, 8});
  finger->up({200, 8});
  advance(1);
  settle();
  EXPECT_NEAR(reports->scores.back(), 1.0f, 1e-6);
  EXPECT_NEAR(stars->filledWidth(), 144, 1e-9);
}

TEST_F(StarRating, AMoveOutsideIsIgnoredAndAScoreSetByCodeSnapsLikeATouch) {
  lift(72);
  const auto before = reports->scores.size();
  finger->down({72, 8});
  finger->move({72, 40});
  finger->cancel();
  settle();
  EXPECT_EQ(reports->scores.size(), before) << "a move below the row does nothing";
  struct Case {
    float set, reported;
    double width;
  } cases[] = {{0.8f, 0.8f, 128}, {0.9f, 0.9f, 136}, {0.3f, 0.4f, 48}, {1.2f, 1.0f, 144}, {-1, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    stars->setScore(c.set, false);
    EXPECT_NEAR(reports->scores.back(), c.reported, 1e-6);
    EXPECT_NEAR(stars->filledWidth(), c.width, 1e-9);
  }
}

TEST_F(StarRating, StarsTouchBothEdgesAndKeepTheirSizeOnANarrowRow) {
  auto narrow = OVStarRatingView::initWithFrame({0, 0, 122.88, 16});
  const auto& row = narrow->starBackgroundView->subviews();
  ASSERT_EQ(row.size(), 5u);
  EXPECT_NEAR(row[1]->frame().minX() - row[0]->frame().maxX(), 10.72, 1e-9);
  EXPECT_EQ(row[4]->frame().size, (ui::Size{16, 16}));
  EXPECT_NEAR(row[4]->frame().maxX(), 122.88, 1e-9);
  auto calendar = OVStarRatingView::initWithFrame({0, 0, 48, 12}, 3, 12, "icon_star_empty_calendar", "icon_star_fill_calendar");
  for (const auto& [score, width] : {std::pair{1.0f / 3, 18.0}, {2.0f / 3, 36.0}, {1.0f, 48.0}}) {
    calendar->setScore(score, false);
    EXPECT_NEAR(calendar->filledWidth(), width, 1e-6) << score;
  }
}

}  // namespace

// The rating card ---------------------------------------------------------------------------------

#include "USER/AGENT/VW/OVCustomerManagerRatingView.h"

#include "UIKit/Application/Screen.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/RenderPath.h"

namespace {

class RatingCard : public testsupport::ControllerTest {
 protected:
  RatingCard() { OVSetLocalizedStringsStandIn({{"User_Agent_Speed", "Response speed"}, {"User_Agent_Attitude", "Attitude"}}); }
  ~RatingCard() override { OVSetLocalizedStringsStandIn({}); }
  // A lift on the middle of star `index` (from 0) of `row`.
  static void liftOnStar(testsupport::TouchDriver& finger, const ui::View& host, const OVStarRatingView& row, int index) {
    const double gap = (row.frame().width() - 5 * 16) / 4;
    const ui::Point p = row.convertPointTo({index * (16 + gap) + 8, 8}, &host);
    finger.tap(p);
  }
};

TEST_F(RatingCard, ATouchSetsOnlyItsOwnRowsTextAndWithTouchOffNothingChanges) {
  ui::ScopedMainScreen screen({{414, 896}, 3, {44, 0, 34, 0}});
  auto card = OVCustomerManagerRatingView::create();
  auto host = std::make_shared<ui::View>(ui::Rect{0, 0, 414, 200});
  card->setFrame({{10, 50}, card->frame().size});
  host->addSubview(card);
  testsupport::TouchDriver finger(host, clock());
  EXPECT_EQ(card->speedRateView->frame().width(), 144) << "wider than 375 points";
  EXPECT_EQ(card->speedScoreLabel->text(), "5.0");
  EXPECT_EQ(card->attitudeScoreLabel->text(), "5.0") << "setting up writes no text";
  EXPECT_EQ(card->speedRateView->frame().minX(), card->attitudeRateView->frame().minX());

  liftOnStar(finger, *host, *card->attitudeRateView, 3);
  advance(1);
  settle();
  EXPECT_EQ(card->attitudeScoreLabel->text(), "3.5");
  EXPECT_EQ(card->speedScoreLabel->text(), "5.0");
  host->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*host, renderPath("manager-rating-card.png").string(), 2));

  card->setCanTouch(false);
  liftOnStar(finger, *host, *card->speedRateView, 0);
  card->attitudeRateView->setScore(0.2f, false);
  advance(1);
  settle();
  EXPECT_EQ(card->speedScoreLabel->text(), "5.0");
  EXPECT_EQ(card->attitudeScoreLabel->text(), "3.5");
  EXPECT_EQ(card->speedRateView->filledWidth(), 144) << "the row ignored the finger";
}

TEST_F(RatingCard, OnANarrowScreenTheRowsShrinkInProportion) {
  ui::ScopedMainScreen screen({{320, 568}, 2, {20, 0, 0, 0}});
  auto card = OVCustomerManagerRatingView::create();
  EXPECT_NEAR(card->speedRateView->frame().width(), 122.88, 1e-9);
}

}  // namespace
