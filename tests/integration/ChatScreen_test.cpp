// The chat screen against the simulated back end: opened by its link, a text sent with its local
// copy, a reply and a read mark pushed, an edit, a delete, a failed send retried as the same copy,
// a group's member count, and the forward popup's sends.
#include "ChatScreenFixture.h"
#include "AmrFrames.h"

#include "ADVISORY/VC/OVAdvisoryChildController.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "CHAT/ML/DATA/OVIMTeamSetInfoModel.h"
#include "CHAT/VC/GROUP/OVIMTeamSettingViewController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "CHAT/VW/BOX/OVIMBox.h"
#include "CHAT/VW/BOX/OVIMBoxViewController.h"
#include "CHAT/VW/BOX/OVIMNavigationTitleView.h"
#include "CHAT/VW/CELL/OVIMAdvisoryCells.h"
#include "CHAT/VW/CHAT/OVIMForwardAlert.h"
#include "UTIL/ROUTER/OVIMChatDetailRouterHandler.h"
#include "UTIL/SOCKET/OVChatSocket.h"
#include "CHAT/ML/DATA/OVIMMessageTable.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "CATEGORY/OVCommon.h"
#include "UIKit/Views/NavigationBar.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/ProgressHUD.h"
#include "support/ListedPopups.h"
#include "support/RenderPath.h"

#include <fstream>

#include <boost/json/serialize.hpp>

namespace resttest {
namespace {

namespace json = boost::json;
const std::string kDemoMessages = "/topic/new_message_10001";
const std::string kDemoReceipts = "/topic/message_read_ack_10001";

class ChatScreenFlow : public ChatScreenTest {
 protected:
  void SetUp() override {
    ChatScreenTest::SetUp();
    nav_->navigationBar()->setTranslucent(false);  // as the application's theme sets every bar
  }
  void TearDown() override {
    for (const auto& popup : testsupport::listedPopups<OVBasePopup>()) popup->ov_dismissPopup();
    waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); });
    testsupport::clearListedPopups();
    OVIMMessageTable::closeCurrent();
    ChatScreenTest::TearDown();
  }
  void render(const std::string& name) {
    pause(0.4);
    EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath(name).string(), 2)) << name;
  }
  static void send(OVIMViewController& chat, const std::string& text) {
    chat.chatBoxVC()->chatBox()->textView()->setText(text);
    chat.chatBoxVC()->chatBox()->send();
  }
  static OVIMViewController::Row lastOwn(const OVIMViewController& chat) {
    for (auto it = chat.dataSource.rbegin(); it != chat.dataSource.rend(); ++it)
      if ((*it)->u_isSender()) return *it;
    return nullptr;
  }
  // The private chat with the second demo user, as the chat list gives it.
  static std::shared_ptr<OVIMListModel> partnerChat() {
    auto chat = std::make_shared<OVIMListModel>();
    chat->chatId = 7001;
    chat->type = "PRIVATE";
    chat->imUserIdTo = 900002;
    chat->userIdTo = 10002;
    return chat;
  }
  static std::size_t withId(const OVIMViewController& chat, const std::string& id) {
    return std::size_t(std::count_if(chat.dataSource.begin(), chat.dataSource.end(),
                                     [&](const auto& r) { return r->id == id; }));
  }
};

