// The Home tab against the simulated back end: its five parallel requests, the cache kept and
// rewritten whatever they answer, the header rows and height built from what it holds, and the
// local notification of a pushed chat message.
#include "RestFixture.h"

#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "FOLLOW/VC/OVMasterFollowController.h"
#include "FOLLOW/VW/OVMasterFollowFilterView.h"
#include "FOLLOW/VW/OVMasterFollowTableViewHeader.h"
#include "FOLLOW/VW/OVMasterHomeFollowCell.h"
#include "UIKit/Gestures/TouchInjector.h"
#include "Foundation/RunLoop.h"
#include "Foundation/UserDefaults.h"
#include "HOME/ML/OVHomeCache.h"
#include "HOME/ML/OVHomeNotice.h"
#include "HOME/ML/OVHomeProfitPost.h"
#include "HOME/OTHER/OVHomeAlertManager.h"
#include "HOME/VC/OVHomeController.h"
#include "HOME/VW/OVBannerCell.h"
#include "HOME/VW/OVFunctionCell.h"
#include "COMMON/ROWITEM/OVRowItem.h"
#include "COMMON/LAUNCH/OVApplicationBannerModel.h"
#include "FOLLOW/ML/OVMasterFollowListModel.h"
#include "CATEGORY/NSString+Base64.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/PAGELOAD/PageLoadView.h"
#include "HOME/ML/OVHomeAnalyze.h"
#include "Notifications/HeadlessNotificationCenter.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/TabBarController.h"
#include "USER/MENU/OVApplicationOptionsManager.h"
#include "USER/ME/MANAGER/OVIntroducerManager.h"
#include "USER/ME/MANAGER/OVIntroducerModel.h"
#include "USER/ME/VW/OVIntroducerView.h"
#include "UTIL/SOCKET/OVChatSocket.h"

#include <gtest/gtest.h>

namespace {

using resttest::RestTest;
namespace json = boost::json;

const char* const kContentPaths[] = {"/front/message/notice/index", "/front/common/banner", "/front/common/profitPost",
                                     "/follow/order/orderList", "/live/livingList"};

class HomeTab : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    ui::Application::sharedApplication().resetForTesting();
    OVApplicationOptionsManager::resetForTesting();
    OVHomeAlertManager::sharedManager().resetForTesting();
    notifications::UserNotificationCenter::setFactory({});
    window = std::make_shared<ui::Window>();
  }
  void TearDown() override {
    testsupport::clearListedPopups();
    navigation.reset();
    tabs.reset();
    home.reset();
    window.reset();
    OVHomeAlertManager::sharedManager().resetForTesting();
    ui::Application::sharedApplication().resetForTesting();
    RestTest::TearDown();
  }
  // Opens the Home tab in a navigation stack and waits for its first load to end.
  void open() {
    home = std::make_shared<OVHomeController>();
    navigation = std::make_shared<ui::NavigationController>(home);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    ASSERT_TRUE(waitFor([this] { return loaded(); })) << "the first load never ended";
  }
  bool loaded() const { return home->topTableView && !home->isSkeletonShowing(); }
  // Opens the Home tab as the application shows it, under the tab bar, and waits for its first load.
  void openUnderTabBar() {
    home = std::make_shared<OVHomeController>();
    navigation = std::make_shared<ui::NavigationController>(home);
    tabs = std::make_shared<ui::TabBarController>();
    tabs->setViewControllers({navigation});
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    ASSERT_TRUE(waitFor([this] { return loaded(); })) << "the first load never ended";
  }
  // Shows the sign-up guide card over the loaded screen and lays the window out.
  void showGuideCard() {
    window->layoutIfNeeded();
    ASSERT_TRUE(home->introducerView && home->pager);
    auto model = std::make_shared<OVIntroducerModel>();
    model->type = OVIntroducerModel::kRegister;
    model->title = "Sign up";
    model->content = "Open an account in a minute";
    home->introducerView->setModel(model);
    window->layoutIfNeeded();
    ASSERT_FALSE(home->introducerView->isHidden());
  }
  // Pulls again and waits for the answers.
  void reload() {
    home->p_request();
    ASSERT_TRUE(waitFor([this] { return !home->isSkeletonShowing() && requestsDone_(); }));
  }
  std::function<bool()> requestsDone_ = [] { return true; };
  std::vector<int64_t> rowTypes() const {
    std::vector<int64_t> types;
    for (const auto& row : home->dataSourceArray) types.push_back(row->type);
    return types;
  }
  static void answer(const char* path, json::value data) {
    control().fault({{"path", path}, {"data", std::move(data)}});
  }

  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> navigation;
  std::shared_ptr<ui::TabBarController> tabs;
  std::shared_ptr<OVHomeController> home;
};

