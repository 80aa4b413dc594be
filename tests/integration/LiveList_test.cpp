// The Community tab's live page against the simulated back end: the carousel without a live room,
// the recordings' paging and the refresh that starts them again, a failed column list, the
// subscription from a row (logged out and in) and from a card, an account change, and a tap that
// opens the room.
#include "ScreenFlowFixture.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "HOME/VW/OVLivingCell.h"
#include "LIVE/API/OVLiveStreamingNetService.h"
#include "LIVE/VC/OVLiveStreamingListViewController.h"
#include "LIVE/VW/OVLiveStreamingBannerCollectionViewCell.h"
#include "LIVE/VW/OVLiveStreamingListCollectionViewCell.h"
#include "LIVE/VW/OVLiveStreamingListFilterHeader.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/RefreshControls.h"
#include "UIKit/Views/SkeletonPlaceholder.h"
#include "support/ListedPopups.h"

#include <gtest/gtest.h>

namespace {

using resttest::ScreenFlowTest;
namespace json = boost::json;

constexpr const char* kRooms = "/live/livingList";
constexpr const char* kColumns = "/live/columnList";
constexpr const char* kRecordings = "/live/playbackList";

class LiveList : public ScreenFlowTest {
 protected:
  // The page, pushed, once its first refresh has answered.
  std::shared_ptr<OVLiveStreamingListViewController> open(bool expectError = false) {
    auto page = push(std::make_shared<OVLiveStreamingListViewController>());
    waitFor([&] {
      return expectError ? ov_existingPageLoadView(*page->view()) != nullptr
                         : !page->broadcasts.empty() && !page->playbacks.empty();
    });
    foundation::RunLoop::main().runPending();
    window->layoutIfNeeded();
    return page;
  }
  // Serves `count` recordings on every page asked for.
  void serveRecordings(int count) {
    json::array list;
    for (int i = 0; i < count; ++i)
      list.push_back(json::object{{"id", 100 + i}, {"title", "Recording " + std::to_string(i)}, {"status", "END"}});
    control().fault({{"path", kRecordings}, {"data", json::object{{"list", list}, {"haveNext", false}}}});
  }
  static std::int64_t pageAsked(const json::value& request) {
    return std::stoll(std::string(request.at("params").at("pageNo").as_string()));
  }
  bool footerEnded(const OVLiveStreamingListViewController& page) {
    auto footer = ui::LoadMoreFooter::of(*page.collection);
    return footer && footer->state() == ui::RefreshState::NoMoreData;
  }
  // With VUVUZ_RENDER_DIR set, the window as a picture.
  void render(const std::string& name) {
    const char* dir = std::getenv("VUVUZ_RENDER_DIR");
    if (!dir) return;
    window->layoutIfNeeded();
    EXPECT_TRUE(ui::renderViewToPng(*window, std::string(dir) + "/" + name + ".png"));
  }
  std::shared_ptr<OVLiveStreamingListCollectionViewCell> row(OVLiveStreamingListViewController& page, int item) {
    window->layoutIfNeeded();
    return std::dynamic_pointer_cast<OVLiveStreamingListCollectionViewCell>(
        page.collection->cellForItemAtIndexPath(ui::IndexPath::forItem(item, 1)));
  }
};

TEST_F(LiveList, WithoutALiveRoomTheCarouselShowsTheFirstBroadcastAndOpensItsRoom) {
  routes.emplace(std::vector<std::string>{"vuvuz://orv/app/living"});
  control().fault({{"path", kRooms}, {"data", json::array{}}});
  auto page = open();
  auto banner = std::dynamic_pointer_cast<OVLiveStreamingBannerCollectionViewCell>(
      page->collection->cellForItemAtIndexPath(ui::IndexPath::forItem(0, 0)));
  ASSERT_TRUE(banner);
  ASSERT_EQ(banner->datasource().size(), 1u);
  EXPECT_EQ(banner->cycleView->numberOfPages(), 1);
  banner->selectBlock(0);
  EXPECT_EQ(routes->opened, std::vector<std::string>{"vuvuz://orv/app/living?recordId=8"});
  foundation::RunLoop::main().runFor(0.5);  // the covers
  render("live-list-broadcasts-only");
}

TEST_F(LiveList, TheSkeletonCoversTheFirstLoadAndAnEmptySegmentShowsTheEmptyRow) {
  control().fault({{"path", kRecordings}, {"hold", true}});
  auto page = push(std::make_shared<OVLiveStreamingListViewController>());
  ASSERT_TRUE(waitFor([&] { return !control().requests(kRecordings).empty(); }));
  window->layoutIfNeeded();
  EXPECT_TRUE(ui::isSkeletonActive(*page->collection));
  render("live-list-skeleton");
  control().clearFaults();
  releaseWhenHeld(kRecordings);
  ASSERT_TRUE(waitFor([&] { return !ui::isSkeletonActive(*page->collection); }));
  serveRecordings(0);
  page->p_request();
  ASSERT_TRUE(waitFor([&] { return page->playbacks.empty(); }));
  foundation::RunLoop::main().runPending();
  page->filterHeader->p_selectIndex(1);
  foundation::RunLoop::main().runFor(0.5);  // the underline's move and the covers
  window->layoutIfNeeded();
  EXPECT_EQ(page->collection->numberOfItemsInSection(1), 1);
  EXPECT_TRUE(std::dynamic_pointer_cast<OVLiveStreamingListEmptyCell>(
      page->collection->cellForItemAtIndexPath(ui::IndexPath::forItem(0, 1))));
  render("live-list-empty");
}

TEST_F(LiveList, TwentyRecordingsKeepLoadMoreNineteenEndItAndAReappearanceStartsAgain) {
  serveRecordings(20);
  auto page = open();
  EXPECT_FALSE(footerEnded(*page));
  for (int more = 0; more < 2; ++more) {
    page->p_loadMore();
    ASSERT_TRUE(waitFor([&] { return page->playbacks.size() == size_t(40 + 20 * more); }));
  }
  EXPECT_EQ(page->pageNo, 3u);
  control().clearRequests();
  page->viewWillAppear(false);
  ASSERT_TRUE(waitFor([&] { return !control().requests(kRecordings).empty(); }));
  EXPECT_EQ(pageAsked(control().requests(kRecordings).back()), 1) << "a refresh starts from the first page";
  ASSERT_TRUE(waitFor([&] { return page->playbacks.size() == 20; })) << "and replaces what was held";

  serveRecordings(19);
  page->p_request();
  ASSERT_TRUE(waitFor([&] { return page->playbacks.size() == 19; }));
  EXPECT_TRUE(footerEnded(*page));
}

TEST_F(LiveList, ASwitchSendsNothingAndAFailedPageIsAskedAgain) {
  serveRecordings(20);
  auto page = open();
  control().clearRequests();
  page->filterHeader->p_selectIndex(1);
  EXPECT_EQ(page->selectIndex, 1);
  EXPECT_EQ(page->collection->numberOfItemsInSection(1), 20);
  foundation::RunLoop::main().runFor(0.2);
  EXPECT_TRUE(control().requests(kRecordings).empty());
  control().fault({{"path", kRecordings}, {"code", 500}});
  page->p_loadMore();
  ASSERT_TRUE(waitFor([&] { return !control().requests(kRecordings).empty() && page->pageNo == 1; }))
      << "the failed page steps back";
  serveRecordings(20);
  page->p_loadMore();
  ASSERT_TRUE(waitFor([&] { return page->playbacks.size() == 40; }));
  EXPECT_EQ(pageAsked(control().requests(kRecordings).back()), 2);
}

TEST_F(LiveList, AFailedColumnListStillStopsThePullAndShowsTheRetry) {
  auto page = open();
  control().fault({{"path", kColumns}, {"code", 500}});
  control().clearRequests();
  ov_startPullDown(*page->collection);
  ASSERT_TRUE(waitFor([&] { return ov_existingPageLoadView(*page->view()) != nullptr; }));
  EXPECT_FALSE(refreshHeadView(*page->collection)->isRefreshing());
  EXPECT_TRUE(control().requests(kRecordings).empty()) << "no recordings without the column list";
  render("live-list-network-error");
  control().clearFaults();
  ov_existingPageLoadView(*page->view())->retryButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return ov_existingPageLoadView(*page->view()) == nullptr; })) << "the retry refreshes";
}

