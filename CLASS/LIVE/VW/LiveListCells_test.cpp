// The live list's rows, empty row, segment switch and carousel card: what a reused row shows for
// each kind of entry, the start text of a time that is no number, what the subscribe button
// asks for, the switch's taps and underline, and the card's looks per entry.
#include "HOME/VW/OVLivingCell.h"
#include "LIVE/VW/OVLiveStreamingBannerCollectionViewCell.h"
#include "LIVE/VW/OVLiveStreamingListCollectionViewCell.h"
#include "LIVE/VW/OVLiveStreamingListFilterHeader.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ManualClock.h"
#include "support/ScopedDefaultTimeZone.h"

#include "Foundation/RunLoop.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<OVLiveStreamingBroadcastModel> broadcast(bool subscribed, std::string liveTime = "1701853200000") {
  auto b = std::make_shared<OVLiveStreamingBroadcastModel>();
  b->id = 8;
  b->columnId = 4;
  b->title = "Morning markets";
  b->liveTime = std::move(liveTime);
  b->subscribeFlag = subscribed;
  return b;
}

std::shared_ptr<OVLiveStreamingPlaybackModel> recording() {
  auto p = std::make_shared<OVLiveStreamingPlaybackModel>();
  p->id = 9;
  p->title = "Gold and the dollar";
  p->status = "END";
  return p;
}

class LiveListCells : public testsupport::ManualClockTest {
 protected:
  testsupport::ScopedDefaultTimeZone utc{"UTC"};
  std::shared_ptr<OVLiveStreamingListCollectionViewCell> row = [] {
    auto cell = ui::ReusableView::create<OVLiveStreamingListCollectionViewCell>(
        ui::Rect{{0, 0}, OVLiveStreamingListCollectionViewCell::itemSize()});
    cell->layoutIfNeeded();
    return cell;
  }();
};

TEST_F(LiveListCells, AReusedRowShowsTheButtonAndTimeForBroadcastsOnly) {
  row->setPlayback(recording());
  EXPECT_TRUE(row->subscribeB->isHidden());
  EXPECT_TRUE(row->timeL->isHidden());
  EXPECT_EQ(row->tagB->currentTitle().value_or(""), " " + OVLocalizedString("Living_Playback") + " ");
  for (bool subscribed : {true, false}) {
    row->setBroadcast(broadcast(subscribed));
    EXPECT_FALSE(row->subscribeB->isHidden()) << subscribed;
    EXPECT_FALSE(row->timeL->isHidden()) << subscribed;
    EXPECT_EQ(row->subscribeB->isSelected(), subscribed);
    EXPECT_FALSE(row->playback()) << "one entry at a time";
    EXPECT_EQ(row->tagB->currentTitle().value_or(""), " " + OVLocalizedString("Living_Boradcast") + " ");
    EXPECT_EQ(row->timeL->text(), "12/6, 9:00\u00a0AM " + OVLocalizedString("LaunchGuide_Start"));
  }
  row->setPlayback(recording());
  EXPECT_TRUE(row->subscribeB->isHidden());
  EXPECT_TRUE(row->timeL->isHidden());
  EXPECT_FALSE(row->subscribeB->isSelected());
  EXPECT_FALSE(row->broadcast());
  row->setBroadcast(nullptr);
  EXPECT_TRUE(row->playback()) << "none only stores it";
  EXPECT_TRUE(row->subscribeB->isHidden());
}

TEST_F(LiveListCells, ATimeThatIsNoNumberReadsAsTheStartOf1970) {
  for (const char* time : {"", "soon", "-"}) {
    row->setBroadcast(broadcast(false, time));
    EXPECT_EQ(row->timeL->text(), "1/1/1970, 12:00\u00a0AM " + OVLocalizedString("LaunchGuide_Start")) << time;
  }
}

TEST_F(LiveListCells, TheSubscribeButtonAsksForTheOtherStateAndChangesNothing) {
  std::vector<bool> asked;
  row->subscirbeBlock = [&](bool flag) { asked.push_back(flag); };
  for (bool subscribed : {true, false}) {
    row->setBroadcast(broadcast(subscribed));
    row->subscribeB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    EXPECT_EQ(row->subscribeB->isSelected(), subscribed) << "the list redraws it";
    EXPECT_EQ(row->broadcast()->subscribeFlag, subscribed);
  }
  EXPECT_EQ(asked, (std::vector<bool>{false, true}));
}

TEST_F(LiveListCells, TheEmptyRowKeepsItsProportions) {
  const auto size = OVLiveStreamingListEmptyCell::itemSize();
  EXPECT_DOUBLE_EQ(size.width, 345);
  EXPECT_NEAR(size.height, 345 / 1.9534883499145508 + 40, 1e-9);
}

