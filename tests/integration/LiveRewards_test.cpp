// The watch-reward panel in the live room against the simulated back end: the live record shows
// it, a claim reloads the progress (the step then reads claimed), a refusal shows the server's
// message, folding survives updates, and a tap with another screen above the room does nothing.
#include "LiveRoomFixture.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "LIVE/API/OVLiveStreamingNetService.h"
#include "LIVE/VC/OVLiveStreamingChatViewController.h"
#include "LIVE/VC/OVLiveStreamingViewController.h"
#include "LIVE/VW/answer/OVLiveStreamingAnswerUnfoldView.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <gtest/gtest.h>

namespace {

using resttest::LiveRoomTest;
constexpr const char* kClaim = "/live/receiveWatchReward";

class LiveRewards : public LiveRoomTest {
 protected:
  static std::string statusOf(const OVLiveStreamingViewController& room, size_t step) {
    return room.progressModel()->rewardList[step]->status;
  }
};

TEST_F(LiveRewards, AClaimReloadsTheProgressAndTheStepReadsClaimed) {
  watch(700);
  auto room = openRoom();
  ASSERT_TRUE(room);
  ASSERT_FALSE(room->chat()->unfoldView()->isHidden()) << "a live record shows the panel";
  EXPECT_TRUE(room->chat()->foldView()->isHidden());
  EXPECT_EQ(statusOf(*room, 0), "CAN_RECEIVE");
  EXPECT_TRUE(room->chat()->unfoldView()->item1->button->isSelected());
  shot("live-room-reward-panel");

  const auto before = room->progressModel();
  room->chat()->unfoldView()->item1->button->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return room->progressModel() != before; })) << "the progress reloads";
  EXPECT_EQ(lastRequest(kClaim).at("params").at("time"), "5");
  EXPECT_EQ(lastRequest(kClaim).at("params").at("recordId"), "7");
  EXPECT_EQ(statusOf(*room, 0), "RECEIVED");
  EXPECT_FALSE(room->chat()->unfoldView()->item1->button->isEnabled());
  auto hud = ui::ProgressHUD::forView(*room->view());
  EXPECT_TRUE(!hud || hud->isHidden()) << "the loading HUD goes once the reload has answered";
}

TEST_F(LiveRewards, ARefusalShowsTheServersMessageAndChangesNothing) {
  watch(700);
  auto room = openRoom();
  ASSERT_TRUE(room);
  control().fault({{"path", kClaim}, {"code", 400}, {"msg", "Keep watching to unlock this reward"}});
  room->chat()->unfoldView()->item2->button->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return messageHudText(*room->view()).has_value(); }));
  EXPECT_EQ(messageHudText(*room->view()), "Keep watching to unlock this reward");
  EXPECT_EQ(statusOf(*room, 1), "CAN_RECEIVE");
}

TEST_F(LiveRewards, TheBackEndGrantsOnlyReachedStepsOnce) {
  watch(400);
  auto claim = [&](const char* minutes) {
    return answer([&](OVCompletionClosure done) { OVLiveStreamingNetService::receiveWatchRewardWithRecordId("7", minutes, done); })
        .responseCode;
  };
  EXPECT_EQ(claim("10"), 400) << "6 minutes watched do not reach the 10-minute step";
  EXPECT_EQ(claim("20"), 400) << "the quiz step is no watch step";
  EXPECT_EQ(claim("5"), 200);
  EXPECT_EQ(claim("5"), 400) << "once";
}

TEST_F(LiveRewards, FoldingSurvivesUpdatesAndATapUnderAnotherScreenDoesNothing) {
  watch(700);
  auto room = openRoom();
  ASSERT_TRUE(room);
  // The chat's first line starts below whichever panel shows, never under it.
  const auto chatClearOf = [&](const ui::View& panel) {
    const auto& list = *room->chat()->collection;
    const double firstLine = list.ui::View::frame().minY() + list.contentInset().top;
    return firstLine >= panel.frame().maxY();
  };
  EXPECT_TRUE(chatClearOf(*room->chat()->unfoldView()));
  room->chat()->unfoldView()->arrowImageView->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(room->chat()->unfoldView()->isHidden());
  EXPECT_FALSE(room->chat()->foldView()->isHidden());
  EXPECT_TRUE(chatClearOf(*room->chat()->foldView()));
  room->p_requestRewardProgressWithBlock();
  const auto before = room->progressModel();
  ASSERT_TRUE(waitFor([&] { return room->progressModel() != before; }));
  EXPECT_TRUE(room->chat()->unfoldView()->isHidden()) << "a folded panel stays folded";
  room->chat()->foldView()->foldBlock();
  EXPECT_FALSE(room->chat()->unfoldView()->isHidden());

  push(std::make_shared<OVApplicationBaseViewController>());
  control().clearRequests();
  room->chat()->unfoldView()->item1->p_tap();
  foundation::RunLoop::main().runFor(0.3);
  EXPECT_TRUE(control().requests(kClaim).empty()) << "another screen is above the room";
}

// The room hands the chat its progress whenever it answers, which may be before the chat's tab has
// loaded its view: the chat's first line must still start below the panel then shown.
TEST_F(LiveRewards, AProgressHandedBeforeTheChatLoadsLeavesTheChatClearOfThePanel) {
  watch(700);
  auto room = openRoom();
  ASSERT_TRUE(room);
  auto early = std::make_shared<OVLiveStreamingChatViewController>();
  early->update(room->progressModel(), room->chat()->model);
  ASSERT_FALSE(early->unfoldView()->isHidden()) << "a live record shows the panel";
  early->view()->setFrame(room->chat()->view()->frame());
  early->view()->layoutIfNeeded();
  const auto& list = *early->collection;
  EXPECT_GE(list.ui::View::frame().minY() + list.contentInset().top, early->unfoldView()->frame().maxY());
}

TEST_F(LiveRewards, TheRaisedInputBarNeverCutsThePanelWhichComesBackAsItWas) {
  auto room = openRoom();
  ASSERT_TRUE(room);
  auto chat = room->chat();
  ASSERT_FALSE(chat->unfoldView()->isHidden());
  const double bottom = chat->collection->contentInset().bottom;
  chat->setInputBarLift(291);
  EXPECT_LE(chat->unfoldView()->alpha(), 0.01) << "out of the raised bar's way";
  EXPECT_DOUBLE_EQ(chat->collection->contentInset().bottom, bottom + 291) << "the list ends above the raised bar";
  chat->setInputBarLift(0);
  EXPECT_EQ(chat->unfoldView()->alpha(), 1);
  EXPECT_FALSE(chat->unfoldView()->isHidden());
  EXPECT_TRUE(chat->foldView()->isHidden()) << "unfolded as it was";
  EXPECT_DOUBLE_EQ(chat->collection->contentInset().bottom, bottom);
}

TEST_F(LiveRewards, ABroadcastThatIsNotLiveShowsNeitherPanelNorBadge) {
  auto room = openRoom(9);
  ASSERT_TRUE(room);
  EXPECT_TRUE(room->chat()->unfoldView()->isHidden());
  EXPECT_TRUE(room->chat()->foldView()->isHidden());
}

}  // namespace