TEST_F(ChatScreenFlow, ALinkOpensTheChatWhereATextIsSentAnsweredReadEditedAndDeleted) {
  auto chat = open(7001);
  ASSERT_TRUE(chat);
  EXPECT_EQ(chat->chatListModel->imUserIdTo, 900002);
  const auto screens = nav_->viewControllers().size();
  OVIMChatDetailRouterHandler::openChatWithId(7001);
  pause(0.3);
  EXPECT_EQ(nav_->viewControllers().size(), screens) << "the chat on top is not opened again";
  ASSERT_TRUE(waitFor([] { return control().push("front", kDemoMessages, "[]") >= 1; }));

  const auto before = chat->dataSource.size();
  control().clearRequests();
  send(*chat, "hello");
  ASSERT_GE(chat->dataSource.size(), before + 1) << "the local copy shows at once";
  const auto copy = lastOwn(*chat);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->content, "hello");
  EXPECT_EQ(copy->u_deliveryState, 1);
  ASSERT_TRUE(waitFor([&] { return copy->u_deliveryState == 2 && !copy->id.empty(); }))
      << copy->u_deliveryState << " " << copy->id << " " << json::serialize(control().requests("/chat/sendMsg"));
  EXPECT_EQ(lastRequest("/chat/sendMsg").at("params").at("chatType"), "PRIVATE");
  EXPECT_TRUE(waitFor([] { return !control().requests("/chat/readAck").empty(); }));

  // The partner's reply is pushed; the same push again adds nothing.
  const json::object reply{{"id", "7777001"}, {"chatId", 7001}, {"imUserIdFrom", 900002}, {"imUserIdTo", 900001},
                           {"fileType", "TEXT"}, {"content", "hi there"}, {"sendTime", copy->sendTime + 1000}};
  const auto withReply = chat->dataSource.size() + 1;
  control().push("front", kDemoMessages, json::serialize(reply));
  ASSERT_TRUE(waitFor([&] { return withId(*chat, "7777001") == 1; }));
  control().push("front", kDemoMessages, json::serialize(reply));
  pause(0.3);
  EXPECT_EQ(chat->dataSource.size(), withReply);
  // A push for another chat changes nothing.
  json::object other = reply;
  other["id"] = "7777002";
  other["chatId"] = 9999;
  control().push("front", kDemoMessages, json::serialize(other));
  control().push("front", kDemoReceipts, json::serialize(json::object{{"chatId", 7001}}));
  ASSERT_TRUE(waitFor([&] { return copy->u_hasRead(); }));
  EXPECT_EQ(withId(*chat, "7777002"), 0u);

  // Edit and delete work on the held message.
  chat->editMessage(copy);
  chat->editMessageRequest("hello again");
  ASSERT_TRUE(waitFor([&] { return copy->content == "hello again"; }));
  EXPECT_EQ(lastRequest("/chat/updateMsg").at("params").at("id"), json::value(copy->id));
  const auto rowsBefore = chat->dataSource.size();
  chat->deleteMessage(copy);
  ASSERT_TRUE(waitFor([&] { return chat->dataSource.size() < rowsBefore; }));
  EXPECT_EQ(withId(*chat, copy->id), 0u);
  EXPECT_EQ(lastRequest("/chat/deleteMsg").at("params").at("chatId"), "7001");
}

TEST_F(ChatScreenFlow, AFailedSendShowsItsRetryAndTheRetrySendsTheSameCopy) {
  auto chat = open(7001);
  ASSERT_TRUE(chat);
  control().fault({{"path", "/chat/sendMsg"}, {"code", 500}});
  send(*chat, "are you there?");
  const auto copy = lastOwn(*chat);
  ASSERT_TRUE(copy);
  ASSERT_TRUE(waitFor([&] { return copy->u_deliveryState == 3; }));
  control().clearFaults();
  const auto rows = chat->dataSource.size();
  auto cell = ui::ReusableView::create<OVIMAdvisoryTextCell>(ui::TableViewCellStyle::Default, "TEXT");
  cell->setDataModel(copy);
  chat->reSendMessage(*cell);
  ASSERT_TRUE(waitFor([&] { return copy->u_deliveryState == 2 && !copy->id.empty(); }));
  EXPECT_EQ(chat->dataSource.size(), rows) << "the retry adds no row";
}

TEST_F(ChatScreenFlow, AGroupShowsItsMemberCountAndSendsNoReadReceipt) {
  auto chat = open(7002);
  ASSERT_TRUE(chat);
  ASSERT_TRUE(chat->chatListModel->u_isGroup());
  ASSERT_TRUE(waitFor([&] { return chat->titleView->titleLabel->text().find('3') != std::string::npos; }));
  control().clearRequests();
  send(*chat, "morning all");
  const auto copy = lastOwn(*chat);
  ASSERT_TRUE(waitFor([&] { return copy && copy->u_deliveryState == 2; }));
  EXPECT_TRUE(control().requests("/chat/readAck").empty());
  EXPECT_FALSE(chat->chatBoxVC()->chatBox()->banned());
}

