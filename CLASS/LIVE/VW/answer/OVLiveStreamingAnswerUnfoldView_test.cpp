// The watch-reward panel as a viewer sees it: bar segments that fill exactly at their ends, tags
// that turn the main colour once a step is reached, the button by status, the quiz step's
// amount and action, a ladder of other than three steps, and a picture of the panel.
#include "LIVE/VW/answer/OVLiveStreamingAnswerUnfoldView.h"

#include "Foundation/Date.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Drawing/Render.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/CutLabels.h"
#include "support/ManualClock.h"
#include "support/RenderPath.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<OVLiveStreamingRewardProgressModel> ladder(std::int64_t watchedSeconds,
                                                          std::vector<std::pair<std::int64_t, std::string>> steps,
                                                          std::string questionReward = "7.5", std::string answered = "") {
  auto p = std::make_shared<OVLiveStreamingRewardProgressModel>();
  const char* cashbacks[] = {"1", "2", "3", "4"};
  size_t i = 0;
  for (auto& [minutes, status] : steps) {
    auto step = std::make_shared<OVLiveStreamingRewardProgressListModel>();
    step->time = minutes;
    step->status = status;
    step->rewardCashBack = cashbacks[i++ % 4];
    p->rewardList.push_back(step);
  }
  p->totalWatchTime = watchedSeconds * 1000;
  p->questionReward = std::move(questionReward);
  p->answerRewardCashback = std::move(answered);
  return p;
}

class RewardPanel : public testsupport::ManualClockTest {
 protected:
  RewardPanel() {
    OVSetLocalizedStringsStandIn(
        {{"Living_Answer", "Quiz"}, {"Coupons_Status_Receive", "Claim"}, {"Living_Answer_Title", "Live quiz"}});
    panel = OVLiveStreamingAnswerUnfoldView::init();
    window->addSubview(panel);
    panel->setFrame(ui::Rect{0, 200, 375, 80});
    window->layoutIfNeeded();
  }
  ~RewardPanel() override { OVSetLocalizedStringsStandIn({}); }
  static double wallNow() { return foundation::Date::now().secondsSince1970(); }
  const ui::Color& mainColor() { return OVApplicationThemeManager::sharedManager().mainColor; }

  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Rect(0, 0, 375, 812));
  std::shared_ptr<OVLiveStreamingAnswerUnfoldView> panel;
};

TEST_F(RewardPanel, PlaceholdersBeforeTheFirstUpdate) {
  EXPECT_EQ(panel->frame().height(), 80);
  EXPECT_EQ(panel->item1->amountLabel->text(), "+$5.00");
  EXPECT_EQ(panel->item2->amountLabel->text(), "+$15.00");
  EXPECT_EQ(panel->item3->amountLabel->text(), "+$?");
  EXPECT_EQ(panel->item1->button->currentTitle(), "5 " + OVLocalizedString("Minutes")) << "the unit in the app language";
  EXPECT_EQ(panel->item3->button->currentTitle(), "20 " + OVLocalizedString("Minutes"));
  EXPECT_TRUE(panel->item3->isAnswer);
}

TEST_F(RewardPanel, SegmentsFillExactlyAtTheirEndsAndTagsTurnOnceReached) {
  const std::vector<std::pair<std::int64_t, std::string>> steps = {{5, "UN_RECEIVE"}, {10, "UN_RECEIVE"}, {20, "UN_RECEIVE"}};
  panel->update(ladder(299, steps), 0);
  EXPECT_LT(panel->progress1->ratio(), 1);
  EXPECT_NE(panel->item1->amountLabel->backgroundColor(), mainColor()) << "one second short stays grey";
  panel->update(ladder(300, steps), 0);
  EXPECT_EQ(panel->progress1->ratio(), 1);
  EXPECT_EQ(panel->item1->amountLabel->backgroundColor(), mainColor());
  EXPECT_EQ(panel->progress2->ratio(), 0);
  panel->update(ladder(450, steps), 0);
  EXPECT_DOUBLE_EQ(panel->progress2->ratio(), 0.5);
  panel->update(ladder(1200, steps), 0);
  EXPECT_EQ(panel->progress3->ratio(), 1);
  EXPECT_EQ(panel->progress4->ratio(), 0) << "the last segment is empty at the last step";
  panel->update(ladder(1201, steps), 0);
  EXPECT_EQ(panel->progress4->ratio(), 1) << "and full one second later";
  window->layoutIfNeeded();
  EXPECT_DOUBLE_EQ(panel->progress1->progressView->frame().width(), panel->progress1->frame().width());
}

TEST_F(RewardPanel, TheButtonFollowsTheStatus) {
  panel->update(ladder(700, {{5, "RECEIVED"}, {10, "CAN_RECEIVE"}, {20, "UN_RECEIVE"}}), 0);
  EXPECT_FALSE(panel->item1->button->isEnabled());
  EXPECT_NE(panel->item1->button->currentImage(), nullptr) << "the check mark";
  EXPECT_TRUE(panel->item2->button->isSelected());
  EXPECT_EQ(panel->item2->button->currentTitle(), "Claim") << "the action instead of the minutes";
  EXPECT_FALSE(panel->item3->button->isSelected());
  EXPECT_EQ(panel->item3->button->currentTitle(), "20 " + OVLocalizedString("Minutes"));
  // An unknown status leaves the button as it was.
  panel->update(ladder(700, {{5, "RECEIVED"}, {10, "SOMETHING_NEW"}, {20, "UN_RECEIVE"}}), 0);
  EXPECT_TRUE(panel->item2->button->isSelected());
}