TEST_F(LiveList, LoggedOutASubscribeOpensTheLogInAndSendsNothing) {
  routes.emplace(std::vector<std::string>{"vuvuz://orv/app/login"});
  auto page = open();
  auto first = row(*page, 0);
  ASSERT_TRUE(first);
  first->subscribeB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  foundation::RunLoop::main().runFor(0.3);
  EXPECT_EQ(routes->opened, std::vector<std::string>{"vuvuz://orv/app/login"});
  EXPECT_TRUE(control().requests("/live/orderColumn").empty());
}

TEST_F(LiveList, ASubscriptionFromARowIsStoredAndTheRefreshedRowShowsIt) {
  logIn();
  auto page = open();
  auto first = row(*page, 0);
  ASSERT_TRUE(first);
  ASSERT_FALSE(first->subscribeB->isSelected());
  control().clearRequests();
  first->subscribeB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return !control().requests(kColumns).empty() && page->broadcasts[0]->subscribeFlag; }));
  EXPECT_EQ(lastRequest("/live/orderColumn").at("params").at("orderFlag"), "1");
  // The refetched list may still be on its way: wait for the row it draws.
  EXPECT_TRUE(waitFor([&] {
    foundation::RunLoop::main().runPending();
    auto shown = row(*page, 0);
    return shown && shown->subscribeB->isSelected();
  }));
  // Back to how the demo user started.
  answer([](auto done) { OVLiveStreamingNetService::subscribeWithId(4, false, done); });
}

