// The room of a broadcast that is not live, opened by its route against the simulated back end:
// its playback tab lists at most six recordings (or the empty item), asks with an empty
// "columnId", and a tap opens the tapped recording's room.
#include "ScreenFlowFixture.h"

#include "LIVE/VC/OVLiveStreamingMarketViewController.h"
#include "LIVE/VC/OVLiveStreamingPlaybackViewController.h"
#include "LIVE/VC/OVLiveStreamingViewController.h"
#include "LIVE/VW/OVLiveStreamingListCollectionViewCell.h"
#include "UIKit/Lists/CollectionView.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <gtest/gtest.h>

namespace {

using resttest::ScreenFlowTest;
constexpr const char* kPlaybacks = "/live/playbackList";

class LivePlaybackTab : public ScreenFlowTest {
 protected:
  // Opens the room of `record` and waits for its playback tab to have answered (to list
  // recordings, unless `expectEmpty`).
  std::shared_ptr<OVLiveStreamingViewController> openRoom(std::int64_t record, bool expectEmpty = false) {
    control().clearRequests();
    EXPECT_TRUE(OVRouter::openURLString("vuvuz://orv/app/living?recordId=" + std::to_string(record)));
    auto room = waitForTop<OVLiveStreamingViewController>();
    if (!room) return nullptr;
    // The recordings are the second tab: they load once it shows.
    if (!waitFor([&] { return room->playback != nullptr; })) return nullptr;
    room->selectTab(1);
    waitFor([&] { return !control().requests(kPlaybacks).empty(); });
    if (expectEmpty) foundation::RunLoop::main().runFor(0.3);
    else waitFor([&] { return !room->playback->playbacks.empty(); });
    window->layoutIfNeeded();
    return room;
  }
  static size_t items(const OVLiveStreamingViewController& room) {
    return size_t(room.playback->collection->numberOfItemsInSection(0));
  }
  // Answers the recordings list with `count` ended records numbered from 100.
  void serveRecordings(int count) {
    boost::json::array list;
    for (int i = 0; i < count; ++i)
      list.push_back(boost::json::object{{"id", 100 + i}, {"title", "Recording " + std::to_string(i)},
                                         {"status", "END"}, {"liveTime", "1701680400000"}});
    control().fault({{"path", kPlaybacks},
                     {"data", boost::json::object{{"list", list}, {"haveNext", false}}}});
  }
};

TEST_F(LivePlaybackTab, AtMostSixRecordingsShowOrTheEmptyItem) {
  const std::pair<int, size_t> cases[] = {{20, 6}, {3, 3}, {0, 1}};
  for (const auto& [served, shown] : cases) {
    serveRecordings(served);
    auto room = openRoom(9, served == 0);
    ASSERT_TRUE(room) << served;
    EXPECT_EQ(items(*room), shown) << served;
    auto cell = room->playback->collection->cellForItemAtIndexPath(ui::IndexPath::forItem(0, 0));
    if (served == 0) {
      EXPECT_TRUE(std::dynamic_pointer_cast<OVLiveStreamingListEmptyCell>(cell)) << "the empty item";
    } else {
      auto card = std::dynamic_pointer_cast<OVLiveStreamingListCollectionViewCell>(cell);
      ASSERT_TRUE(card);
      EXPECT_EQ(card->titleL->text(), "Recording 0") << "the server's order";
    }
    navigation->popViewController(false);
    foundation::RunLoop::main().runPending();
  }
  const auto sent = lastRequest(kPlaybacks).at("query").as_string();
  EXPECT_NE(sent.find("columnId="), boost::json::string::npos) << "the empty column id goes too: " << sent;
  EXPECT_NE(sent.find("pageNo=1"), boost::json::string::npos);
  EXPECT_NE(sent.find("pageSize=20"), boost::json::string::npos);
}

TEST_F(LivePlaybackTab, TheTabsFollowTheRecordsStateAndATapOpensThatRoom) {
  auto ended = openRoom(9);
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->titleArray, (std::vector<std::string>{OVLocalizedString("Living_Chatroom"), OVLocalizedString("Living_Playback")}));
  ASSERT_EQ(items(*ended), 6u) << "the simulated back end holds ten recordings";
  shot("live-room-playback-tab");

  routes.emplace(std::vector<std::string>{"vuvuz://orv/app/living"});
  auto tab = ended->playback;
  tab->didSelectItemAtIndexPath(*tab->collection, ui::IndexPath::forItem(2, 0));
  ASSERT_EQ(routes->opened.size(), 1u);
  EXPECT_EQ(routes->opened[0], "vuvuz://orv/app/living?recordId=" + std::to_string(tab->playbacks[2]->id));
}

TEST_F(LivePlaybackTab, ALiveRecordShowsTheMarketsTabInPlaceOfThePlaybackTab) {
  ASSERT_TRUE(OVRouter::openURLString("vuvuz://orv/app/living?recordId=7"));
  auto room = waitForTop<OVLiveStreamingViewController>();
  ASSERT_TRUE(room);
  ASSERT_TRUE(waitFor([&] { return room->detailModel != nullptr; }));
  EXPECT_EQ(room->titleArray, (std::vector<std::string>{OVLocalizedString("Living_Chatroom"), OVLocalizedString("Living_Markets")}));
  ASSERT_EQ(room->chidleArray.size(), 2u);
  EXPECT_EQ(room->chidleArray[1], std::static_pointer_cast<ui::ViewController>(room->market));
}

}  // namespace