TEST_F(HomeTab, TheFiveContentRequestsRunInParallel) {
  for (const char* path : kContentPaths) control().fault({{"path", path}, {"hold", true}});
  home = std::make_shared<OVHomeController>();
  navigation = std::make_shared<ui::NavigationController>(home);
  window->setRootViewController(navigation);
  window->makeKeyAndVisible();
  ASSERT_TRUE(waitFor([] {
    for (const char* path : kContentPaths)
      if (control().requests(path).empty()) return false;
    return true;
  })) << "every request is out before any has answered";
  EXPECT_TRUE(home->isSkeletonShowing());
  EXPECT_FALSE(foundation::UserDefaults::standardUserDefaults().dataForKey(kZUDHomeCacheKey).has_value());
  for (const char* path : kContentPaths) releaseWhenHeld(path);
  ASSERT_TRUE(waitFor([this] { return loaded(); }));
  EXPECT_EQ(lastRequest("/follow/order/orderList").at("params"),
            (json::object{{"orderCondition", "SCORE"}, {"pageNum", "1"}, {"pageSize", "20"}}))
      << "the feed's own sort, recommended at first";
  EXPECT_EQ(lastRequest("/front/common/profitPost").at("params"), (json::object{{"pageNo", "1"}, {"pageSize", "20"}}));
  EXPECT_EQ(lastRequest("/front/common/banner").at("params").at("type"), "INDEX");
  EXPECT_EQ(rowTypes(), (std::vector<int64_t>{OVHomeController::Banner, OVHomeController::Notice,
                                               OVHomeController::Function, OVHomeController::TranscationWithLiving}));
  EXPECT_EQ(home->follow()->dataSourceArray.size(), 20u);
  auto cache = OVHomeCache::getCache();
  ASSERT_NE(cache, nullptr);
  EXPECT_EQ(cache->profits->size(), 20u);
  EXPECT_FALSE(cache->analyzes.has_value()) << "no analyses are written";
}

TEST_F(HomeTab, FailedRequestsKeepTheCachedListsAndTheCacheIsStillRewritten) {
  auto banner = std::make_shared<OVApplicationBannerModel>();
  banner->img = "https://cdn.example/b.png";
  auto notice = std::make_shared<OVHomeNotice>();
  notice->title = "cached notice";
  auto post = std::make_shared<OVHomeProfitPost>();
  post->nickname = "cached trader";
  auto order = std::make_shared<OVMasterFollowListModel>();
  order->nickname = "cached master";
  // Analyses in the stored record: the Home tab writes none, so their absence proves the rewrite.
  OVHomeCache({{banner}}, {{notice}}, {{post}}, {{order}}, {{std::make_shared<OVHomeAnalyze>()}}).cache();
  for (const char* path : kContentPaths) control().fault({{"path", path}, {"code", 500}});
  open();
  EXPECT_EQ(home->banners.size(), 1u);
  ASSERT_EQ(home->notices.size(), 1u);
  EXPECT_EQ(home->notices[0]->title, "cached notice");
  EXPECT_EQ(home->profits.size(), 1u);
  ASSERT_EQ(home->follow()->dataSourceArray.size(), 1u);
  EXPECT_FALSE(home->livings.has_value());
  EXPECT_EQ(rowTypes(), (std::vector<int64_t>{OVHomeController::Banner, OVHomeController::Notice,
                                               OVHomeController::Function, OVHomeController::Transcation}));
  auto cache = OVHomeCache::getCache();
  ASSERT_NE(cache, nullptr);
  EXPECT_EQ(cache->notices->at(0)->title, "cached notice");
  EXPECT_FALSE(cache->analyzes.has_value()) << "the record was written again";
}

