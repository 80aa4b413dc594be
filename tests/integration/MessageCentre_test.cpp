// The message centre against the simulated back end: the type card and folder tabs of the demo
// user, pushes updating conversation rows in place (or reloading a list that lacks the chat), and
// leaving a chat clearing its count here and on the back end. Rendered to $VUVUZ_RENDER_DIR.
#include "ChatScreenFixture.h"

#include "ADVISORY/ML/OVAdvisoryTypeModel.h"
#include "ADVISORY/VC/OVAdvisoryChildController.h"
#include "ADVISORY/VC/OVAdvisoryListController.h"
#include "ADVISORY/VC/OVAdvisoryQuotationController.h"
#include "ADVISORY/VW/OVAdvisoryWarningTableViewCell.h"
#include "ADVISORY/VC/OVAdvisorySettingController.h"
#include "ADVISORY/VC/NEW/OVAdvisoryGroupSendController.h"
#include "ADVISORY/VW/TITLE/OVAdvisoryCategoryTitleCell.h"
#include "COMMON/OPTIONS/OVApplicationOptionsView.h"
#include "USER/MENU/OVApplicationOptionsDataModel.h"
#include "COMMON/ROWITEM/OVItemCells.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "UIKit/Views/Switch.h"
#include "ADVISORY/VC/OVAdvisoryTypeController.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/ROUTER/OVRouterClassList.h"
#include "UTIL/ROUTER/OVRouterClasses.h"
#include "ADVISORY/VC/OVAdvisoryPagerController.h"
#include "ADVISORY/VW/TITLE/OVAdvisoryCategoryTitleView.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "Foundation/URLPatternRegistry.h"
#include "UIKit/Drawing/Render.h"
#include "UTIL/SOCKET/OVChatSocket.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "CHAT/ML/DATA/OVIMImUserInfoModel.h"
#include "support/ListedPopups.h"
#include "support/RenderPath.h"

namespace resttest {
namespace {

namespace json = boost::json;

class MessageCentreTest : public ChatScreenTest {
 protected:
  void TearDown() override {
    centre_.reset();
    ChatScreenTest::TearDown();
  }
  void open() {
    centre_ = std::make_shared<OVAdvisoryPagerController>();
    nav_->pushViewController(centre_, false);
    ASSERT_TRUE(waitFor([&] { return centre_->titleArray.size() == 4 && list(0) && list(0)->conversations().size() == 2; }))
        << centre_->titleArray.size() << " tabs, list " << (list(0) ? list(0)->conversations().size() : 99);
  }
  std::shared_ptr<OVAdvisoryChildController> list(size_t tab) const {
    if (tab >= centre_->chidleArray.size()) return nullptr;
    auto child = std::dynamic_pointer_cast<OVAdvisoryChildController>(centre_->chidleArray[tab]);
    return child && child->isViewLoaded() ? child : nullptr;
  }
  static std::shared_ptr<OVIMListModel> row(const OVAdvisoryChildController& l, std::int64_t chatId) {
    for (const auto& r : l.conversations())
      if (r->chatId == chatId) return r;
    return nullptr;
  }
  static void push(std::int64_t chatId, std::int64_t from, const std::string& content, double sendTime) {
    OVChatSocket::sharedInstance().p_onReceiveBody(json::serialize(
        json::object{{"chatId", chatId}, {"imUserIdFrom", from}, {"content", content}, {"sendTime", sendTime}}));
  }
  static std::size_t chatListAsks() { return control().requests("/chat/chatList").size(); }

  std::shared_ptr<OVAdvisoryPagerController> centre_;
};

TEST_F(MessageCentreTest, TypesAndFoldersOfTheDemoUser) {
  open();
  EXPECT_EQ(centre_->titleArray.front(), OVLocalizedString("Messages_All_Chats"));
  EXPECT_EQ(centre_->titleArray[2], "Gold watchers");
  ASSERT_FALSE(centre_->types().empty());
  EXPECT_EQ(centre_->types().front()->typeCode, "NOTICE") << "announcements first";
  EXPECT_DOUBLE_EQ(centre_->typeTable()->ui::View::frame().height(), 72.0 * double(centre_->types().size()) + 55);
  auto tabs = centre_->folderTabs();
  ASSERT_TRUE(tabs);
  EXPECT_EQ(tabs->counts.front(), centre_->allChatUnreadCount()) << "the all-chats tab shows the count answered";
  EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath("message-centre.png").string(), 2));
}