TEST_F(LiveListCells, OnlyTheOtherSegmentMovesTheUnderlineInAQuarterSecondAndCallsBackOnce) {
  auto header = ui::ReusableView::create<OVLiveStreamingListFilterHeader>(ui::Rect{0, 0, 375, 48});
  header->layoutIfNeeded();
  std::vector<std::int64_t> chosen;
  header->selectBlock = [&](std::int64_t i) { chosen.push_back(i); };
  const auto first = header->buttons[0]->frame(), second = header->buttons[1]->frame();
  EXPECT_EQ(first.origin, (ui::Point{20, 16.5}));
  EXPECT_DOUBLE_EQ(second.minX(), first.maxX() + 30);
  EXPECT_EQ(header->slider->frame(), (ui::Rect{first.maxX() - 20, first.maxY() + 2, 20, 3}))
      << "under the chosen title, not through its letters, and inside the header";
  EXPECT_LE(header->slider->frame().maxY(), header->bounds().maxY());
  header->buttons[0]->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(chosen.empty());
  EXPECT_FALSE(header->slider->hasAnimations()) << "the chosen one does nothing";
  header->buttons[1]->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(chosen, std::vector<std::int64_t>{1});
  EXPECT_TRUE(header->buttons[1]->isSelected());
  EXPECT_FALSE(header->buttons[0]->isSelected());
  EXPECT_EQ(header->slider->frame().maxX(), second.maxX()) << "the model lands at once";
  EXPECT_TRUE(header->slider->hasAnimations());
  advance(0.125);
  EXPECT_NEAR(header->slider->presentationCenter().x + 10, (first.maxX() + second.maxX()) / 2, 0.01) << "linear";
  advance(0.13);
  EXPECT_FALSE(header->slider->hasAnimations());
}

class LivingCardTest : public testsupport::ManualClockTest {
 protected:
  testsupport::ScopedDefaultTimeZone utc{"UTC"};
  std::shared_ptr<OVLivingCell> card = [] {
    auto c = ui::ReusableView::create<OVLivingCell>(ui::Rect{0, 0, 345, 172.5});
    c->layoutIfNeeded();
    return c;
  }();
  void nextTurn() { foundation::RunLoop::main().runPending(); }
};

TEST_F(LivingCardTest, AReusedCardTakesTheLookOfItsEntry) {
  card->setBroadcastModel(broadcast(false));
  nextTurn();
  EXPECT_EQ(card->tagView->frame(), (ui::Rect{5, 5, 42, 18}));
  EXPECT_EQ(card->tagImageView->frame().size, (ui::Size{0, 0})) << "no moving bars on a broadcast";
  EXPECT_FALSE(card->timeL->isHidden());
  EXPECT_FALSE(card->subscribeB->isHidden());
  EXPECT_EQ(card->timeL->text(), "12/6, 9:00\u00a0AM " + OVLocalizedString("LaunchGuide_Start"));
  EXPECT_DOUBLE_EQ(card->timeL->frame().maxX(), card->subscribeB->frame().minX() - 12);

  auto room = std::make_shared<OVLiveStreamingListModel>();
  room->id = 7;
  room->title = "Live now";
  card->setModel(room);
  EXPECT_EQ(card->tagView->frame(), (ui::Rect{5, 5, 60, 18})) << "the tag at once";
  nextTurn();
  EXPECT_TRUE(card->timeL->isHidden());
  EXPECT_TRUE(card->subscribeB->isHidden());
  EXPECT_EQ(card->tagImageView->frame(), (ui::Rect{0, 0, 18, 18}));
  EXPECT_FALSE(card->broadcastModel());
  EXPECT_EQ(card->titleL->frame(), (ui::Rect{12, 172.5 - 12 - 18, 345 - 24, 18}));

  card->setBroadcastModel(broadcast(true));
  nextTurn();
  EXPECT_TRUE(card->subscribeB->isHidden()) << "subscribed: no button";
  EXPECT_DOUBLE_EQ(card->timeL->frame().maxX(), 345 - 12) << "the time runs to the edge";
}

TEST_F(LivingCardTest, ACarouselOfMixedEntriesGivesEachPageItsOwnCard) {
  auto banner = ui::ReusableView::create<OVLiveStreamingBannerCollectionViewCell>(
      ui::Rect{{0, 0}, OVLiveStreamingBannerCollectionViewCell::itemSize()});
  using Entry = OVLiveStreamingBannerCollectionViewCell::Entry;
  auto room = std::make_shared<OVLiveStreamingListModel>();
  banner->setDatasource(std::vector<Entry>{room, broadcast(false)});
  EXPECT_EQ(banner->cycleView->numberOfPages(), 2);
  banner->setDatasource(std::nullopt);
  EXPECT_EQ(banner->cycleView->numberOfPages(), 2) << "none leaves the pages";
  banner->setDatasource(std::vector<Entry>{});
  EXPECT_EQ(banner->cycleView->numberOfPages(), 0);
  EXPECT_DOUBLE_EQ(banner->cycleView->autoScrollInterval(), 5);
  EXPECT_FALSE(banner->cycleView->showsPageControl());
}

}  // namespace