TEST_F(HomeTab, HeaderRowsAndHeightFollowTheContent) {
  open();
  const double banner = OVBannerCell::rowHeight(), notice = 37, grid = 200;  // five menu items
  const json::array two = {json::object{{"img", ""}, {"link", ""}}, json::object{{"img", ""}, {"link", ""}}};
  const json::array notices = {json::object{{"title", "n"}}};
  const json::array posts = {json::object{{"nickname", "p"}, {"profit", "1"}}};
  const json::array rooms = {json::object{{"id", 3}, {"title", "on air"}}};
  struct Case {
    const char* name;
    json::array banners, notices, posts, rooms;
    std::vector<int64_t> rows;
    double height;
  };
  const Case cases[] = {
      {"neither banners nor notices: the gap still counts", {}, {}, {}, {},
       {OVHomeController::Banner, OVHomeController::Function}, banner + 8 + grid},
      {"banners, no notices", two, {}, {}, {}, {OVHomeController::Banner, OVHomeController::Function},
       banner + 8 + grid},
      {"notices: no gap", two, notices, {}, {},
       {OVHomeController::Banner, OVHomeController::Notice, OVHomeController::Function}, banner + notice + grid},
      {"posts alone: the plain ticker", two, notices, posts, {},
       {OVHomeController::Banner, OVHomeController::Notice, OVHomeController::Function, OVHomeController::Transcation},
       banner + notice + grid + 88},
      {"posts and rooms: the 149-point row", two, notices, posts, rooms,
       {OVHomeController::Banner, OVHomeController::Notice, OVHomeController::Function,
        OVHomeController::TranscationWithLiving},
       banner + notice + grid + 149},
      {"rooms alone: no ticker row", two, notices, {}, rooms,
       {OVHomeController::Banner, OVHomeController::Notice, OVHomeController::Function}, banner + notice + grid},
  };
  for (const auto& c : cases) {
    control().clearFaults();
    answer("/front/common/banner", c.banners);
    answer("/front/message/notice/index", c.notices);
    answer("/front/common/profitPost", json::object{{"list", c.posts}, {"haveNext", false}});
    answer("/live/livingList", c.rooms);
    control().clearRequests();
    home->p_request();
    ASSERT_TRUE(waitFor([] { return !control().requests("/live/livingList").empty(); })) << c.name;
    ASSERT_TRUE(waitFor([this, &c] { return rowTypes() == c.rows; })) << c.name;
    EXPECT_DOUBLE_EQ(home->headerHeight(), c.height) << c.name;
    EXPECT_DOUBLE_EQ(home->topTableView->ui::View::frame().height(), c.height) << c.name;
  }
}

// Registered after the Home tab, it hears each pushed message right after it, inside the same
// delivery, and notes what the tab's message dot showed then.
class PushProbe : public OVChatSocketDelegate {
 public:
  void socket_onReceiveNewMessage(const OVIMMessageDataModel&) override {
    ++heard;
    dotThen = dot ? dot->count() : -1;
  }
  std::shared_ptr<ui::BadgeView> dot;
  int heard = 0;
  std::int64_t dotThen = -1;
};

TEST_F(HomeTab, AChatMessageNotifiesUnlessItsChatIsOpenOnTop) {
  logIn();
  open();
  auto probe = std::make_shared<PushProbe>();
  OVChatSocket::sharedInstance().addDelegate(probe);
  ASSERT_TRUE(waitFor([] { return !OVChatSocket::sharedInstance().identifier().empty(); }));
  auto* centre = notifications::HeadlessNotificationCenter::current();
  ASSERT_NE(centre, nullptr);
  auto chat = std::make_shared<OVIMViewController>();
  chat->chatListModel = std::make_shared<OVIMListModel>();
  chat->chatListModel->chatId = 5;
  navigation->pushViewController(chat, false);
  foundation::RunLoop::main().runPending();
  home->messageDot->setCount(0);
  probe->dot = home->messageDot;

  auto push = [&](std::int64_t chatId) {
    const int before = probe->heard;
    const json::object message{{"chatId", chatId}, {"imUserFromNickname", "Ann"}, {"fileType", "TEXT"},
                               {"content", "see you at the open"}};
    EXPECT_EQ(control().push("front", "/topic/new_message_10001", json::serialize(message)), 1);
    EXPECT_TRUE(waitFor([&] { return probe->heard > before; }));
  };
  push(5);
  EXPECT_TRUE(centre->scheduledRequests().empty()) << "the open chat shows it itself";
  EXPECT_EQ(probe->dotThen, 0);

  push(6);
  ASSERT_EQ(centre->scheduledRequests().size(), 1u);
  const auto& request = centre->scheduledRequests().back();
  EXPECT_EQ(request.content.title, "Ann");
  EXPECT_EQ(request.content.body, "see you at the open");
  EXPECT_EQ(request.content.userInfo.at("isLocal"), "1");
  EXPECT_EQ(request.content.userInfo.at("aps").at("link"),
            json::value("vuvuz://orv/app/im/chat/detail?jsonParam=" + mx_stringByURLEncode(R"({"chatId":6})")));
  EXPECT_EQ(probe->dotThen, 1) << "and the message dot shows";
}