TEST_F(MessageCentreTest, PushesUpdateListedRowsInPlaceAndReloadListsWithoutThem) {
  open();
  auto all = list(0);
  auto pair = row(*all, 7001);
  ASSERT_TRUE(pair);
  pair->unreadCount = 3;
  const auto order = all->conversations();
  struct Case {
    std::int64_t from;
    const char* content;
    std::int64_t unread;
  } cases[] = {
      {900002, "first", 4},
      {900002, "second", 5},
      {900001, "from my other device", 5},  // the user's own message is read already
  };
  double time = 1.9e12;
  for (const auto& c : cases) {
    push(7001, c.from, c.content, time += 1000);
    EXPECT_EQ(pair->unreadCount, c.unread) << c.content;
    EXPECT_EQ(pair->latestMessageContent, c.content);
    EXPECT_DOUBLE_EQ(pair->sendTime, time);
  }
  EXPECT_EQ(all->conversations(), order) << "rows keep their places";

  // The folder without the chat asks the server once per push.
  centre_->selectTab(2);
  ASSERT_TRUE(waitFor([&] { return list(2) && list(2)->conversations().size() == 1; }));
  ASSERT_TRUE(waitFor([&] { return chatListAsks() > 0; }));
  control().clearRequests();
  push(7001, 900002, "third", time += 1000);
  ASSERT_TRUE(waitFor([&] { return chatListAsks() == 1; }));
  EXPECT_EQ(lastRequest("/chat/chatList").at("params").as_object().at("chatCategoryId"), "6002");
}

// The rows a push reaches are found by chat id; after a reload that moved, dropped or added rows a
// push still lands on the new row of its chat, and only an unlisted chat asks the server.
TEST_F(MessageCentreTest, PushesFindTheirRowAfterReloadsThatMoveDropOrAddRows) {
  open();
  auto all = list(0);
  struct Case {
    const char* change;
    std::vector<std::int64_t> listed;  // what the server answers next, in its order
    std::int64_t unlisted;
  } cases[] = {
      {"reordered", {7002, 7001}, 7009},
      {"a chat deleted", {7002}, 7001},
      {"a chat added on top", {7009, 7001, 7002}, 7003},
  };
  auto ids = [&] {
    std::vector<std::int64_t> out;
    for (const auto& r : all->conversations()) out.push_back(r->chatId);
    return out;
  };
  auto answered = [&](const std::string& mark) {
    for (const auto& r : all->conversations())
      if (r->latestMessageContent != mark) return false;
    return true;
  };
  pause(0.3);  // the loads of coming on screen have landed
  double time = 1.95e12;
  for (const auto& c : cases) {
    const std::string mark = std::string("listed after: ") + c.change;
    json::array rows;
    for (auto id : c.listed)
      rows.push_back(json::object{{"chatId", id}, {"type", id == 7002 ? "GROUP" : "PRIVATE"},
                                  {"name", "chat " + std::to_string(id)}, {"unreadCount", 1},
                                  {"latestMessageContent", mark}});
    control().fault({{"path", "/chat/chatList"}, {"data", rows}});
    all->p_request();
    ASSERT_TRUE(waitFor([&] { return ids() == c.listed && answered(mark); })) << c.change;
    control().clearRequests();
    for (auto id : c.listed) {
      const std::string content = "to " + std::to_string(id);
      push(id, 900002, content, time += 1000);
      for (const auto& r : all->conversations()) {
        EXPECT_EQ(r->unreadCount, r->chatId == id ? 2 : 1) << c.change << ": push to " << id << ", row " << r->chatId;
        if (r->chatId == id) {
          EXPECT_EQ(r->latestMessageContent, content) << c.change;
        }
        r->unreadCount = 1;
      }
    }
    const auto held = all->conversations();
    push(c.unlisted, 900002, "elsewhere", time += 1000);
    ASSERT_TRUE(waitFor([&] { return chatListAsks() >= 1; })) << c.change;
    pause(0.2);
    EXPECT_EQ(chatListAsks(), 1u) << c.change << ": only the unlisted chat asks the server";
    ASSERT_TRUE(waitFor([&] { return all->conversations() != held; })) << c.change << ": the reload answered";
  }
  control().clearFaults();
}