TEST_F(ChatScreenFlow, AForwardSendsTheMessageThenANoteOfAnyNonEmptyText) {
  const auto target = partnerChat();
  auto message = std::make_shared<OVIMMessageDataModel>();
  message->content = "Gold at 2,320";
  struct Case {
    const char* note;
    std::size_t sends;
  } cases[] = {{"", 1}, {"  ", 2}, {"look", 2}};
  for (const auto& c : cases) {
    control().clearRequests();
    auto popup = OVIMForwardAlert::viewWithChatListModel(target, message);
    popup->forwardField->setText(c.note);
    popup->p_sendAction();
    ASSERT_TRUE(waitFor([&] { return control().requests("/chat/sendMsg").size() >= c.sends; })) << c.note;
    pause(0.3);
    const auto sent = control().requests("/chat/sendMsg");
    ASSERT_EQ(sent.size(), c.sends) << "note \"" << c.note << "\"";
    EXPECT_EQ(sent.front().at("params").at("content"), "Gold at 2,320");
    if (c.sends == 2) {
      EXPECT_EQ(sent.back().at("params").at("content"), c.note);
    }
  }
}

// Forwarded into the chat the list was opened from: back in it, the copy is there, and the user
// was told that it went.
TEST_F(ChatScreenFlow, AMessageForwardedIntoTheOpenChatShowsThereWithAWord) {
  auto chat = open(7001);
  ASSERT_TRUE(chat);
  auto message = std::make_shared<OVIMMessageDataModel>();
  message->content = "Forward me: gold at 2,320";
  auto list = std::make_shared<OVAdvisoryChildController>();
  list->setForwardModel(message);
  nav_->pushViewController(list, false);
  pause(0.3);
  auto popup = OVIMForwardAlert::viewWithChatListModel(partnerChat(), message);
  popup->ov_showAlertPopupOn(list);
  ASSERT_TRUE(waitFor([] { return !testsupport::listedPopups<OVIMForwardAlert>().empty(); }));
  popup->p_sendAction();
  ASSERT_TRUE(waitFor([&] { return nav_->topViewController() == chat; })) << "the list went back to the chat";
  ASSERT_TRUE(waitFor([&] {
    return std::any_of(chat->dataSource.begin(), chat->dataSource.end(),
                       [&](const auto& row) { return row->u_isSender() && row->content == message->content; });
  })) << "the forwarded copy";
  auto hud = ui::ProgressHUD::forView(*window_);
  ASSERT_TRUE(hud);
  EXPECT_EQ(hud->label()->text(), OVLocalizedString("Chat_Forwarded"));
}

TEST_F(ChatScreenFlow, AFolderWithoutChatsSaysHowChatsGetIntoIt) {
  const std::string me = OVCustomerManager::sharedManager().imUserId();
  ASSERT_EQ(answer([&](OVCompletionClosure done) { OVIMNetService::addChatCategoryWithChatIds("7001", me, "Empty", done); })
                .responseCode,
            200);
  const OVResponse folders = answer([&](OVCompletionClosure done) {
    OVIMNetService::getChatCategoryListWithModelClass(OVModelClass::of<OVIMCategoryInfoModel>(), me, done);
  });
  std::shared_ptr<OVIMCategoryInfoModel> folder;
  for (const auto& f : folders.models<OVIMCategoryInfoModel>())
    if (f && f->name == "Empty") folder = f;
  ASSERT_TRUE(folder);
  ASSERT_EQ(answer([&](OVCompletionClosure done) {
              OVIMNetService::deleteChatWithChatCategoryId(std::to_string(folder->chatCategoryId), "7001", done);
            }).responseCode,
            200);
  auto list = std::make_shared<OVAdvisoryChildController>();
  list->setGroupModel(folder);
  nav_->pushViewController(list, false);
  std::shared_ptr<PageLoadView> cover;
  ASSERT_TRUE(waitFor([&] { return (cover = ov_existingPageLoadView(*list->tableView())) && !cover->isHidden(); }));
  EXPECT_EQ(cover->textLable()->text(), OVLocalizedString("Chat_Folder_Empty_Tip"));
}

