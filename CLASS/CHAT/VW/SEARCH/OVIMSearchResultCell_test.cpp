// The search rows' texts and which parts are marked, the history kept per user, and the
// conversation a found message opens when the chat list does not hold it.
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "CHAT/ML/DATA/OVIMSearchHistory.h"
#include "CHAT/ML/DATA/OVIMSearchListModel.h"
#include "CHAT/VC/SEARCH/OVIMSearchChatOpener.h"
#include "CHAT/VW/SEARCH/OVIMSearchResultCell.h"
#include "Foundation/UserDefaults.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<OVIMSearchResultCell> row(const std::string& keywords) {
  auto cell = ui::ReusableView::create<OVIMSearchResultCell>(ui::TableViewCellStyle::Default, OVIMSearchResultCell::cellID());
  cell->keywords = keywords;
  return cell;
}

// The label's text with the main-coloured parts in brackets.
std::string marked(const ui::Label& label) {
  const auto& text = label.attributedText();
  if (!text) return label.text();
  const ui::Color main = OVApplicationThemeManager::sharedManager().mainTextColor;
  std::string out;
  bool inside = false;
  for (std::size_t i = 0; i < text->length(); ++i) {
    const bool mark = text->attributesAt(i).foregroundColor == main;
    if (mark != inside) out += mark ? "[" : "]";
    inside = mark;
    out += text->string()[i];
  }
  if (inside) out += "]";
  return out;
}

class SearchRows : public ::testing::Test {
 protected:
  SearchRows() {
    OVSetLocalizedStringsStandIn({{"Chat_Group_ID", "ID: %@"}, {"Input_Phone_Title", "Phone"}, {"Open_Data_Mobile", "Mobile"},
                                  {"Chat_Search_Histroy", "%@ related messages"}});
  }
  ~SearchRows() override { OVSetLocalizedStringsStandIn({}); }
};

TEST_F(SearchRows, AUserRowSaysHowTheUserWasFound) {
  struct Case {
    const char* what;
    const char* keywords;
    const char* remark;
    const char* nickname;
    const char* mobile;
    std::string title;
    std::string subtitle;
  };
  // Names and numbers beside fixed text sit in isolates, so a right-to-left mark in them cannot
  // move the brackets or the caption.
  const std::string open = "\xE2\x81\xA8", close = "\xE2\x81\xA9", rlo = "\xE2\x80\xAE";
  const Case cases[] = {
      {"by chat id", "0012", "", "Ken", "81-1", "Ken", "IM ID: 93[0012]"},
      {"by phone, shown by its last four", "13800", "", "Ken", "81-13800000002", "Ken", "Phone: ****0002"},
      {"by the phone's end", "0002", "", "Ken", "81-13800000002", "Ken", "Phone: ****[0002]"},
      {"by name, any case", "ken", "", "Ken Ito", "81-13800000002", "[Ken] Ito", "Mobile: " + open + "****0002" + close},
      {"remark and nickname", "go", "Gold Ken", "Ken", "", open + "[Go]ld Ken" + close + "(" + open + "Ken" + close + ")",
       "Mobile: "},
      {"a remark with an override", "x", "\xE2\x80\xAEnek", "Ken", "", open + rlo + "nek" + close + "(" + open + "Ken" + close + ")",
       "Mobile: "},
      {"remark alone", "x", "Gold Ken", "", "", open + "Gold Ken" + close, "Mobile: "},
      {"nothing to call them", "x", "", "", "", "", "Mobile: "},
  };
  for (const auto& c : cases) {
    auto cell = row(c.keywords);
    auto user = std::make_shared<OVIMSearchListModel>();
    user->imUserId = 930012;
    user->remarkName = c.remark;
    user->nickname = c.nickname;
    user->mobile = c.mobile;
    cell->setModel(user);
    EXPECT_EQ(marked(*cell->titleLabel), c.title) << c.what;
    EXPECT_EQ(marked(*cell->subtitleLabel), c.subtitle) << c.what;
  }
}