TEST_F(MessageCentreTest, LeavingAChatClearsItsCountHereAndOnTheBackEnd) {
  open();
  auto all = list(0);
  const auto before = row(*all, 7001)->unreadCount;
  push(7001, 900002, "Are you in?", 1.9e12);
  ASSERT_EQ(row(*all, 7001)->unreadCount, before + 1);

  all->didSelectRowAtIndexPath(*all->tableView(), ui::IndexPath::forRow(0, 0));
  const auto opened = std::dynamic_pointer_cast<OVIMViewController>(nav_->topViewController());
  ASSERT_TRUE(opened);
  const auto chatId = opened->chatListModel->chatId;
  control().clearRequests();
  nav_->popViewController(false);
  ASSERT_TRUE(waitFor([&] { return !control().requests("/chat/clearUnreadCount").empty(); }));
  EXPECT_EQ(lastRequest("/chat/clearUnreadCount").at("params").as_object().at("chatId"), json::value(std::to_string(chatId)));
  ASSERT_TRUE(waitFor([&] { return row(*all, chatId) && row(*all, chatId)->unreadCount == 0; }));
  const OVResponse count = answer([](OVCompletionClosure done) {
    OVIMNetService::getAllChatsUnreadCountWithImUserId("900001", std::move(done));
  });
  EXPECT_EQ(count.responseData, 0) << "the back end holds none unread";
}

TEST_F(MessageCentreTest, ATypeListReadOnceLeavesNoBadgeBackInTheCentre) {
  open();
  auto systemRow = [&]() -> std::shared_ptr<OVAdvisoryTypeModel> {
    for (const auto& t : centre_->types())
      if (t->typeCode == "SYSTEM") return t;
    return nullptr;
  };
  ASSERT_TRUE(systemRow());
  ASSERT_GT(systemRow()->unreadCount, 0);
  const auto& types = centre_->types();
  const auto index = std::find(types.begin(), types.end(), systemRow()) - types.begin();
  centre_->didSelectRowAtIndexPath(*centre_->typeTable(), ui::IndexPath::forRow(index, 0));
  auto list = std::dynamic_pointer_cast<OVAdvisoryListController>(nav_->topViewController());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->msgType, "SYSTEM");
  ASSERT_TRUE(waitFor([&] { return list->dataSourceArray.size() == 20; })) << "the first page of 25";
  pause(0.3);
  EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath("system-messages.png").string(), 2));
  nav_->popViewController(false);
  ASSERT_TRUE(waitFor([&] { return systemRow() && systemRow()->unreadCount == 0; })) << "the type card asked again";
}