TEST_F(ChatScreenFlow, TheSignedInAccountsHistoryTableOpensWithItsRecordAndClosesAtLogOut) {
  ASSERT_NE(OVIMMessageTable::current(), nullptr) << "opened when the user's record arrived";
  const std::string userId = OVCustomerManager::sharedManager().user()->userId;
  EXPECT_EQ(OVIMMessageTable::current()->path().filename(), OVIMMessageTable::fileNameForUser(userId));
  OVCustomerManager::sharedManager().logout();
  EXPECT_EQ(OVIMMessageTable::current(), nullptr) << "the next user never reads this one's messages";
}

TEST_F(ChatScreenFlow, CachedMessagesShowAtOnceAndTheNewerOnesAreAppendedStoredAndAcknowledged) {
  ASSERT_TRUE(OVIMMessageTable::openCurrent(RestTest::root_.path(), "10001"));
  std::vector<OVIMMessageDataModel> cached;
  for (int i = 0; i < 5; ++i) {
    OVIMMessageDataModel m;
    m.id = "cached-" + std::to_string(i);
    m.chatId = 7001;
    m.imUserIdFrom = 900002;
    m.content = "cached " + std::to_string(i);
    m.sendTime = 1.0e12 + i * 60000;  // September 2001: older than anything on the server
    cached.push_back(m);
  }
  ASSERT_TRUE(OVIMMessageTable::current()->saveOrUpdate(cached));
  control().clearRequests();
  OVIMChatDetailRouterHandler::openChatWithId(7001);
  std::shared_ptr<OVIMViewController> chat;
  ASSERT_TRUE(waitFor([&] { return chat = std::dynamic_pointer_cast<OVIMViewController>(nav_->topViewController()); }));
  EXPECT_EQ(chat->dataSource.size(), 6u) << "a day row and the 5 cached messages, before any answer";
  EXPECT_EQ(chat->dataSource[1]->id, "cached-0");
  ASSERT_TRUE(waitFor([&] { return chat->dataSource.size() > 6; }));
  EXPECT_TRUE(OVIMViewController::isDayRow(*chat->dataSource[6])) << "the newer ones start another day";
  EXPECT_GT(OVIMMessageTable::current()->findWithChatId(7001, 1.0e15, 1000).size(), 5u) << "and are stored";
  EXPECT_TRUE(waitFor([] { return !control().requests("/chat/readAck").empty(); }));
  EXPECT_TRUE(control().requests("/chat/getHistoryMessage").empty()) << "the cache answered the opening";
  render("chat-cached-then-newer.png");
}

// The link checks the chat against the user's chat list; when that list does not come, the link
// says so instead of doing nothing.
TEST_F(ChatScreenFlow, AChatLinkWhoseChatListFailsShowsTheNetworkError) {
  control().fault({{"path", "/chat/chatList"}, {"code", 500}});
  const auto screens = nav_->viewControllers().size();
  OVIMChatDetailRouterHandler::openChatWithId(7001);
  std::shared_ptr<ui::ProgressHUD> hud;
  ASSERT_TRUE(waitFor([&] { return (hud = ui::ProgressHUD::forView(*window_)) && !hud->isHidden(); }));
  EXPECT_EQ(hud->mode(), ui::ProgressHUD::Mode::Text);
  EXPECT_EQ(hud->label()->text(), OVLocalizedString("Net_Error"));
  EXPECT_EQ(nav_->viewControllers().size(), screens);
  control().clearFaults();
}

TEST_F(ChatScreenFlow, AnEmptyCacheOpensOnTheServersFirstPageOldestFirst) {
  control().clearRequests();
  auto chat = open(7001);
  ASSERT_TRUE(chat);
  const auto asked = lastRequest("/chat/getHistoryMessage").at("params").as_object();
  EXPECT_EQ(asked.at("pageNo"), "1");
  EXPECT_EQ(asked.at("pageSize"), "20");
  ASSERT_TRUE(OVIMViewController::isDayRow(*chat->dataSource.front()));
  double last = 0;
  for (const auto& row : chat->dataSource)
    if (!OVIMViewController::isDayRow(*row)) {
      EXPECT_GE(row->sendTime, last);
      last = row->sendTime;
    }
  EXPECT_TRUE(waitFor([] { return !control().requests("/chat/readAck").empty(); }));
  render("chat-private.png");
  chat->showMenuSheetWithMessage(lastOwn(*chat));
  render("chat-sheet.png");
  for (const auto& popup : testsupport::listedPopups<OVBasePopup>()) popup->ov_dismissPopup();
  ASSERT_TRUE(waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); }));
  chat->quoteMessage(lastOwn(*chat));
  render("chat-quote-bar.png");
  chat->closeQuote();
  control().fault({{"path", "/chat/sendMsg"}, {"code", 500}});
  send(*chat, "are you there?");
  ASSERT_TRUE(waitFor([&] { return lastOwn(*chat)->u_deliveryState == 3; }));
  render("chat-failed-send.png");
}

