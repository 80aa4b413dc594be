// The live room's markets tab against the simulated back end: the room's symbols with their
// prices, a quote push that moves only its own card, and the tickets its buttons open.
#include "LiveRoomFixture.h"

#include "HOME/VW/OVHomeQuickTranscationView.h"
#include "LIVE/VC/OVLiveStreamingMarketViewController.h"
#include "LIVE/VW/OVLiveStreamingListCollectionViewCell.h"
#include "LIVE/VW/OVLiveStreamingQuotationCollectionViewCell.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <gtest/gtest.h>

namespace {

class LiveRoomMarkets : public resttest::LiveRoomTest {
 protected:
  std::shared_ptr<OVLiveStreamingQuotationCollectionViewCell> card(OVLiveStreamingMarketViewController& tab, int64_t i) {
    return std::dynamic_pointer_cast<OVLiveStreamingQuotationCollectionViewCell>(
        tab.collection->cellForItemAtIndexPath(ui::IndexPath::forItem(i, 0)));
  }
};

TEST_F(LiveRoomMarkets, CardsShowTheirPricesAndAPushMovesOnlyItsOwnCard) {
  auto room = openRoom();
  ASSERT_TRUE(room);
  room->selectTab(1);
  window->layoutIfNeeded();
  auto tab = room->market;
  ASSERT_TRUE(tab && tab->collection);
  ASSERT_EQ(tab->collection->numberOfItemsInSection(0), 2);
  auto gold = card(*tab, 0), euro = card(*tab, 1);
  ASSERT_TRUE(gold && euro);
  EXPECT_EQ(gold->symbolL->text(), "XAUUSD");
  ASSERT_TRUE(waitFor([&] { return !gold->bidView->titleLabel()->text().empty() && !euro->askView->titleLabel()->text().empty(); }));
  EXPECT_EQ(OVLiveStreamingQuotationCollectionViewCell::buttonWidth(), 75);

  const std::string euroBid = euro->bidView->titleLabel()->text();
  OVLatestMarketModel push;
  push.s = "XAUUSD";
  push.a = "2071.55";
  push.b = "2071.25";
  gold->socket_onReceivedLatestQuotation(push);
  euro->socket_onReceivedLatestQuotation(push);
  EXPECT_EQ(gold->bidView->titleLabel()->text(), "2071.25");
  EXPECT_EQ(gold->askView->titleLabel()->text(), "2071.55");
  EXPECT_EQ(euro->bidView->titleLabel()->text(), euroBid) << "another symbol's push changes nothing";
}

TEST_F(LiveRoomMarkets, ADetailWithoutSymbolsShowsTheEmptyItemAndLaterDetailsLeaveTheList) {
  auto tab = std::make_shared<OVLiveStreamingMarketViewController>();
  tab->setModel(std::make_shared<OVLiveStreamingPlaybackModel>());
  tab->view();
  EXPECT_EQ(tab->collection->numberOfItemsInSection(0), 1);
  EXPECT_TRUE(std::dynamic_pointer_cast<OVLiveStreamingListEmptyCell>(
      tab->cellForItemAtIndexPath(*tab->collection, ui::IndexPath::forItem(0, 0))));

  auto room = openRoom();
  ASSERT_TRUE(room);
  auto first = room->market->model;
  room->p_requestDetails();
  ASSERT_TRUE(waitFor([&] { return room->detailModel != first; }));
  EXPECT_EQ(room->market->model, first) << "the tab keeps its first record";
}

}  // namespace