TEST_F(RewardPanel, TheQuizStep) {
  const double ahead = (wallNow() + 3600) * 1000;
  panel->update(ladder(1300, {{5, "RECEIVED"}, {10, "RECEIVED"}, {20, "CAN_RECEIVE"}}), ahead);
  EXPECT_EQ(panel->item3->amountLabel->text(), "+$7.50") << "the quiz reward";
  EXPECT_FALSE(panel->bubbleLabel->isHidden());
  panel->layoutIfNeeded();
  EXPECT_EQ(panel->item3->amount, "7.5");
  EXPECT_TRUE(panel->item3->button->isSelected());
  const auto action = panel->item3->button->currentTitle().value_or("");
  EXPECT_TRUE(action.ends_with(" Quiz \uFFFC")) << "the links' chevron, no typed arrows: " << action;
  EXPECT_EQ(panel->item3->button->accessibilityLabel(), action.substr(0, action.size() - 4)) << "named without the chevron";
  EXPECT_NE(action.find(':'), std::string::npos) << "the opening time first: " << action;
  EXPECT_TRUE(OVLiveStreamingAnswerItemView::canAnswer(wallNow() * 1000));
  EXPECT_FALSE(OVLiveStreamingAnswerItemView::canAnswer(ahead));

  panel->update(ladder(1300, {{5, "RECEIVED"}, {10, "RECEIVED"}, {20, "RECEIVED"}}, "7.5", "5"), ahead);
  EXPECT_EQ(panel->item3->amountLabel->text(), "+$5.00") << "once answered, the earned cashback";

  panel->update(ladder(1300, {{5, "RECEIVED"}, {10, "RECEIVED"}, {20, "CAN_RECEIVE"}}, ""), ahead);
  EXPECT_EQ(panel->item3->amountLabel->text(), "+$3.00") << "without a quiz reward, the step's own";
  EXPECT_TRUE(panel->bubbleLabel->isHidden());
  EXPECT_TRUE(panel->bubbleImageView->isHidden());
  EXPECT_EQ(panel->item3->button->currentTitle(), "Claim") << "claimed like a watch step";

  panel->update(ladder(1300, {{5, "RECEIVED"}, {10, "RECEIVED"}, {20, "CAN_RECEIVE"}}), wallNow() * 1000 - 1);
  EXPECT_EQ(panel->item3->button->currentTitle(), "Quiz \uFFFC") << "at or after the answer time, no time";
}

TEST_F(RewardPanel, AnyOtherLadderLengthHidesThePanel) {
  panel->update(ladder(10, {{5, "UN_RECEIVE"}, {10, "UN_RECEIVE"}}), 0);
  EXPECT_TRUE(panel->isHidden());
  panel->setHidden(false);
  panel->update(ladder(10, {{5, "UN_RECEIVE"}, {10, "UN_RECEIVE"}, {15, "UN_RECEIVE"}, {20, "UN_RECEIVE"}}), 0);
  EXPECT_TRUE(panel->isHidden());
}

// The amounts keep their cents on every screen width: the steps widen where the ladder has
// room, and only on the narrowest screen does the widest amount shrink a little.
TEST_F(RewardPanel, AmountsShowWholeFromTheNarrowestToTheWidestScreen) {
  const auto check = [&](const std::string& what) {
    for (const double width : {320.0, 375.0, 430.0}) {
      const std::string where = what + ", " + std::to_string(int(width)) + " points wide";
      panel->setFrame(ui::Rect{0, 200, width, 80});
      window->layoutIfNeeded();
      for (const auto& item : {panel->item1, panel->item2, panel->item3}) {
        const auto& amount = *item->amountLabel;
        EXPECT_TRUE(testsupport::showsWholeText(amount)) << amount.text() << ", " << where;
        if (width > 320) {
          EXPECT_EQ(amount.actualScaleFactor(), 1) << amount.text() << ", " << where;
        }
      }
      // Nothing lies over its neighbour: each segment keeps some length between its steps.
      const std::vector<ui::ViewPtr> order{panel->progress1, panel->item1, panel->progress2, panel->item2,
                                           panel->progress3, panel->item3, panel->progress4};
      for (size_t i = 1; i < order.size(); ++i)
        EXPECT_LE(order[i - 1]->frame().maxX(), order[i]->frame().minX()) << "part " << i << ", " << where;
      EXPECT_GT(panel->progress2->frame().width(), 0) << where;
      EXPECT_GT(panel->progress3->frame().width(), 0) << where;
    }
  };
  check("placeholders");
  panel->update(ladder(700, {{5, "RECEIVED"}, {10, "CAN_RECEIVE"}, {20, "UN_RECEIVE"}}, "10"), (wallNow() + 600) * 1000);
  check("a quiz of $10");
  EXPECT_EQ(panel->item3->amountLabel->text(), "+$10.00");
}

TEST_F(RewardPanel, RendersAsAViewerSeesIt) {
  OVSetLocalizedStringsStandIn({});
  window->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor_new);
  panel->update(ladder(700, {{5, "RECEIVED"}, {10, "CAN_RECEIVE"}, {20, "UN_RECEIVE"}}), (wallNow() + 600) * 1000);
  auto second = OVLiveStreamingAnswerUnfoldView::init();
  window->addSubview(second);
  second->setFrame(ui::Rect{0, 300, 375, 80});
  second->update(ladder(1300, {{5, "RECEIVED"}, {10, "RECEIVED"}, {20, "CAN_RECEIVE"}}), (wallNow() + 600) * 1000);
  auto badge = OVLiveStreamingAnswerFoldView::init();
  badge->setFrame(ui::Rect{295, 420, 65, 46});
  window->addSubview(badge);
  window->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*window, renderPath("live-reward-panel.png").string(), 2));
}

}  // namespace
