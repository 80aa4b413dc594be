// The quiz beside the room's player floating over the window: its list ends above the player in
// every mode, so no question or choice lies under it; without a floating player the list keeps
// the whole screen.
#include "LIVE/VC/OVLiveStreamingAnswerViewController.h"

#include "LIVE/VC/OVLiveStreamingViewController.h"
#include "Media/VideoPlayerView.h"
#include "UIKit/Lists/TableView.h"
#include "support/OfflineControllerTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class QuizBesideTheFloatingPlayer : public testsupport::OfflineControllerTest {
 protected:
  ~QuizBesideTheFloatingPlayer() override {
    if (player) player->removeFromSuperview();
  }
  // Where the room puts its player while the quiz shows.
  void floatPlayer() {
    const ui::Size s = ui::Screen::mainScreen().size();
    const double shortSide = std::min(s.width, s.height), longSide = std::max(s.width, s.height);
    using Room = OVLiveStreamingViewController;
    player = media::VideoPlayerView::create({{shortSide - 12 - Room::kFloatingWidth, longSide - 106 - Room::kFloatingHeight},
                                             {Room::kFloatingWidth, Room::kFloatingHeight}});
    player->setStyle(media::VideoPlayerView::Style::Small);
    window->addSubview(player);
  }
  std::shared_ptr<OVLiveStreamingAnswerViewController> open(std::uint64_t mode) {
    auto quiz = std::make_shared<OVLiveStreamingAnswerViewController>();
    quiz->recordId = "7";
    quiz->answerType = mode;
    return push(quiz);
  }

  std::shared_ptr<media::VideoPlayerView> player;
};

TEST_F(QuizBesideTheFloatingPlayer, TheListEndsAboveThePlayerInEveryMode) {
  floatPlayer();
  const ui::Rect shown = player->frame();
  for (const std::uint64_t mode : {0u, 1u, 2u}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    auto quiz = open(mode);
    const ui::Rect list = inWindow(*quiz->tableView());
    EXPECT_LE(list.maxY(), shown.minY()) << "the list runs under the player";
    EXPECT_GT(list.height(), 0);
    if (quiz->submitButton) {
      EXPECT_FALSE(inWindow(*quiz->submitButton).intersects(shown)) << "the player covers the bottom button";
    }
    navigation->popViewController(false);
    settle();
  }
}

TEST_F(QuizBesideTheFloatingPlayer, WithoutAFloatingPlayerTheListKeepsTheScreen) {
  auto quiz = open(0);
  EXPECT_DOUBLE_EQ(inWindow(*quiz->tableView()).maxY(), inWindow(*quiz->view()).maxY());
}

}  // namespace
