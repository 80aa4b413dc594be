#include "CHAT/VC/CHAT/OVIMViewController.h"

#include "CHAT/TOOL/OVAdvisoryHelper.h"
#include "CHAT/TOOL/OVApplicationMediaManager.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "CHAT/VW/BOX/OVIMNavigationTitleView.h"
#include "CHAT/VW/CELL/OVIMAdvisoryCells.h"
#include "CHAT/VW/CELL/OVIMAdvisoryQuoteCell.h"
#include "CHAT/VW/CELL/OVIMAdvisoryVideoCell.h"
#include "CHAT/VW/CHAT/OVIMForwardAlert.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Date.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UIKit/Application/Screen.h"
#include "support/DeviceTimeZone.h"
#include "support/FixedTextMeasurer.h"
#include "support/ManualClock.h"
#include "support/TemporaryDataRoot.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

namespace {

using Rows = OVIMViewController::Rows;
constexpr std::int64_t kOwn = 900001, kPartner = 900002;

// Milliseconds of a UTC time in 2026.
double at(int month, int day, int hour = 12) {
  static const int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const double days = 20454 + before[month - 1] + (day - 1);  // 2026-01-01 is day 20454
  return (days * 86400 + hour * 3600) * 1000;
}

OVIMViewController::Row msg(double sendTime, const std::string& id = "", bool own = false,
                            const std::string& type = TypeText) {
  auto m = std::make_shared<OVIMMessageDataModel>();
  m->sendTime = sendTime;
  m->id = id;
  m->fileType = type;
  m->imUserIdFrom = own ? kOwn : kPartner;
  return m;
}

// "D" for a day row, else the message id.
std::string shape(const Rows& rows) {
  std::string out;
  for (const auto& r : rows) out += (OVIMViewController::isDayRow(*r) ? std::string("D") : r->id) + " ";
  return out;
}

class ChatScreenRows : public testsupport::ManualClockTest {
 protected:
  ChatScreenRows() {
    auto user = std::make_shared<OVCustomerModel>();
    user->imUserInfo = std::make_shared<OVIMImUserInfoModel>();
    user->imUserInfo->imUserId = kOwn;
    OVCustomerManager::sharedManager().updateUserInfo(user);
  }
  ~ChatScreenRows() override { OVCustomerManager::sharedManager().updateUserInfo(nullptr); }
  testsupport::DeviceTimeZone zone_{"UTC"};
};

TEST_F(ChatScreenRows, DayRowsIntroduceEachDayOfABlock) {
  struct Case {
    const char* name;
    Rows block;
    std::string expected;
  } cases[] = {
      {"empty", {}, ""},
      {"one", {msg(at(1, 5), "a")}, "D a "},
      {"same day", {msg(at(1, 5, 9), "a"), msg(at(1, 5, 18), "b")}, "D a b "},
      {"5 Jan, 5 Feb", {msg(at(1, 5), "a"), msg(at(2, 5), "b")}, "D a D b "},
  };
  for (const auto& c : cases) EXPECT_EQ(shape(OVIMViewController::handleToInsertTimeData(c.block)), c.expected) << c.name;
  const auto rows = OVIMViewController::handleToInsertTimeData({msg(at(1, 5), "a"), msg(at(2, 5), "b")});
  EXPECT_EQ(rows[0]->content, "1/5/2026");
  EXPECT_EQ(rows[2]->content, "2/5/2026");
  EXPECT_TRUE(rows[0]->id.empty());
  EXPECT_EQ(rows[0]->sendTime, 0);
}

TEST_F(ChatScreenRows, TodaysLabelAddsTheWordForToday) {
  const double today = foundation::Date::now().secondsSince1970() * 1000;
  EXPECT_EQ(OVIMViewController::dateString(*msg(today)),
            OVIMViewController::dateString(*msg(today)).substr(0, 5) + " " + OVLocalizedString("Calendar_Today"));
  EXPECT_EQ(OVIMViewController::dateString(*msg(today - 3 * 86400 * 1000)).size(), 5u);
}

TEST_F(ChatScreenRows, JoiningBlocksKeepsOneDayRowPerDay) {
  using V = OVIMViewController;
  const auto older = V::handleToInsertTimeData({msg(at(3, 1, 9), "a")});
  struct Case {
    const char* name;
    Rows older, newer;
    std::string expected;
  } cases[] = {
      {"newer block of the same day drops its day row", older, V::handleToInsertTimeData({msg(at(3, 1, 18), "b")}),
       "D a b "},
      {"newer block of another day keeps it", older, V::handleToInsertTimeData({msg(at(3, 2), "b")}), "D a D b "},
      {"a single message of a new day gets one", older, {msg(at(3, 2), "b")}, "D a D b "},
      {"a single message of the same day does not", older, {msg(at(3, 1, 20), "b")}, "D a b "},
      {"into an empty list it stands alone", {}, {msg(at(3, 2), "b")}, "b "},
  };
  for (const auto& c : cases) EXPECT_EQ(shape(V::appendArrayWithArray1(c.older, c.newer)), c.expected) << c.name;
}

TEST_F(ChatScreenRows, RemovingAMessageTakesADayRowLeftEmpty) {
  using V = OVIMViewController;
  const auto a = msg(at(4, 1, 9), "a"), b = msg(at(4, 1, 10), "b"), c = msg(at(4, 2), "c"), d = msg(at(4, 3), "d");
  struct Case {
    const char* name;
    OVIMViewController::Row removed;
    std::string expected;
  } cases[] = {
      {"one of two of a day", a, "D b D c D d "},
      {"the only one of a day", c, "D a b D d "},
      {"the newest, alone on its day", d, "D a b D c "},
  };
  for (const auto& k : cases) {
    auto rows = V::handleToInsertTimeData({a, b, c, d});
    EXPECT_TRUE(V::removeRowKeepingDays(rows, k.removed)) << k.name;
    EXPECT_EQ(shape(rows), k.expected) << k.name;
  }
  // The message is held, not its index: older rows put in front move it, and it is still found.
  auto rows = V::handleToInsertTimeData({c, d});
  rows = V::appendArrayWithArray1(V::handleToInsertTimeData({msg(at(3, 30), "x"), msg(at(3, 31), "y")}), rows);
  std::vector<std::size_t> removed;
  ASSERT_TRUE(V::removeRowKeepingDays(rows, c, &removed));
  EXPECT_EQ(shape(rows), "D x D y D d ");
  EXPECT_EQ(removed, (std::vector<std::size_t>{4, 5}));
  EXPECT_FALSE(V::removeRowKeepingDays(rows, c)) << "a row already gone is not found again";
}

TEST_F(ChatScreenRows, TheSheetOffersEditAndDeleteOnOwnMessagesOnly) {
  using Keys = std::vector<std::string>;
  struct Case {
    const char* type;
    bool own;
    Keys keys;
  } cases[] = {
      {TypeText, true, {"Btn_Quote", "Btn_Forward", "Btn_Copy", "Btn_Edit", "Btn_Delete"}},
      {TypeText, false, {"Btn_Quote", "Btn_Forward", "Btn_Copy"}},
      {TypePic, true, {"Btn_Quote", "Btn_Forward", "Btn_Delete"}},
      {TypePic, false, {"Btn_Quote", "Btn_Forward"}},
      {TypeVoice, true, {"Btn_Quote", "Btn_Delete"}},
      {TypeVoice, false, {"Btn_Quote"}},
      {"VIDEO", true, {"Btn_Quote", "Btn_Forward", "Btn_Delete"}},
      {"VIDEO", false, {"Btn_Quote", "Btn_Forward"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OVIMViewController::menuItemKeysForMessage(*msg(at(1, 1), "m", c.own, c.type)), c.keys)
        << c.type << (c.own ? " own" : " partner's");
}

TEST_F(ChatScreenRows, EachKindOfMessageGetsItsRowAndAVideoTheVideoRow) {
  ui::ScopedMainScreen screen{{{375, 812}, 3, {}}};
  ScopedFixedTextMeasurer measurer;
  auto chat = std::make_shared<OVIMViewController>();
  chat->chatListModel = std::make_shared<OVIMListModel>();
  chat->chatListModel->type = "GROUP";
  chat->loadViewIfNeeded();
  const auto kindOf = [](const ui::TableViewCellPtr& c) -> std::string {
    if (std::dynamic_pointer_cast<OVIMAdvisoryVideoCell>(c)) return "video";
    if (std::dynamic_pointer_cast<OVIMAdvisoryQuoteCell>(c)) return "quote";
    if (std::dynamic_pointer_cast<OVIMAdvisoryImageCell>(c)) return "picture";
    if (std::dynamic_pointer_cast<OVIMAdvisoryVoiceCell>(c)) return "voice";
    if (std::dynamic_pointer_cast<OVIMAdvisoryTextCell>(c)) return "text";
    return "other";
  };
  struct Case {
    const char* fileType;
    bool quotes;
    const char* kind;
  };
  const Case cases[] = {
      {"TEXT", false, "text"},   {"IMAGE", false, "picture"}, {"AUDIO", false, "voice"},
      {"VIDEO", false, "video"}, {"VIDEO", true, "quote"},
      {"NQFile", false, "text"},  // no row of its own: shown as text
  };
  Rows rows;
  for (const auto& c : cases) {
    auto m = msg(at(1, 5, 9) + double(rows.size()) * 1000, std::to_string(rows.size()));
    m->fileType = c.fileType;
    if (c.quotes) m->quoteMessage = R"({"fileType":"TEXT","content":"q"})";
    rows.push_back(m);
  }
  chat->dataSource = rows;
  auto table = chat->tableView();
  table->reloadData();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto cell = chat->cellForRowAtIndexPath(*table, {0, std::int64_t(i)});
    EXPECT_EQ(kindOf(cell), cases[i].kind) << cases[i].fileType << (cases[i].quotes ? " quoting" : "");
  }
}

TEST_F(ChatScreenRows, ACatchUpRepeatsAfterAFullPageAndDropsWhatTheOverlapBringsAgain) {
  // A page newest first of `count` messages from id `first` up, two of them per millisecond.
  auto page = [](int first, int count) {
    Rows rows;
    for (int i = first + count - 1; i >= first; --i) rows.push_back(msg(at(5, 1) + i / 2, std::to_string(i)));
    return rows;
  };
  struct Case {
    const char* name;
    Rows page, held;
    std::size_t fresh;
    bool again;
  } cases[] = {
      {"a full page asks again", page(0, 10000), {}, 10000, true},
      {"one short of full ends", page(0, 9999), {}, 9999, false},
      {"the overlap's held ids are dropped", page(9998, 10000), page(9990, 10), 9998, true},
      {"a full page with nothing new ends", page(0, 10000), page(0, 10000), 0, false},
  };
  for (const auto& c : cases) {
    const auto step = OVIMViewController::catchUpStep(c.page, c.held, 10000);
    EXPECT_EQ(step.fresh.size(), c.fresh) << c.name;
    EXPECT_EQ(step.again, c.again) << c.name;
    if (!step.fresh.empty()) {
      EXPECT_LE(step.fresh.front()->sendTime, step.fresh.back()->sendTime) << "oldest first";
    }
  }
}

// The title's text with the localised second line's one value filled in.
std::string titled(const std::string& name, const std::string& key, const std::string& value) {
  std::string second = OVLocalizedString(key);
  second.replace(second.find("%@"), 2, value);
  return name + "\n" + second;
}

TEST_F(ChatScreenRows, TheTitleShowsTheNameOverItsSecondLineAndFollowsARenameOfItsOwnChat) {
  auto chat = std::make_shared<OVIMViewController>();
  chat->chatListModel = std::make_shared<OVIMListModel>();
  chat->chatListModel->name = "Ann";
  chat->chatListModel->imUserIdTo = 1234;
  chat->chatListModel->mute = true;
  chat->loadViewIfNeeded();
  const auto text = [&] { return chat->titleView->titleLabel->attributedText().value_or(ui::AttributedString()).string(); };
  EXPECT_EQ(text(), titled("Ann", "Chat_IM_User_ID", "1234"));
  EXPECT_FALSE(chat->titleView->muteImageView->isHidden());
  EXPECT_FALSE(chat->titleButtons->isHidden());

  chat->chatListModel->chatId = 7001;
  auto& centre = foundation::NotificationCenter::defaultCenter();
  centre.post(kMessageChatInfoChangedNotification, {}, {{"chatId", "7002"}, {"name", "Somebody else"}});
  centre.post(kMessageChatInfoChangedNotification, {}, {{"chatId", "7001"}, {"name", ""}});
  EXPECT_EQ(text(), titled("Ann", "Chat_IM_User_ID", "1234")) << "another chat's or an empty name changes nothing";
  centre.post(kMessageChatInfoChangedNotification, {}, {{"chatId", "7001"}, {"name", "Ann Lee"}, {"avatar", "a.png"}});
  EXPECT_EQ(text(), titled("Ann Lee", "Chat_Group_ID", "7001"));
  EXPECT_EQ(chat->chatListModel->profilePhoto, "a.png");
}

TEST_F(ChatScreenRows, AGroupStartsWithABlankSecondLineAndTheGroupSendModeHasNoSettings) {
  auto group = std::make_shared<OVIMViewController>();
  group->chatListModel = std::make_shared<OVIMListModel>();
  group->chatListModel->name = "Gold desk";
  group->chatListModel->type = "GROUP";
  group->loadViewIfNeeded();
  EXPECT_EQ(group->titleView->titleLabel->attributedText()->string(), "Gold desk\n ");
  EXPECT_TRUE(group->titleView->muteImageView->isHidden());

  auto send = std::make_shared<OVIMViewController>();
  send->isGroupSend = true;
  send->groupSendChatList = {std::make_shared<OVIMListModel>()};
  send->loadViewIfNeeded();
  EXPECT_EQ(send->titleView->titleLabel->attributedText()->string(), OVLocalizedString("Message_Group_Send"));
  EXPECT_TRUE(send->titleButtons->isHidden());
  EXPECT_TRUE(send->tableView()->tableHeaderView());
}

TEST_F(ChatScreenRows, ThePicturesOfClosedChatsAreNotKeptInMemory) {
  testsupport::TemporaryDataRoot root;
  auto& media = OVApplicationMediaManager::sharedManager();
  media.clearCaches();
  const auto picture = testsupport::imageWithPixels(20, 20, [](int, int) { return 0xFF00FF00; });
  auto open = [] {
    auto chat = std::make_shared<OVIMViewController>();
    chat->chatListModel = std::make_shared<OVIMListModel>();
    chat->chatListModel->name = "Ann";
    chat->loadViewIfNeeded();
    return chat;
  };
  auto first = open();
  auto second = open();
  media.arrowMeImage(picture, {100, 60}, "https://cdn.example.com/files/chat.png", false);
  EXPECT_EQ(media.arrowCacheCount(), 1u);
  first.reset();
  EXPECT_EQ(media.arrowCacheCount(), 1u) << "the other chat still shows";
  second.reset();
  EXPECT_EQ(media.arrowCacheCount(), 0u);
}

TEST(ChatDetailLink, OnlyAPositiveChatIdNamesAChat) {
  struct Case {
    const char* json;
    std::optional<std::int64_t> chatId;
  } cases[] = {
      {R"({"chatId":7001})", 7001},
      {R"({"chatId":"7001"})", 7001},
      {R"({"chatId":7001,"name":"Someone else","imUserIdTo":1})", 7001},
      {R"({"chatId":0})", std::nullopt},
      {R"({"chatId":-4})", std::nullopt},
      {R"({"chatId":"70x"})", std::nullopt},
      {R"({"name":"Ann"})", std::nullopt},
      {R"([7001])", std::nullopt},
      {"not json", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(OVIMViewController::chatIdFromJsonParam(c.json), c.chatId) << c.json;
}

TEST(ForwardExtra, APictureOrAVideoCarriesItsSizeAndAVoiceItsLength) {
  OVIMMessageDataModel picture, video, voice, text;
  picture.fileType = TypePic;
  picture.imageWidth = 640;
  picture.imageHeight = 480;
  video.fileType = "VIDEO";
  video.imageWidth = 320;
  video.imageHeight = 240;
  EXPECT_EQ(OVIMForwardAlert::forwardExtra(video), (QDLParams{{"imageWidth", 320.0}, {"imageHeight", 240.0}}));
  voice.fileType = TypeVoice;
  voice.audioDuration = 3;
  text.content = "hi";
  EXPECT_EQ(OVIMForwardAlert::forwardExtra(picture), (QDLParams{{"imageWidth", 640.0}, {"imageHeight", 480.0}}));
  EXPECT_EQ(OVIMForwardAlert::forwardExtra(voice), (QDLParams{{"audioDuration", 3}}));
  EXPECT_TRUE(OVIMForwardAlert::forwardExtra(text).empty());
}

}  // namespace

namespace {

TEST_F(ChatScreenRows, AReceiptLaysOutAgainOnlyTheRowsItMarksRead) {
  auto chat = std::make_shared<OVIMViewController>();
  chat->chatListModel = std::make_shared<OVIMListModel>();
  chat->chatListModel->chatId = 7001;
  chat->chatListModel->imUserIdTo = kPartner;
  chat->loadViewIfNeeded();
  const auto read = msg(at(1, 5, 9), "a", true), unread = msg(at(1, 5, 10), "b", true);
  read->messageAckStatus = "READ";
  unread->messageAckStatus = "UNREAD";
  chat->dataSource = {read, unread};
  const auto readFrame = read->messageFrame(), unreadFrame = unread->messageFrame();
  OVIMReadAckModel receipt;
  receipt.chatId = 7001;
  chat->socket_onReceiveReadAck(receipt);
  EXPECT_EQ(read->messageFrame(), readFrame) << "a row the receipt did not change keeps its layout";
  EXPECT_NE(unread->messageFrame(), unreadFrame);
  EXPECT_EQ(unread->messageAckStatus, "READ");
}

// A group chat (no read receipt to send) of `count` texts of one line to several (10 + i *
// `lengthStep` % `lengths` letters), `perDay` a day from 9:00 on `day` January and `step` ms apart,
// every `ownEvery`th one the user's own.
std::shared_ptr<OVIMViewController> chatOfTexts(int count, int day, double step, int ownEvery, int perDay,
                                                int lengthStep, int lengths) {
  auto chat = std::make_shared<OVIMViewController>();
  chat->chatListModel = std::make_shared<OVIMListModel>();
  chat->chatListModel->type = "GROUP";
  chat->loadViewIfNeeded();
  chat->chatListModel->chatId = 7001;
  Rows rows;
  for (int i = 0; i < count; ++i) {
    auto m = msg(at(1, day + i / perDay, 9) + i * step, std::to_string(i), i % ownEvery == 0);
    m->content = std::string(10 + size_t(i * lengthStep % lengths), 'w');
    rows.push_back(m);
  }
  chat->dataSource = OVIMViewController::handleToInsertTimeData(rows);
  return chat;
}

// A long chat is placed from estimates: it opens at its last row, laid out and at its true place,
// without laying out the rows far above, and once scrolled through it is as long as its rows are.
TEST_F(ChatScreenRows, ALongChatOpensAtItsLastRowLayingOutOnlyTheRowsThatShow) {
  ui::ScopedMainScreen screen{{{375, 812}, 3, {}}};
  ScopedFixedTextMeasurer measurer;
  auto chat = chatOfTexts(3000, 5, 1000, 2, 1000, 37, 400);
  const Rows& shown = chat->dataSource;
  auto table = chat->tableView();
  table->reloadData();
  chat->scrollToBottom();
  table->layoutIfNeeded();

  auto trueHeight = [](const OVIMViewController::Row& r) {
    OVAdvisoryFrame fresh;
    fresh.setModel(r->messageModel());
    return fresh.cellHight;
  };
  const ui::IndexPath first{0, 0}, last{0, int64_t(shown.size()) - 1};
  ASSERT_TRUE(table->cellForRowAtIndexPath(last));
  EXPECT_EQ(table->rectForRowAtIndexPath(last).size.height, trueHeight(shown.back()));
  EXPECT_EQ(table->contentOffset().y, table->maxContentOffset().y) << "the view is at the end";
  const auto& middle = shown[shown.size() / 2];
  ASSERT_NE(trueHeight(middle), OVAdvisoryFrame::estimatedCellHight(TypeText, {}));
  EXPECT_EQ(middle->estimatedCellHight(), OVAdvisoryFrame::estimatedCellHight(TypeText, {}))
      << "a row far above is not laid out";

  // A read receipt lays the rows out again and reloads them: the view stays at the end, so the
  // next message is followed.
  OVIMReadAckModel receipt;
  receipt.chatId = 7001;
  chat->socket_onReceiveReadAck(receipt);
  table->layoutIfNeeded();
  EXPECT_EQ(table->contentOffset().y, table->maxContentOffset().y) << "still at the end after a reload";
  auto pushed = msg(at(1, 8, 9), "pushed");
  pushed->chatId = 7001;
  pushed->content = std::string(300, 'p');
  chat->socket_onReceiveNewMessage(*pushed);
  table->layoutIfNeeded();
  const ui::IndexPath newest{0, int64_t(shown.size()) - 1};
  ASSERT_EQ(shown.back()->id, "pushed");
  ASSERT_TRUE(table->cellForRowAtIndexPath(newest));
  EXPECT_EQ(table->rectForRowAtIndexPath(newest).size.height, trueHeight(shown.back()));
  EXPECT_EQ(table->contentOffset().y, table->maxContentOffset().y) << "the pushed message is followed";

  for (double y = table->minContentOffset().y; y < table->maxContentOffset().y; y += 400) {
    table->setContentOffset({0, y});
    table->layoutIfNeeded();
  }
  table->setContentOffset(table->maxContentOffset());
  table->layoutIfNeeded();
  double exact = 0;
  for (const auto& r : shown) exact += trueHeight(r);
  EXPECT_EQ(table->rectForRowAtIndexPath(newest).maxY() - table->rectForRowAtIndexPath(first).minY(), exact);
}

// The sizes of texts measured at a chat's first opening are remembered: opening it again places
// the same rows at the same offsets, at the end and on the way to its first row.
TEST_F(ChatScreenRows, AChatOpenedAgainShowsTheSameRowsAtTheSameOffsetsScrolledToItsTop) {
  ui::ScopedMainScreen screen{{{375, 812}, 3, {}}};
  ScopedFixedTextMeasurer measurer;  // a fresh measurer: nothing remembered yet
  auto open = [] {
    auto chat = chatOfTexts(150, 10, 60000, 3, 60, 53, 300);  // new rows, no layout of their own yet
    chat->tableView()->reloadData();
    chat->scrollToBottom();
    chat->tableView()->layoutIfNeeded();
    return chat;
  };
  // What shows at each step from the end to the top: the offset, the content height and each
  // visible row with its frame.
  auto walk = [](OVIMViewController& chat) {
    auto& table = *chat.tableView();
    std::vector<std::string> seen;
    for (int step = 0; step < 1000; ++step) {
      std::string shown = std::to_string(table.contentOffset().y) + " " + std::to_string(table.contentSize().height);
      for (const auto& p : table.indexPathsForVisibleRows()) {
        const ui::Rect r = table.rectForRowAtIndexPath(p);
        shown += " " + std::to_string(p.row) + "@" + std::to_string(r.minY()) + "+" + std::to_string(r.height());
      }
      seen.push_back(shown);
      const auto rows = table.indexPathsForVisibleRows();
      if (table.contentOffset().y <= table.minContentOffset().y && !rows.empty() && rows.front().row == 0) break;
      table.setContentOffset({0, std::max(table.minContentOffset().y, table.contentOffset().y - 350)});
      table.layoutIfNeeded();
    }
    return seen;
  };
  const auto first = open();
  const auto firstSeen = walk(*first);
  ASSERT_GT(firstSeen.size(), 10u);
  ASSERT_EQ(first->tableView()->indexPathsForVisibleRows().front().row, 0) << "the walk reached the first row";
  const auto again = open();
  EXPECT_EQ(walk(*again), firstSeen);
}

}  // namespace