// The quote bar lies on the list's bottom: the list's end moves up above it, so the newest message
// stays in view, and when the input bar rises (the keyboard) the bar rises with the list's bottom.
TEST_F(ChatScreenFlow, TheQuoteBarKeepsToTheListsBottomAndHidesNoMessage) {
  auto chat = open(7001);
  ASSERT_TRUE(chat);
  ASSERT_TRUE(waitFor([&] { return !chat->dataSource.empty(); }));
  auto& table = *chat->tableView();
  const auto newestBottom = [&] {
    const ui::Rect row = table.rectForRowAtIndexPath({0, int64_t(chat->dataSource.size()) - 1});
    return table.ui::View::frame().minY() + row.maxY() - table.contentOffset().y;
  };
  const auto listBottom = [&] { return table.ui::View::frame().maxY(); };
  chat->quoteMessage(lastOwn(*chat));
  pause(0.3);
  EXPECT_EQ(chat->quoteView->frame().maxY(), listBottom());
  EXPECT_LE(newestBottom(), chat->quoteView->frame().minY() + 0.5) << "the newest message is not under the bar";

  chat->chatBoxViewControllerDidChangeChatBoxHeight(*chat->chatBoxVC(), OVIMBox::boxHeight() + 250);
  pause(0.3);
  EXPECT_EQ(chat->quoteView->frame().maxY(), listBottom()) << "the bar rises with the input bar";
  EXPECT_LE(newestBottom(), chat->quoteView->frame().minY() + 0.5);

  chat->closeQuote();
  chat->chatBoxViewControllerDidChangeChatBoxHeight(*chat->chatBoxVC(), OVIMBox::boxHeight());
  pause(0.3);
  EXPECT_EQ(table.contentInset().bottom, 0) << "without the bar the list reaches its bottom again";
  EXPECT_LE(newestBottom(), listBottom() + 0.5);
}

// The input bar at rest, over a panel and back stands on the screen's bottom edge, with the list
// ending where it begins: no blank band under the panel or the bar.
TEST_F(ChatScreenFlow, TheInputBarStandsOnTheScreensBottomAtEveryHeight) {
  auto chat = open(7001);
  ASSERT_TRUE(chat);
  const auto& box = *chat->chatBoxVC()->view();
  const double screenBottom = window_->bounds().height();
  const auto boxTop = [&] { return box.convertRectTo(box.bounds(), window_.get()).minY(); };
  const auto listBottom = [&] {
    const auto& table = *chat->tableView();
    return table.convertRectTo(table.bounds(), window_.get()).maxY();
  };
  const double panel = 62 + OVIMBoxViewController::panelHeight();
  for (double height : {OVIMBox::boxHeight(), panel, OVIMBox::boxHeight() + 250, OVIMBox::boxHeight()}) {
    chat->chatBoxViewControllerDidChangeChatBoxHeight(*chat->chatBoxVC(), height);
    pause(0.3);
    EXPECT_DOUBLE_EQ(boxTop(), screenBottom - height) << height;
    EXPECT_DOUBLE_EQ(listBottom(), boxTop()) << height;
  }
}

TEST_F(ChatScreenFlow, AChatWithoutAnIdAsksNoHistory) {
  auto chat = std::make_shared<OVIMViewController>();
  chat->chatListModel = std::make_shared<OVIMListModel>();
  chat->chatListModel->imUserIdTo = 900003;
  chat->chatListModel->type = "PRIVATE";
  control().clearRequests();
  nav_->pushViewController(chat, false);
  pause(0.3);
  EXPECT_TRUE(chat->dataSource.empty());
  for (const char* path : {"/chat/getHistoryMessage", "/chat/getHistoryMessageList", "/chat/getHistoryMessageListReverse"})
    EXPECT_TRUE(control().requests(path).empty()) << path;
}

