// The live room against the simulated back end: the room clock (ticks driven by hand), the
// presence reports, a scheduled room that goes live, and how a room ends (popped or replaced).
#include "LiveRoomFixture.h"

#include "LIVE/VC/OVLiveStreamingChatViewController.h"
#include "LIVE/VW/OVLiveStreamingChatroomInputView.h"
#include "LIVE/VW/OVLiveStreamingInfoView.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/SOCKET/OVChatroomSocket.h"

#include <gtest/gtest.h>

namespace {

namespace json = boost::json;
constexpr const char* kDetail = "/live/recordDetail";
constexpr const char* kPresence = "/live/uploadLiveInfo";
constexpr const char* kProgress = "/live/rewardProgress";

class LiveRoomScreen : public resttest::LiveRoomTest {
 protected:
  // The presence reports of `record` in `direction` so far.
  static std::vector<json::object> reports(const std::string& direction, const std::string& record = "7") {
    std::vector<json::object> out;
    for (const auto& r : control().requests(kPresence)) {
      const auto& p = r.at("params").as_object();
      if (p.at("direction") == direction.c_str() && p.at("recordId") == record.c_str()) out.push_back(p);
    }
    return out;
  }
  // Stops the room's own clock so that the test gives the ticks.
  static void holdClock(OVLiveStreamingViewController& room) {
    room.timer->invalidate();
    room.count = 0;
  }
};

TEST_F(LiveRoomScreen, TheClockAsksForTheRecordEvery15TicksAndBeatsEvery30EvenAfterAFailure) {
  auto room = openRoom();
  ASSERT_TRUE(room);
  ASSERT_TRUE(waitFor([] { return reports("IN").size() == 1; }));
  holdClock(*room);
  control().clearRequests();
  control().fault({{"path", kPresence}, {"code", 500}, {"msg", "Presence is down"}});
  // Tick n comes n - 1 seconds after opening: the first one at once.
  for (int second = 0; second < 45; ++second) {
    room->p_tick();
    const size_t details = size_t(second + 1) / 15;
    ASSERT_TRUE(waitFor([&] { return control().requests(kDetail).size() >= details; })) << "second " << second;
    EXPECT_EQ(control().requests(kDetail).size(), details) << "second " << second;
    if (second == 29 - 1) {
      EXPECT_TRUE(control().requests(kPresence).empty()) << "no beat before second 29";
    }
    if (second == 29) {
      ASSERT_TRUE(waitFor([] { return reports("HEARTBEAT").size() == 1; }));
      const std::string time(reports("HEARTBEAT")[0].at("time").as_string());
      EXPECT_EQ(time.substr(time.size() - 3), "000") << "whole seconds, in milliseconds";
      EXPECT_TRUE(waitFor([] { return control().requests(kProgress).size() == 1; })) << "progress after a failed beat";
    }
  }
  EXPECT_EQ(reports("HEARTBEAT").size(), 1u);
  EXPECT_TRUE(reports("IN").empty()) << "\"IN\" only at opening";
}

TEST_F(LiveRoomScreen, AScheduledRoomGetsItsMarketsTabAtTheNextRefresh) {
  control().fault({{"path", kDetail},
                   {"data", json::object{{"id", 7}, {"status", "NOT_START"}, {"title", "Soon"}, {"liveTime", "1701680400000"}}}});
  auto room = openRoom();
  ASSERT_TRUE(room);
  const std::string chat = OVLocalizedString("Living_Chatroom");
  EXPECT_EQ(room->titleArray, (std::vector<std::string>{chat, OVLocalizedString("Living_Playback")}));
  EXPECT_FALSE(room->infoView->timeLabel->isHidden()) << "the begin-time pill";
  holdClock(*room);
  control().clearFaults();
  for (int tick = 0; tick < 15; ++tick) room->p_tick();
  ASSERT_TRUE(waitFor([&] { return room->detailModel->u_status() == 1; }));
  EXPECT_EQ(room->titleArray, (std::vector<std::string>{chat, OVLocalizedString("Living_Markets")}));
  EXPECT_TRUE(room->infoView->timeLabel->isHidden());
  ASSERT_EQ(room->chidleArray.size(), 2u);
  room->selectTab(1);
  EXPECT_TRUE(room->inputView->isHidden()) << "the bar belongs to the chat";
  room->selectTab(0);
  EXPECT_FALSE(room->inputView->isHidden());
}

TEST_F(LiveRoomScreen, ARecordedRoomPlaysWithoutTheLiveDotAndOffersNoChatInput) {
  struct Case {
    std::int64_t record;
    bool live, input;
  } cases[] = {{7, true, true}, {8, false, true}, {9, false, false}};
  // Each room opened replaces the one before.
  for (const auto& c : cases) {
    auto room = openRoom(c.record);
    ASSERT_TRUE(room) << c.record;
    EXPECT_EQ(room->infoView->player()->isLive(), c.live) << c.record;
    EXPECT_EQ(room->categoryView->selectedIndex(), 0) << "on the chat tab: " << c.record;
    EXPECT_EQ(!room->inputView->isHidden(), c.input) << c.record;
  }
}

TEST_F(LiveRoomScreen, APopSendsOneOutAndEndsPlayerClockAndPushes) {
  auto room = openRoom();
  ASSERT_TRUE(room);
  EXPECT_EQ(room->infoView->frame().height(), room->header->frame().height());
  auto player = room->infoView->player();
  player->setUrl("http://127.0.0.1/live/7.mp4");
  player->play();
  ASSERT_TRUE(waitFor([] { return OVChatroomSocket::sharedInstance().identifier().has_value(); }));
  navigation->popViewController(false);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(room->timer, nullptr);
  EXPECT_FALSE(OVChatroomSocket::sharedInstance().identifier());
  EXPECT_EQ(OVIMroomBlockedSocket::sharedInstance().currentRoomId(), "");
  room.reset();
  ASSERT_TRUE(waitFor([] { return reports("OUT").size() == 1; }));
  foundation::RunLoop::main().runFor(0.3);
  EXPECT_EQ(reports("OUT").size(), 1u) << "a pop and the release that follows report once";
}

TEST_F(LiveRoomScreen, ARoomReplacedFromItsRecordingsReportsOutOnceAndBackSkipsIt) {
  auto ended = openRoom(9);
  ASSERT_TRUE(ended);
  std::weak_ptr<OVLiveStreamingViewController> replaced = ended;
  ended.reset();
  auto live = openRoom(7);
  ASSERT_TRUE(live);
  ASSERT_TRUE(waitFor([&] { return replaced.expired(); })) << "the replaced room is released";
  ASSERT_TRUE(waitFor([] { return reports("OUT", "9").size() == 1; }));
  EXPECT_TRUE(reports("OUT", "7").empty());
  ASSERT_EQ(navigation->viewControllers().size(), 2u);
  navigation->popViewController(false);
  EXPECT_EQ(navigation->topViewController(), std::static_pointer_cast<ui::ViewController>(this->first));
  ASSERT_TRUE(waitFor([] { return reports("OUT", "7").size() == 1; }));
  EXPECT_EQ(reports("OUT", "9").size(), 1u);
}

}  // namespace