// The guide card floats at the foot of the screen: the pages end above it, so neither the
// copy-trading heading, its chips nor a list's end ever lie under it; with the card gone the
// pages reach the foot again.
TEST_F(HomeTab, TheGuideCardNeverCoversTheCopyTradingSection) {
  open();
  ASSERT_NO_FATAL_FAILURE(showGuideCard());
  auto list = home->follow()->listScrollView();
  ASSERT_TRUE(list);
  const double cardTop = home->introducerView->convertRectTo(home->introducerView->bounds(), home->view().get()).origin.y;
  EXPECT_LE(home->pager->frame().maxY(), cardTop) << "the pages reach under the card";
  EXPECT_GT(home->pager->frame().height(), cardTop / 2);

  home->introducerView->setModel(nullptr);
  window->layoutIfNeeded();
  EXPECT_EQ(home->pager->frame().maxY(), home->view()->bounds().maxY()) << "without the card the pages reach the foot";
  EXPECT_EQ(list->contentInset().bottom, 0);
  OVIntroducerManager::reset();
}

// Closed by its own button, with the tab bar under it as the application shows it, the card
// leaves no blank band: the pages end above it while it shows and reach the foot again after.
TEST_F(HomeTab, ClosingTheGuideCardLetsThePagesReachTheFootAgain) {
  ASSERT_NO_FATAL_FAILURE(openUnderTabBar());
  ASSERT_NO_FATAL_FAILURE(showGuideCard());
  ASSERT_LT(home->pager->frame().maxY(), home->view()->bounds().maxY());
  const auto pagesFill = [this] {
    return home->pager->listContainerView()->frame().height() ==
           home->pager->bounds().height() - home->heightForPinSectionHeaderInPagerView(*home->pager);
  };
  EXPECT_TRUE(pagesFill()) << "the pages keep the height from before the card";

  home->introducerView->closeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([this] { return home->introducerView->isHidden(); })) << "the card never closed";
  foundation::RunLoop::main().runFor(0.3);
  window->layoutIfNeeded();
  EXPECT_EQ(home->pager->frame().maxY(), home->view()->bounds().maxY()) << "a blank band where the card was";
  EXPECT_TRUE(pagesFill()) << "a blank band where the card was";
  OVIntroducerManager::reset();
}

// Under a tab bar the card keeps its 15 points above the bar, as the pages keep their room: the
// bar is inside the view's safe area once, not twice with a blank band between card and bar.
TEST_F(HomeTab, TheGuideCardSitsFifteenPointsAboveTheTabBar) {
  ASSERT_NO_FATAL_FAILURE(openUnderTabBar());
  ASSERT_NO_FATAL_FAILURE(showGuideCard());
  const auto& bar = tabs->tabBar();
  const auto expectAboveTheBar = [&] {
    const double barTop = bar->convertRectTo(bar->bounds(), nullptr).minY();
    const ui::Rect card = home->introducerView->convertRectTo(home->introducerView->bounds(), nullptr);
    EXPECT_NEAR(card.maxY(), barTop - 15, 0.5) << "card " << card.minY() << "-" << card.maxY() << ", bar at " << barTop;
  };
  expectAboveTheBar();
  // Back from a screen that hid the bar: laid out while the bar was away, the card went under it.
  auto pushed = std::make_shared<ui::ViewController>();
  pushed->setHidesBottomBarWhenPushed(true);
  navigation->pushViewController(pushed, false);
  window->layoutIfNeeded();
  home->view()->setNeedsLayout();
  window->layoutIfNeeded();
  navigation->popViewController(false);
  window->layoutIfNeeded();
  ASSERT_FALSE(bar->isHidden());
  {
    SCOPED_TRACE("after a screen that hid the bar");
    expectAboveTheBar();
  }
  OVIntroducerManager::reset();
}

TEST_F(HomeTab, DotsFollowTheSessionCounters) {
  open();
  home->messageDot->setCount(1);
  home->redpackageDot->setCount(1);
  home->userManagerOnUnReadMessageCountChanged();
  EXPECT_TRUE(home->messageDot->isHidden()) << "0, 0 and 0 hide the message dot";
  EXPECT_TRUE(home->redpackageDot->isHidden()) << "no unclaimed coupon hides the reward dot";
}

