// The message centre against the simulated back end: the type card and folder tabs of the demo
// user, pushes updating conversation rows in place (or reloading a list that lacks the chat), and
// leaving a chat clearing its count here and on the back end. Rendered to $VUVUZ_RENDER_DIR.
#include "ChatScreenFixture.h"

#include "ADVISORY/ML/OVAdvisoryTypeModel.h"
#include "ADVISORY/VC/OVAdvisoryChildController.h"
#include "ADVISORY/VC/OVAdvisoryPagerController.h"
#include "ADVISORY/VW/TITLE/OVAdvisoryCategoryTitleView.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/VC/OVIMViewController.h"
#include "UIKit/Drawing/Render.h"
#include "UTIL/SOCKET/OVChatSocket.h"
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

}  // namespace
}  // namespace resttest