TEST_F(LiveList, ACardsSubscriptionIsPostedOnceAndTheListFetchesEverythingAgain) {
  logIn();
  control().fault({{"path", kRooms}, {"data", json::array{}}});
  auto page = open();
  window->layoutIfNeeded();
  auto cardPtr = ui::ReusableView::create<OVLivingCell>(ui::Rect{0, 0, 345, 172.5});
  cardPtr->setBroadcastModel(page->broadcasts[1]);  // column 3, not subscribed
  int posted = 0;
  auto token = foundation::NotificationCenter::defaultCenter().addObserver(
      kLivingSubscribeStatedChangedNotification, [&](const foundation::Notification&) { ++posted; });
  control().clearRequests();
  cardPtr->p_subscribeAction();
  ASSERT_TRUE(waitFor([&] { return posted == 1 && !control().requests(kRecordings).empty(); }));
  for (const char* path : {kRooms, kColumns, kRecordings}) EXPECT_FALSE(control().requests(path).empty()) << path;
  foundation::RunLoop::main().runPending();
  EXPECT_TRUE(cardPtr->subscribeB->isHidden());
  EXPECT_EQ(posted, 1);
  testsupport::clearListedPopups();
  answer([](auto done) { OVLiveStreamingNetService::subscribeWithId(3, false, done); });
}

TEST_F(LiveList, AnAccountChangeFetchesAllThreeAndATapOpensTheRoom) {
  routes.emplace(std::vector<std::string>{"vuvuz://orv/app/living"});
  auto page = open();
  control().clearRequests();
  page->onMTAccountManagerCurrentAccountChanged();
  ASSERT_TRUE(waitFor([&] { return !control().requests(kRecordings).empty(); }));
  for (const char* path : {kRooms, kColumns}) EXPECT_FALSE(control().requests(path).empty()) << path;
  page->didSelectItemAtIndexPath(*page->collection, ui::IndexPath::forItem(1, 1));
  page->filterHeader->p_selectIndex(1);
  page->didSelectItemAtIndexPath(*page->collection, ui::IndexPath::forItem(0, 1));
  EXPECT_EQ(routes->opened, (std::vector<std::string>{"vuvuz://orv/app/living?recordId=20",
                                                      "vuvuz://orv/app/living?recordId=9"}));
}

}  // namespace