TEST_F(HomeTab, WithoutMenusOrCacheTheScreenShowsTheNetworkErrorAndItsRetryRunsTheGateAgain) {
  control().fault({{"path", "/front/common/menu"}, {"code", 500}});
  home = std::make_shared<OVHomeController>();
  navigation = std::make_shared<ui::NavigationController>(home);
  window->setRootViewController(navigation);
  window->makeKeyAndVisible();
  ASSERT_TRUE(waitFor([] { return control().requests("/front/common/menu").size() >= 3; }));
  foundation::RunLoop::main().runFor(0.3);
  EXPECT_EQ(home->topTableView, nullptr) << "no views before the gate passes";
  EXPECT_TRUE(control().requests("/front/message/notice/index").empty());
  control().clearFaults();
  auto cover = ov_existingPageLoadView(*home->view());
  ASSERT_NE(cover, nullptr);
  ASSERT_NE(cover->retryButton(), nullptr);
  cover->retryButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([this] { return loaded(); }));
  EXPECT_EQ(ov_existingPageLoadView(*home->view()), nullptr);
}

TEST_F(HomeTab, OpeningTheCopyTradingPanelFirstBringsTheSectionToTheTop) {
  open();
  window->layoutIfNeeded();
  auto& outer = *home->pager->mainTableView();
  outer.setContentOffset({0, 0});
  const auto& feed = home->follow();
  ASSERT_TRUE(feed->header) << "the section's list is built";
  feed->header->p_selectChip(0);
  EXPECT_DOUBLE_EQ(outer.contentOffset().y, home->headerHeight());
  EXPECT_FALSE(feed->filterPopView->isHidden());
  EXPECT_EQ(lastRequest("/follow/order/orderList").at("params").as_object().size(), 3u) << "the panel alone asks nothing";
}

// At rest the copy-trading list starts at its first card, whole under its chips; once a swipe has
// pinned the section, a tap on that card's Trade button reaches the button (nothing left where the
// list's content once ended lies over the card) and opens no order detail.
TEST_F(HomeTab, TheFirstCopyTradingCardRestsWholeUnderTheChipsAndItsTradeButtonTakesATapOncePinned) {
  ASSERT_NO_FATAL_FAILURE(openUnderTabBar());
  auto feed = home->follow();
  auto list = std::dynamic_pointer_cast<ui::TableView>(feed->listScrollView());
  ASSERT_TRUE(list && feed->header);
  ASSERT_TRUE(waitFor([&] { return !feed->dataSourceArray.empty(); }));
  window->layoutIfNeeded();
  EXPECT_EQ(home->pager->mainTableView()->contentOffset().y, 0);
  EXPECT_EQ(list->contentOffset().y, -list->adjustedContentInset().top) << "the list is scrolled at rest";
  auto card = [&] { return std::dynamic_pointer_cast<OVMasterHomeFollowCell>(list->cellForRowAtIndexPath({0, 0})); };
  ASSERT_TRUE(card());
  const double chipsBottom = feed->header->convertRectTo(feed->header->bounds(), nullptr).maxY();
  EXPECT_GE(card()->convertRectTo(card()->bounds(), nullptr).minY(), chipsBottom) << "the first card starts under the chips";

  ui::TouchInjector touch(window->touchDispatcher(), [](double s) { foundation::RunLoop::main().runFor(s); });
  struct Case {
    const char* name;
    std::function<void()> pin;
  };
  const Case cases[] = {
      {"a flick", [&] { touch.swipe({187, 560}, {187, 200}); }},
      {"a drag held before it lifts", [&] { touch.pan({187, 600}, {187, 50}, 0.5, 0.2); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    home->pager->mainTableView()->setContentOffset({0, 0});
    c.pin();
    foundation::RunLoop::main().runFor(1);
    window->layoutIfNeeded();
    ASSERT_GE(home->pager->mainTableView()->contentOffset().y, home->pager->mainTableViewMaxContentOffsetY())
        << "the section is pinned";
    auto trade = card() ? card()->followB : nullptr;
    ASSERT_TRUE(trade);
    int taps = 0;
    const auto counting = trade->addTarget([&taps](ui::Control&, ui::ControlEvent) { ++taps; }, ui::ControlEventTouchUpInside);
    touch.tap(*trade);
    foundation::RunLoop::main().runFor(0.5);
    trade->removeTarget(counting);
    EXPECT_EQ(taps, 1) << "the tap went to another view";
    EXPECT_EQ(navigation->topViewController(), home) << "the order's detail opened";
    testsupport::clearListedPopups();
    if (navigation->topViewController() != home) navigation->popToRootViewController(false);
  }
}

}  // namespace