TEST_F(ChatScreenFlow, TheGroupSendModeTitlesItselfListsTheReceiversAndLoadsNothing) {
  auto chat = std::make_shared<OVIMViewController>();
  chat->isGroupSend = true;
  for (const char* name : {"trader", "Aiko Desk"}) {
    auto c = std::make_shared<OVIMListModel>();
    c->name = name;
    chat->groupSendChatList.push_back(c);
  }
  control().clearRequests();
  nav_->pushViewController(chat, false);
  pause(0.3);
  EXPECT_TRUE(chat->titleButtons->isHidden());
  EXPECT_TRUE(chat->groupSendHeader);
  EXPECT_TRUE(control().requests("/chat/getHistoryMessage").empty());
  render("chat-group-send.png");
}

TEST_F(ChatScreenFlow, AGroupChatRenders) {
  auto chat = open(7002);
  ASSERT_TRUE(chat);
  ASSERT_TRUE(waitFor([&] { return chat->titleView->titleLabel->text().find('3') != std::string::npos; }));
  render("chat-group.png");
}

TEST_F(ChatScreenFlow, AGroupChatsSettingsButtonOpensTheGroupSettings) {
  auto chat = open(7002);
  ASSERT_TRUE(chat);
  chat->settingButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  std::shared_ptr<OVIMTeamSettingViewController> settings;
  ASSERT_TRUE(waitFor([&] {
    settings = std::dynamic_pointer_cast<OVIMTeamSettingViewController>(nav_->topViewController());
    return settings && settings->infoModel;
  }));
  EXPECT_EQ(settings->model, chat->chatListModel);
  EXPECT_EQ(settings->infoModel->groupName, "Gold desk");
  // A saved new name reaches the chat's title.
  settings->infoModel->groupName = "Gold room";
  settings->p_updateGroupInfo({{"groupName", "Gold room"}}, true);
  ASSERT_TRUE(waitFor([&] { return chat->titleView->titleLabel->text().starts_with("Gold room"); }))
      << chat->titleView->titleLabel->text();
  nav_->popToRootViewController(false);
}

TEST_F(ChatScreenFlow, AFailedForwardShowsTheServersMessageAndARetryAfterAFailedNoteSendsOnlyTheNote) {
  const auto target = partnerChat();
  auto message = std::make_shared<OVIMMessageDataModel>();
  message->content = "Gold at 2,320";
  auto popup = OVIMForwardAlert::viewWithChatListModel(target, message);
  popup->ov_showAlertPopupOn(root_);
  render("chat-forward-popup.png");
  popup->forwardField->setText("look");
  popup->forwardSent = true;  // as after the forwarded message was accepted
  control().clearRequests();
  control().fault({{"path", "/chat/sendMsg"}, {"code", 500}, {"msg", "try again later"}});
  popup->p_sendAction();
  ASSERT_TRUE(waitFor([&] {
    const auto top = OVCommon::currentViewController();
    auto hud = top ? ui::ProgressHUD::forView(*top->view()) : nullptr;
    return hud && hud->mode() != ui::ProgressHUD::Mode::Indeterminate && hud->label()->text() == "try again later";
  }));
  control().clearFaults();
  popup->p_sendAction();
  ASSERT_TRUE(waitFor([] { return control().requests("/chat/sendMsg").size() >= 2; }));
  pause(0.3);
  const auto sent = control().requests("/chat/sendMsg");
  ASSERT_EQ(sent.size(), 2u);
  for (const auto& r : sent) EXPECT_EQ(r.at("params").at("content"), "look") << "only the note goes again";
}