TEST_F(MessageCentreTest, PriceAlertsAListWithoutATypeAndAListTheBackEndRefuses) {
  auto alerts = std::make_shared<OVAdvisoryQuotationController>();
  nav_->pushViewController(alerts, false);
  ASSERT_TRUE(waitFor([&] { return alerts->dataSourceArray.size() == 2; }));
  pause(0.3);
  EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath("price-alert-messages.png").string(), 2));
  nav_->popViewController(false);
  // "/message/list" without "msgType": the system messages, titled so.
  auto bare = std::dynamic_pointer_cast<OVAdvisoryListController>(OVAdvisoryListController::instanceWithParms({}));
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->msgType, "SYSTEM");
  EXPECT_EQ(bare->title(), OVLocalizedString("Message_Type_System"));
  nav_->pushViewController(bare, false);
  ASSERT_TRUE(waitFor([&] { return bare->dataSourceArray.size() == 20; })) << "the first page of 25";
  EXPECT_EQ(lastRequest("/front/message/list").at("params").as_object().at("type"), "SYSTEM");
  nav_->popViewController(false);
  // A list the back end refuses offers a retry.
  control().clearRequests();
  control().fault({{"path", "/front/message/list"}, {"code", 513}});
  bare = std::dynamic_pointer_cast<OVAdvisoryListController>(
      OVAdvisoryListController::instanceWithParms({{"msgType", "SYSTEM"}, {"typeDesc", "System messages"}}));
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->title(), "System messages");
  nav_->pushViewController(bare, false);
  ASSERT_TRUE(waitFor([] { return !control().requests("/front/message/list").empty(); }));
  pause(0.5);
  EXPECT_TRUE(bare->dataSourceArray.empty());
  EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath("message-list-failed.png").string(), 2));
  control().clearFaults();
  std::function<std::shared_ptr<ui::Button>(const ui::ViewPtr&)> retry = [&](const ui::ViewPtr& v) -> std::shared_ptr<ui::Button> {
    if (auto b = std::dynamic_pointer_cast<ui::Button>(v); b && b->currentTitle() == OVLocalizedString("Load_Btn_Retry"))
      return b;
    for (const auto& sub : v->subviews())
      if (auto found = retry(sub)) return found;
    return nullptr;
  };
  auto button = retry(bare->view());
  ASSERT_TRUE(button);
  control().clearRequests();
  button->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([] { return !control().requests("/front/message/list").empty(); })) << "Retry loads page 1 again";
  EXPECT_EQ(lastRequest("/front/message/list").at("params").as_object().at("pageNo"), "1");
}

// The app's route table, registered for one test and taken away after it.
struct DefaultRoutes {
  DefaultRoutes() {
    foundation::URLPatternRegistry::shared().removeAllForTesting();
    OVRouterRegisterClasses();
    OVRouter::doRegisterAllDefaultConfigRouters();
  }
  ~DefaultRoutes() {
    foundation::URLPatternRegistry::shared().removeAllForTesting();
    OVRouterClasses::removeAllForTesting();
  }
  DefaultRoutes(const DefaultRoutes&) = delete;
  DefaultRoutes& operator=(const DefaultRoutes&) = delete;
};

TEST_F(MessageCentreTest, TheTypeScreenOpensATypeByItsRouteAndClearsTheUnreadFlag) {
  DefaultRoutes routes;
  auto screen = std::make_shared<OVAdvisoryTypeController>();
  nav_->pushViewController(screen, false);
  ASSERT_TRUE(waitFor([&] { return screen->dataSourceArray.size() == 3 && screen->noticeUnreadCount == 1; }));
  pause(0.3);
  EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath("message-types.png").string(), 2));
  OVCustomerManager::sharedManager().updateUnReadMessageCount(4);
  screen->didSelectRowAtIndexPath(*screen->tableView(), ui::IndexPath::forRow(0, 1));
  ASSERT_TRUE(waitFor([&] { return std::dynamic_pointer_cast<OVAdvisoryListController>(nav_->topViewController()) != nullptr; }));
  auto list = std::dynamic_pointer_cast<OVAdvisoryListController>(nav_->topViewController());
  EXPECT_EQ(list->msgType, "SYSTEM");
  EXPECT_EQ(list->title(), "System messages");
  EXPECT_EQ(OVCustomerManager::sharedManager().unReadMessageCount(), 0) << "the whole flag, not the type's share";
  EXPECT_EQ(std::dynamic_pointer_cast<OVAdvisoryTypeModel>(screen->dataSourceArray[0])->unreadCount, 0);
}

