// The live room's markets tab against the simulated back end: the room's symbols with their
// prices, a quote push that moves only its own card, and the tickets its buttons open.
#include "LiveRoomFixture.h"

#include "HOME/VW/OVHomeQuickTranscationView.h"
#include "LIVE/VC/OVLiveStreamingMarketViewController.h"
#include "LIVE/VW/OVLiveStreamingListCollectionViewCell.h"
#include "LIVE/VW/OVLiveStreamingQuotationCollectionViewCell.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class LiveRoomMarkets : public resttest::LiveRoomTest {
 protected:
  void TearDown() override {
    room.reset();
    LiveRoomTest::TearDown();
  }
  std::shared_ptr<OVLiveStreamingQuotationCollectionViewCell> card(OVLiveStreamingMarketViewController& tab, int64_t i) {
    return std::dynamic_pointer_cast<OVLiveStreamingQuotationCollectionViewCell>(
        tab.collection->cellForItemAtIndexPath(ui::IndexPath::forItem(i, 0)));
  }
  // The live room 7 on its markets tab.
  std::shared_ptr<OVLiveStreamingMarketViewController> openMarkets() {
    room = openRoom();
    if (!room) return nullptr;
    room->selectTab(1);
    window->layoutIfNeeded();
    return room->market && room->market->collection ? room->market : nullptr;
  }

  std::shared_ptr<OVLiveStreamingViewController> room;
};

TEST_F(LiveRoomMarkets, CardsShowTheirPricesAndAPushMovesOnlyItsOwnCard) {
  auto tab = openMarkets();
  ASSERT_TRUE(tab);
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

  room = openRoom();
  ASSERT_TRUE(room);
  auto first = room->market->model;
  room->p_requestDetails();
  ASSERT_TRUE(waitFor([&] { return room->detailModel != first; }));
  EXPECT_EQ(room->market->model, first) << "the tab keeps its first record";
}

// The back end moves its quotes and the shared price feed is connected, as in the application.
class LiveRoomMarketsTrading : public LiveRoomMarkets {
 protected:
  std::vector<std::string> simArguments() const override { return {"--tick-ms", "50"}; }
  void SetUp() override {
    LiveRoomMarkets::SetUp();
    OVMarketsSocket::sharedInstance().connect();
  }
  void TearDown() override {
    for (const auto& p : testsupport::listedPopups<OVBasePopup>()) p->ov_dismissPopup();
    OVMarketsSocket::sharedInstance().resetForTesting();
    LiveRoomMarkets::TearDown();
  }
};

TEST_F(LiveRoomMarketsTrading, TheCardsMoveAndABuyOfTheTicketsLotsOpensAPosition) {
  auto& accounts = OVTradeAccountManager::shardManager();
  ASSERT_TRUE(waitFor([&] { return accounts.currentAccount() != nullptr; })) << "the new viewer's demo account";
  auto tab = openMarkets();
  ASSERT_TRUE(tab);
  auto gold = card(*tab, 0);
  ASSERT_TRUE(gold);
  ASSERT_TRUE(waitFor([&] { return !gold->bidView->titleLabel()->text().empty(); }));
  const std::string firstBid = gold->bidView->titleLabel()->text();
  EXPECT_TRUE(waitFor([&] { return gold->bidView->titleLabel()->text() != firstBid; })) << "the feed moves the card";

  gold->buyB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  std::shared_ptr<OVHomeQuickTranscationView> ticket;
  ASSERT_TRUE(waitFor([&] {
    auto shown = testsupport::listedPopups<OVHomeQuickTranscationView>();
    ticket = shown.empty() ? nullptr : shown.back();
    return ticket && ticket->symbolInfo && !ticket->symbolModel->ask.text().empty() && ticket->popupController();
  })) << "the market ticket with its contract and quote";
  EXPECT_EQ(ticket->submitModel->symbolCode, "XAUUSD");
  ticket->actionB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([] { return control().requests("/trade/order/open").size() == 1; })) << "the order reaches the back end";
  const auto params = lastRequest("/trade/order/open").at("params").as_object();
  EXPECT_EQ(params.at("symbol"), "XAUUSD");
  EXPECT_EQ(params.at("direction"), "BUY");
  EXPECT_EQ(params.at("volume"), "0.01");
  EXPECT_EQ(params.at("accountId"), boost::json::value(accounts.currentAccount()->accountId));
  EXPECT_TRUE(waitFor([&] {
    const auto& open = accounts.positionArray();
    return std::any_of(open.begin(), open.end(), [](const auto& p) { return p && p->symbol == "XAUUSD"; });
  })) << "the position exists afterwards";
}

}  // namespace