TEST_F(ChatScreenFlow, AVoiceOf39SecondsGoesAs3AndAFailedUploadSendsNothing) {
  auto chat = open(7001);
  ASSERT_TRUE(chat);
  const auto file = RestTest::root_.path() / "voice.amr";
  std::ofstream(file, std::ios::binary) << amrFrames(195);  // 3.9 s
  control().clearRequests();
  const auto rows = chat->dataSource.size();
  control().fault({{"path", "/common/upload"}, {"code", 500}, {"msg", "storage full"}});
  chat->sendAuidoMessage(file.string());
  ASSERT_TRUE(waitFor([] { return !control().requests("/common/upload").empty(); }));
  pause(0.5);
  EXPECT_TRUE(control().requests("/chat/sendMsg").empty()) << "no message without its file";
  EXPECT_EQ(chat->dataSource.size(), rows);
  control().clearFaults();
  chat->sendAuidoMessage(file.string());
  ASSERT_TRUE(waitFor([] { return !control().requests("/chat/sendMsg").empty(); }));
  const auto sent = lastRequest("/chat/sendMsg").at("params").as_object();
  EXPECT_EQ(sent.at("fileType"), "AUDIO");
  EXPECT_EQ(sent.at("audioDuration"), "3");
  EXPECT_EQ(lastOwn(*chat)->audioDuration, 3);
}

TEST_F(ChatScreenFlow, AFoundMessageOpensInTheMiddleOfItsNeighboursAndTypingReturnsToTheLatest) {
  // The seeded chat's messages, newest first, to pick one in the middle.
  const auto all = answer([](OVCompletionClosure done) {
    OVIMNetService::getHistoryMessageListWithModelClass(OVModelClass::of<OVIMMessageDataModel>(), "7001", 100,
                                                        OVIMNetService::kNoStartSendTime, done);
  });
  const auto listed = all.models<OVIMMessageDataModel>();
  ASSERT_GE(listed.size(), 3u);
  const auto found = listed[listed.size() / 2];
  auto chat = std::make_shared<OVIMViewController>();
  chat->chatListModel = partnerChat();
  chat->locationModel = found;
  nav_->pushViewController(chat, false);
  ASSERT_TRUE(waitFor([&] { return chat->dataSource.size() > 2; }));
  std::size_t before = 0, after = 0;
  bool seen = false;
  for (const auto& row : chat->dataSource) {
    if (OVIMViewController::isDayRow(*row)) continue;
    if (row == found) seen = true;
    else (seen ? after : before)++;
  }
  EXPECT_TRUE(seen);
  EXPECT_EQ(before, listed.size() - listed.size() / 2 - 1);  // older than it (the list is newest first)
  EXPECT_EQ(after, listed.size() / 2);
  EXPECT_TRUE(control().requests("/chat/getHistoryMessage").empty());
  chat->jumpToLatest();
  EXPECT_FALSE(chat->locationModel);
  ASSERT_TRUE(waitFor([] { return !control().requests("/chat/getHistoryMessage").empty(); }));
}

TEST_F(ChatScreenFlow, APushFollowsTheListOnlyWithinFiftyPointsOfItsEnd) {
  auto chat = open(7001);
  ASSERT_TRUE(chat);
  ASSERT_TRUE(waitFor([] { return control().push("front", kDemoMessages, "[]") >= 1; }));
  auto table = chat->tableView();
  table->layoutIfNeeded();
  const auto push = [&](const std::string& id) {
    const json::object m{{"id", id}, {"chatId", 7001}, {"imUserIdFrom", 900002}, {"fileType", "TEXT"},
                         {"content", "tick " + id}, {"sendTime", 4.1e12}};
    control().push("front", kDemoMessages, json::serialize(m));
    ASSERT_TRUE(waitFor([&] { return withId(*chat, id) == 1; }));
    table->layoutIfNeeded();
  };
  const auto atEnd = [&] {
    return table->contentOffset().y + table->ui::View::frame().size.height >= table->contentSize().height - 1;
  };
  chat->scrollToBottom();
  push("8800001");
  EXPECT_TRUE(atEnd()) << "at the end, the list follows";
  table->setContentOffset({0, 0}, false);
  push("8800002");
  EXPECT_EQ(table->contentOffset().y, 0) << "scrolled up, the list stays";
}