TEST_F(MessageCentreTest, ThePriceAlertTypeByItsRouteReadsEachAlertInsteadOfItsJson) {
  DefaultRoutes routes;
  ASSERT_TRUE(OVRouter::openURLString("vuvuz://orv/message/list?msgType=QUOTATION&typeDesc=Price%20alerts"));
  std::shared_ptr<OVAdvisoryQuotationController> alerts;
  ASSERT_TRUE(waitFor([&] {
    alerts = std::dynamic_pointer_cast<OVAdvisoryQuotationController>(nav_->topViewController());
    return alerts && alerts->dataSourceArray.size() == 2;
  }));
  window_->layoutIfNeeded();
  auto cell = std::dynamic_pointer_cast<OVAdvisoryWarningTableViewCell>(
      alerts->cellForRowAtIndexPath(*alerts->tableView(), ui::IndexPath::forRow(0, 0)));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->subtitleLabel->text().find('{'), std::string::npos) << cell->subtitleLabel->text();
  EXPECT_NE(cell->subtitleLabel->text().find("1.08623"), std::string::npos) << "the alert's ask, read out";
}

TEST_F(MessageCentreTest, SettingsSwitchPriceAlertsOffAndARefusalSpringsBack) {
  OVSwitchManager::resetForTesting();
  ASSERT_TRUE(waitFor([] { return OVSwitchManager::sharedManager().isSetted(); }));
  int reloads = 0;
  auto token = foundation::NotificationCenter::defaultCenter().addObserver(
      kMessageChatCategoryInfoUpdateNotification, [&](const foundation::Notification&) { ++reloads; });
  auto settings = std::make_shared<OVAdvisorySettingController>();
  nav_->pushViewController(settings, false);
  pause(0.3);
  auto markets = [&]() -> std::shared_ptr<ui::Switch> {
    settings->tableView()->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<OVItemSwitchCell>(
        settings->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(2, 0)));
    return cell ? cell->aSwitch : nullptr;
  };
  ASSERT_TRUE(markets());
  EXPECT_TRUE(markets()->isOn());
  EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath("message-settings.png").string(), 2));
  markets()->setOn(false);
  markets()->sendActionsForControlEvents(ui::ControlEventValueChanged);
  ASSERT_TRUE(waitFor([&] { return reloads == 1; }));
  const auto sent = lastRequest("/common/switch/updateSwitch").at("params").as_object();
  EXPECT_EQ(sent.at("type"), "FRONT_MESSAGE_QUOTATION");
  EXPECT_EQ(sent.at("status"), "DISABLE");
  ASSERT_TRUE(markets());
  EXPECT_FALSE(markets()->isOn());

  control().fault({{"path", "/common/switch/updateSwitch"}, {"code", 500}});
  markets()->setOn(true);
  markets()->sendActionsForControlEvents(ui::ControlEventValueChanged);
  ASSERT_TRUE(waitFor([&] { return reloads == 2; }));
  ASSERT_TRUE(markets());
  EXPECT_FALSE(markets()->isOn()) << "refused: the cache's off again";
  OVSwitchManager::resetForTesting();
}

TEST_F(MessageCentreTest, TabMenusSitUnderThePressedTab) {
  open();
  auto bar = centre_->folderTabs();
  auto cell = [&](size_t i) { return std::static_pointer_cast<OVAdvisoryCategoryTitleCell>(bar->items().at(i)); };
  pause(0.3);
  window_->layoutIfNeeded();
  centre_->p_tabLongPress(*cell(0));
  EXPECT_EQ(centre_->allChatGroupMenuView()->table->numberOfRowsInSection(0), 2);
  const ui::Rect tab = bar->collectionView()->convertRectTo(cell(0)->frame(), nav_->view().get());
  EXPECT_GT(tab.minY(), 88 + 300) << "the tabs lie under the type card";
  EXPECT_DOUBLE_EQ(centre_->allChatGroupMenuView()->table->ui::View::frame().minY(), tab.maxY() + 8);
  EXPECT_DOUBLE_EQ(centre_->allChatGroupMenuView()->table->ui::View::frame().minX(), tab.midX());
  pause(0.3);
  EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath("message-centre-tab-menu.png").string(), 2));
  testsupport::clearListedPopups();
  centre_->p_tabLongPress(*cell(2));
  EXPECT_EQ(centre_->longtapIndex, 2);
  EXPECT_EQ(centre_->groupMenuView()->table->numberOfRowsInSection(0), 3);
  testsupport::clearListedPopups();
}