TEST_F(SearchRows, AGroupNameIsMarkedOnlyWhenItHoldsTheQueryAsTyped) {
  struct Case {
    const char* keywords;
    const char* title;
    const char* subtitle;
  } cases[] = {{"Desk", "Gold [Desk]", "ID: 8001"}, {"desk", "Gold Desk", "ID: 8001"},
               {"80", "Gold Desk", "ID: [80]01"}};
  for (const auto& c : cases) {
    auto cell = row(c.keywords);
    auto group = std::make_shared<OVIMSearchGroupListModel>();
    group->groupId = 8001;
    group->groupName = "Gold Desk";
    cell->setGroupModel(group);
    EXPECT_EQ(marked(*cell->titleLabel), c.title) << c.keywords;
    EXPECT_EQ(marked(*cell->subtitleLabel), c.subtitle) << c.keywords;
  }
}

TEST_F(SearchRows, AConversationShowsItsOnlyMatchOrHowManyAndAMessageItsSender) {
  for (const auto& [count, subtitle] : {std::pair{1, "say [hello]"}, {0, "0 related messages"}, {3, "3 related messages"}}) {
    auto cell = row("hello");
    auto conversation = std::make_shared<OVIMSearchHistoryListModel>();
    conversation->name = "trader";
    conversation->count = count;
    conversation->content = "say hello";
    cell->setHistoryModel(conversation);
    EXPECT_EQ(marked(*cell->titleLabel), "trader");
    EXPECT_EQ(marked(*cell->subtitleLabel), subtitle) << count;
  }
  auto cell = row("HELLO");
  auto message = std::make_shared<OVIMMessageDataModel>();
  message->imUserFromNickname = "trader";
  message->content = "hello, hello";
  cell->setDataModel(message);
  EXPECT_EQ(marked(*cell->titleLabel), "trader");
  EXPECT_EQ(marked(*cell->subtitleLabel), "[hello], [hello]");
  // None stores it and leaves the texts.
  cell->setDataModel(nullptr);
  EXPECT_EQ(cell->dataModel, nullptr);
  EXPECT_EQ(marked(*cell->titleLabel), "trader");
}

TEST(SearchHistory, NewestFirstWithoutRepeatsCutToTwentyAndKeptPerUser) {
  testsupport::TemporaryDataRoot root;
  std::vector<std::string> history;
  for (const char* q : {"ab", "Ab", "ab", " "}) OVIMSearchHistory::add(history, q, "10001");
  EXPECT_EQ(history, (std::vector<std::string>{" ", "ab", "Ab"})) << "letter case makes another query";
  EXPECT_EQ(OVIMSearchHistory::load("10001"), history);
  EXPECT_TRUE(OVIMSearchHistory::load("10002").empty()) << "another user's searches are not shown";
  EXPECT_FALSE(foundation::UserDefaults::standardUserDefaults().objectForKey("kChatSearchHistoryKey"));

  for (int i = 0; i < 30; ++i) OVIMSearchHistory::add(history, "q" + std::to_string(i), "10001");
  ASSERT_EQ(history.size(), OVIMSearchHistory::kMaxCount);
  EXPECT_EQ(history.front(), "q29");
  EXPECT_EQ(history.back(), "q10");
  EXPECT_EQ(OVIMSearchHistory::load("10001"), history);
  OVIMSearchHistory::clear("10001");
  EXPECT_TRUE(OVIMSearchHistory::load("10001").empty());
}

TEST(SearchChatOpener, AMessageOutsideTheChatListOpensWithThePartnerNotTheSender) {
  OVIMMessageDataModel m;
  m.chatId = 7001;
  m.imUserIdFrom = 900002;
  m.userIdFrom = 10002;
  m.imUserIdTo = 900001;
  m.userIdTo = 10001;
  m.imUserFromNickname = "trader";
  const auto theirs = OVIMSearchChatOpener::conversationFromMessage(m, 900001);
  EXPECT_EQ(theirs->type, "PRIVATE");
  EXPECT_EQ(theirs->imUserIdTo, 900002);
  EXPECT_EQ(theirs->userIdTo, 10002);
  EXPECT_EQ(theirs->name, "trader");

  std::swap(m.imUserIdFrom, m.imUserIdTo);
  std::swap(m.userIdFrom, m.userIdTo);
  m.imUserFromNickname = "demo";
  const auto mine = OVIMSearchChatOpener::conversationFromMessage(m, 900001);
  EXPECT_EQ(mine->imUserIdTo, 900002);
  EXPECT_EQ(mine->userIdTo, 10002);
  EXPECT_EQ(mine->name, "") << "the user's own name is no title";

  m.groupId = 8001;
  EXPECT_EQ(OVIMSearchChatOpener::conversationFromMessage(m, 900001)->type, "GROUP");
}

}  // namespace