TEST_F(ChatScreenFlow, AGroupSendToThreeGoesAsOneBatchAndShowsOnce) {
  auto chat = std::make_shared<OVIMViewController>();
  chat->isGroupSend = true;
  chat->chatCategoryId = 0;
  // The demo user's three private chats, as the chat list gives them; one without a name.
  control().call("POST", "/__sim/chat/receivers");
  const OVResponse listed = answer([](OVCompletionClosure d) {
    return OVIMNetService::getChatListWithModelClass(OVModelClass::of<OVIMListModel>(), "", "900001", d);
  });
  for (const auto& c : listed.models<OVIMListModel>())
    if (!c->u_isGroup()) chat->groupSendChatList.push_back(c);
  ASSERT_EQ(chat->groupSendChatList.size(), 3u);
  chat->groupSendChatList[1]->name = "";
  nav_->pushViewController(chat, false);
  control().clearRequests();
  send(*chat, "Gold desk opens at 9");
  ASSERT_TRUE(waitFor([&] { return lastOwn(*chat) && lastOwn(*chat)->u_deliveryState == 2; }));
  const auto batches = control().requests("/chat/sendMsg/batch");
  ASSERT_EQ(batches.size(), 1u);
  const auto& params = batches.front().at("params").as_object();
  EXPECT_EQ(params.at("chatList").as_array().size(), 3u);
  EXPECT_EQ(params.at("receiveCount"), 3);
  EXPECT_EQ(params.at("receiveNames"), "trader,,expiring");
  EXPECT_EQ(chat->dataSource.size(), 1u) << "shown once, alone";
  EXPECT_TRUE(control().requests("/chat/sendMsg").empty());
}

TEST_F(ChatScreenFlow, AnEchoOfACopyStillSendingIsNotAddedAgain) {
  auto chat = open(7001);
  ASSERT_TRUE(chat);
  ASSERT_TRUE(waitFor([] { return control().push("front", kDemoMessages, "[]") >= 1; }));
  control().fault({{"path", "/chat/sendMsg"}, {"hold", true}});
  send(*chat, "echo me");
  const auto copy = lastOwn(*chat);
  const auto rows = chat->dataSource.size();
  const json::object echo{{"id", "7777100"}, {"chatId", 7001}, {"imUserIdFrom", 900001}, {"imUserIdTo", 900002},
                          {"fileType", "TEXT"}, {"content", "echo me"}, {"sendTime", copy->sendTime}};
  control().push("front", kDemoMessages, json::serialize(echo));
  ASSERT_TRUE(waitFor([&] { return copy->id == "7777100"; }));
  EXPECT_EQ(chat->dataSource.size(), rows);
  releaseWhenHeld("/chat/sendMsg");
  ASSERT_TRUE(waitFor([&] { return copy->u_deliveryState == 2; }));
  EXPECT_EQ(chat->dataSource.size(), rows);
}

TEST_F(ChatScreenFlow, AMutedMemberIsLockedAndALaterAnswerUnlocksTheBar) {
  auto chat = open(7002);
  ASSERT_TRUE(chat);
  control().fault({{"path", "/chat/group/getBannedStatus"}, {"data", true}});
  chat->viewWillAppear(false);
  ASSERT_TRUE(waitFor([&] { return chat->chatBoxVC()->chatBox()->banned(); }));
  control().clearFaults();
  chat->viewWillAppear(false);
  ASSERT_TRUE(waitFor([&] { return !chat->chatBoxVC()->chatBox()->banned(); }));
}

TEST_F(ChatScreenFlow, TheForwardListShowsThePopupUnlessTheUserIsMutedInTheGroup) {
  auto list = std::make_shared<OVAdvisoryChildController>();
  auto message = std::make_shared<OVIMMessageDataModel>();
  message->content = "Gold at 2,320";
  list->setForwardModel(message);
  nav_->pushViewController(list, false);
  ASSERT_TRUE(waitFor([&] { return list->conversations().size() >= 2; }));
  std::shared_ptr<OVIMListModel> group;
  for (const auto& row : list->conversations())
    if (row->u_isGroup()) group = row;
  ASSERT_TRUE(group);
  control().fault({{"path", "/chat/group/getBannedStatus"}, {"data", true}});
  list->p_forwardTo(group);
  ASSERT_TRUE(waitFor([&] {
    auto hud = ui::ProgressHUD::forView(*list->view());
    return hud && hud->label()->text() == OVLocalizedString("Living_Banned");
  }));
  EXPECT_TRUE(testsupport::listedPopups<OVIMForwardAlert>().empty());
  control().clearFaults();
  list->p_forwardTo(group);
  ASSERT_TRUE(waitFor([] { return !testsupport::listedPopups<OVIMForwardAlert>().empty(); }));
  render("chat-forward-list-popup.png");
}

}  // namespace
}  // namespace resttest