TEST_F(MessageCentreTest, TheSwitchIdentityItemWearsTheCurrentIdentitysPhoto) {
  open();
  auto& session = OVCustomerManager::sharedManager();
  ASSERT_TRUE(session.user() && session.user()->imUserInfo);
  auto user = std::make_shared<OVCustomerModel>(*session.user());
  auto identity = std::make_shared<OVIMImUserInfoModel>(*user->imUserInfo);
  identity->profilePhoto = "http://127.0.0.1:9/desk-photo.png";
  identity->imUserPermissionList.push_back({});
  identity->imUserPermissionList.back().code = "SWITCH_IM_ACCOUNT";
  user->imUserInfo = identity;
  session.updateUserInfo(user);
  centre_->p_moreAction();
  ASSERT_TRUE(centre_->menuView());
  const auto& items = centre_->menuView()->models;
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.front()->title, OVLocalizedString("Message_Manage_Account"));
  EXPECT_EQ(items.front()->avatarUrl, "http://127.0.0.1:9/desk-photo.png");
  testsupport::clearListedPopups();
}

TEST_F(MessageCentreTest, MarkingAFolderReadChangesCountsOnlyWhenTheBackEndAgrees) {
  open();
  centre_->selectTab(2);
  ASSERT_TRUE(waitFor([&] { return list(2) && list(2)->conversations().size() == 1; }));
  auto gold = centre_->groups.at(2);
  gold->unReadChatCount = 3;
  list(2)->conversations()[0]->unreadCount = 4;
  centre_->updateCategoryView();
  centre_->longtapIndex = 2;
  control().fault({{"path", "/chat/chatCategory/clearUnRead"}, {"code", 500}});
  centre_->p_clearCategoryWith(gold->chatCategoryId);
  ASSERT_TRUE(waitFor([] { return !control().requests("/chat/chatCategory/clearUnRead").empty(); }));
  pause(0.3);
  EXPECT_EQ(gold->unReadChatCount, 3) << "refused: every count stays";
  EXPECT_EQ(centre_->folderTabs()->counts.at(2), 3);
  list(2)->conversations()[0]->unreadCount = 4;
  control().clearFaults();
  centre_->p_clearCategoryWith(gold->chatCategoryId);
  ASSERT_TRUE(waitFor([&] { return centre_->folderTabs()->counts.at(2) == 0; }));
  EXPECT_EQ(list(2)->conversations()[0]->unreadCount, 0);
  EXPECT_EQ(lastRequest("/chat/chatCategory/clearUnRead").at("params").as_object().at("chatCategoryId"), "6002");
}

TEST_F(MessageCentreTest, RenamingSendsOnlyANewNameAndKeepsTheLists) {
  open();
  centre_->longtapIndex = 1;
  const auto lists = centre_->chidleArray;
  control().clearRequests();
  centre_->p_updateChatCategory("VIP clients");
  centre_->p_updateChatCategory("");
  pause(0.3);
  EXPECT_TRUE(control().requests("/chat/chatCategory/update").empty()) << "the same name or none sends nothing";
  centre_->p_updateChatCategory("Top clients");
  ASSERT_TRUE(waitFor([&] { return centre_->groups.at(1)->name == "Top clients"; }));
  EXPECT_EQ(centre_->folderTabs()->titles.at(1), "Top clients");
  EXPECT_EQ(centre_->chidleArray, lists) << "the lists stay";
}

TEST_F(MessageCentreTest, GroupSendFromAllChatsWithoutRecordsOpensTheComposer) {
  open();
  centre_->longtapIndex = 0;
  centre_->p_groupSendAction();
  ASSERT_TRUE(waitFor([&] { return std::dynamic_pointer_cast<OVAdvisoryGroupSendController>(nav_->topViewController()) != nullptr; }));
  EXPECT_EQ(std::dynamic_pointer_cast<OVAdvisoryGroupSendController>(nav_->topViewController())->chatCategoryId, 0);
  EXPECT_FALSE(lastRequest("/chat/batchMsgRecord").at("params").as_object().contains("chatCategoryId"));
}

}  // namespace
}  // namespace resttest
