// The chat search against the simulated back end: the history chips, one query's three requests
// and sections, the "more" lists with their paging, opening a chat at a found message with its
// conversation's title and partner, and answers of an older query. Rendered to $VUVUZ_RENDER_DIR.
#include "ChatScreenFixture.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "CHAT/ML/DATA/OVIMSearchListModel.h"
#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "CHAT/VC/SEARCH/OVIMSearchResultViewController.h"
#include "CHAT/VC/SEARCH/OVIMSearchViewController.h"
#include "CHAT/VW/SEARCH/OVIMSearchResultCell.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/ProgressHUD.h"
#include "support/RenderPath.h"

namespace resttest {
namespace {

namespace json = boost::json;
using Search = OVIMSearchViewController;
using Results = OVIMSearchResultViewController;

class ChatSearchTest : public ChatScreenTest {
 protected:
  void TearDown() override {
    search.reset();
    ChatScreenTest::TearDown();
  }
  void open() {
    search = std::make_shared<Search>();
    nav_->pushViewController(search, false);
    window_->layoutIfNeeded();
  }
  // Types the text and presses Search; waits for the three answers when anything goes out.
  void query(const std::string& text) {
    const auto before = control().requests("/chat/searchHistoryMessageCountByKeywords").size();
    search->field->setText(text);
    search->field->returnKey();
    if (text.empty()) return;
    ASSERT_TRUE(waitFor([&] {
      return control().requests("/chat/searchHistoryMessageCountByKeywords").size() > before &&
             !loading(*search) && search->collection->isHidden();
    }));
    window_->layoutIfNeeded();
  }
  static bool loading(ui::ViewController& screen) {
    auto hud = ui::ProgressHUD::forView(*screen.view());
    return hud && hud->mode() == ui::ProgressHUD::Mode::Indeterminate;
  }
  // Sends a text as the demo user, to the trader or into the gold desk group.
  static void say(const std::string& content, bool group = false) {
    std::optional<OVResponse> sent;
    OVIMNetService::sendMessageWithChatId(std::to_string(group ? kGoldDeskChat : kPairChat), group ? "GROUP" : "PRIVATE",
                                          content, "TEXT", "", "900001", group ? "" : "900002", group ? "" : "10002",
                                          group ? "8001" : "", std::nullopt, [&](const OVResponse& r) { sent = r; });
    ASSERT_TRUE(waitFor([&] { return sent.has_value(); }));
    ASSERT_EQ(sent->responseCode, 200);
  }
  std::int64_t rows(int64_t section) const { return search->numberOfRowsInSection(*search->tableView(), section); }
  double header(int64_t section) const { return *search->heightForHeaderInSection(*search->tableView(), section); }
  double footer(int64_t section) const { return *search->heightForFooterInSection(*search->tableView(), section); }
  template <class T>
  std::shared_ptr<T> top() const {
    return std::dynamic_pointer_cast<T>(nav_->topViewController());
  }
  std::shared_ptr<Results> openedList() {
    std::shared_ptr<Results> list;
    EXPECT_TRUE(waitFor([&] {
      list = top<Results>();
      return list && list->pageNo >= 1 && !list->dataSourceArray.empty();
    }));
    window_->layoutIfNeeded();
    return list;
  }
  std::shared_ptr<OVIMViewController> openedChat() {
    std::shared_ptr<OVIMViewController> chat;
    EXPECT_TRUE(waitFor([&] { return (chat = top<OVIMViewController>()) != nullptr; }));
    return chat;
  }
  void shot(const std::string& name) {
    window_->layoutIfNeeded();
    EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath(name).string(), 2)) << name;
  }

  std::shared_ptr<Search> search;
};

TEST_F(ChatSearchTest, HistoryChipsKeepOneOfEachNewestFirstPerUserAcrossARestart) {
  open();
  EXPECT_FALSE(search->collection->isHidden()) << "the chips show when the screen opens";
  query("");
  EXPECT_TRUE(control().requests("/chat/searchUser").empty()) << "an empty Search sends nothing";
  EXPECT_TRUE(search->history.empty());
  for (const char* q : {"Ab", "ab", "tra", "ab"}) query(q);
  EXPECT_EQ(search->history, (std::vector<std::string>{"ab", "tra", "Ab"}));
  EXPECT_EQ(search->collection->numberOfItemsInSection(0), 3);

  // Emptying the field shows the chips over the results, which stay.
  query("tra");
  search->field->setText("");
  search->field->sendActionsForControlEvents(ui::ControlEventEditingChanged);
  EXPECT_FALSE(search->collection->isHidden());
  EXPECT_EQ(rows(0), 1);
  shot("chat-search-history.png");

  // A chip searches its text and moves to the front.
  const auto asked = control().requests("/chat/searchUser").size();
  search->didSelectItemAtIndexPath(*search->collection, ui::IndexPath::forItem(2, 0));
  ASSERT_TRUE(waitFor([&] { return control().requests("/chat/searchUser").size() > asked && search->collection->isHidden(); }));
  EXPECT_EQ(search->field->text(), "Ab");
  EXPECT_EQ(search->history.front(), "Ab");

  // Read back from the store after the app starts again.
  nav_->popViewController(false);
  foundation::UserDefaults::resetStandardUserDefaults();
  open();
  EXPECT_EQ(search->history, (std::vector<std::string>{"Ab", "tra", "ab"}));
}

TEST_F(ChatSearchTest, OneQueryAsksThreeThingsAndShowsTwoOfEachWithMoreForTheRest) {
  say("Gold trading opens at 8");
  say("Any trades today?");
  say("traders meet at nine", true);
  open();
  query("tra");
  const auto users = lastRequest("/chat/searchUser").at("params");
  EXPECT_EQ(users.at("keywords"), "tra");
  EXPECT_EQ(users.at("pageNo"), "1");
  EXPECT_EQ(users.at("pageSize"), "20");
  const auto groups = lastRequest("/chat/group/search").at("params");
  EXPECT_EQ(groups.at("pageNo"), "1");
  EXPECT_EQ(groups.at("pageSize"), "20");
  EXPECT_EQ(groups.at("imUserId"), "900001");
  EXPECT_FALSE(lastRequest("/chat/searchHistoryMessageCountByKeywords").at("params").as_object().contains("pageNo"));

  struct Case {
    int64_t section;
    std::size_t found;
    int64_t rows;
    double header, footer;
  } cases[] = {{0, 1, 1, 43, 0}, {1, 3, 2, 43, 40}, {2, 2, 2, 43, 0}};
  const std::size_t found[] = {search->users.size(), search->groups.size(), search->histories.size()};
  for (const auto& c : cases) {
    EXPECT_EQ(found[c.section], c.found) << c.section;
    EXPECT_EQ(rows(c.section), c.rows) << c.section;
    EXPECT_EQ(header(c.section), c.header) << c.section;
    EXPECT_EQ(footer(c.section), c.footer) << c.section;
  }
  shot("chat-search-results-tra.png");

  query("zzz");
  for (int64_t s = 0; s < 3; ++s) {
    EXPECT_EQ(rows(s), 0);
    EXPECT_EQ(header(s), 0) << "no header for an empty section";
  }
  EXPECT_TRUE(search->collection->isHidden()) << "a blank table, the chips stay hidden";
}

TEST_F(ChatSearchTest, EachMoreListPagesItsKindAndItsFieldLeadsBack) {
  say("Any trades today?");
  say("Gold trading opens at 8");
  open();
  query("e");
  ASSERT_GT(search->users.size(), 2u);
  struct Case {
    int64_t section;
    const char* path;
    bool pages;
    const char* shot;
  } cases[] = {{0, "/chat/searchUser", true, "chat-search-more-users.png"},
               {1, "/chat/group/search", true, "chat-search-more-groups.png"},
               {2, "/chat/searchHistoryMessageCountByKeywords", false, "chat-search-more-conversations.png"}};
  for (const auto& c : cases) {
    if (c.section == 1) query("tra");
    search->p_openMore(c.section);
    auto list = openedList();
    ASSERT_TRUE(list) << c.path;
    EXPECT_EQ(list->type, std::uint64_t(c.section));
    EXPECT_EQ(list->field->text(), search->keywords);
    EXPECT_EQ(refreshHeadView(*list->tableView()) != nullptr, c.pages) << c.path;
    shot(c.shot);
    if (c.section == 0) {
      EXPECT_EQ(list->dataSourceArray.size(), 20u);
      const auto first = control().requests("/chat/searchUser").size();
      ov_startInfinite(*list->tableView());
      ASSERT_TRUE(waitFor([&] { return list->dataSourceArray.size() > 20; })) << "the next page appends";
      EXPECT_GT(control().requests("/chat/searchUser").size(), first);
      EXPECT_EQ(lastRequest("/chat/searchUser").at("params").at("pageNo"), "2");
    }
    // The field shows no keyboard: touching it goes back.
    EXPECT_FALSE(list->textFieldShouldBeginEditing(*list->field));
    ASSERT_TRUE(waitFor([&] { return nav_->topViewController() == search; }));
    EXPECT_EQ(search->field->text(), search->keywords) << "left as it was";
  }
}

TEST_F(ChatSearchTest, AConversationWithOneMatchOpensTheChatAtItWithTheConversationsTitle) {
  say("hello desk", true);
  say("hello there");
  say("say hello again");
  open();
  query("hello");
  ASSERT_EQ(search->histories.size(), 2u);
  std::shared_ptr<OVIMSearchHistoryListModel> group, pair;
  for (const auto& h : search->histories) (h->chatId == kGoldDeskChat ? group : pair) = h;
  ASSERT_TRUE(group && pair);
  EXPECT_EQ(group->count, 1);
  EXPECT_EQ(pair->count, 2);

  // One match: one request for it, then the chat around it.
  search->p_historyList(group);
  auto chat = openedChat();
  ASSERT_TRUE(chat);
  const auto asked = lastRequest("/chat/searchHistoryMessageByKeywords").at("params");
  EXPECT_EQ(asked.at("chatId"), "7002");
  EXPECT_EQ(asked.at("pageNo"), "1");
  EXPECT_EQ(asked.at("pageSize"), "20");
  ASSERT_TRUE(chat->locationModel);
  EXPECT_EQ(chat->locationModel->content, "hello desk");
  EXPECT_EQ(chat->chatListModel->type, "GROUP");
  EXPECT_EQ(chat->chatListModel->name, "Gold desk") << "the group's name, not the sender's";
  nav_->popViewController(false);

  // Two matches: the conversation's messages; the user's own one opens with the partner.
  search->p_historyList(pair);
  auto list = openedList();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->chatId, kPairChat);
  EXPECT_EQ(refreshHeadView(*list->tableView()) != nullptr, true);
  ASSERT_EQ(list->dataSourceArray.size(), 2u);
  shot("chat-search-conversation-messages.png");
  list->didSelectRowAtIndexPath(*list->tableView(), ui::IndexPath::forRow(0, 0));
  chat = openedChat();
  ASSERT_TRUE(chat);
  EXPECT_EQ(chat->locationModel->content, "say hello again");
  EXPECT_EQ(chat->chatListModel->type, "PRIVATE");
  EXPECT_EQ(chat->chatListModel->imUserIdTo, 900002) << "the partner, not the user's own identity";
  EXPECT_EQ(chat->chatListModel->name, "trader");
}

TEST_F(ChatSearchTest, AFoundUserOpensTheirChatAndAGroupOpensNothing) {
  open();
  query("trader");
  ASSERT_FALSE(search->users.empty());
  search->didSelectRowAtIndexPath(*search->tableView(), ui::IndexPath::forRow(0, 0));
  auto chat = openedChat();
  ASSERT_TRUE(chat);
  const auto asked = lastRequest("/chat/getChat").at("params");
  EXPECT_EQ(asked.at("imUserIdTo"), "900002");
  EXPECT_EQ(asked.at("userIdTo"), "10002");
  EXPECT_EQ(chat->chatListModel->chatId, kPairChat);
  nav_->popViewController(false);
  query("Gold");
  ASSERT_FALSE(search->groups.empty());
  search->didSelectRowAtIndexPath(*search->tableView(), ui::IndexPath::forRow(0, 1));
  pause(0.2);
  EXPECT_EQ(nav_->topViewController(), search);
}

TEST_F(ChatSearchTest, AnOlderQuerysLateAnswerLeavesTheNewerResults) {
  open();
  control().fault({{"path", "/chat/searchUser"}, {"hold", true}});
  search->field->setText("Desk");
  search->field->returnKey();
  search->field->setText("trader");
  search->field->returnKey();
  ASSERT_TRUE(waitFor([&] { return control().requests("/chat/searchUser").size() == 2; }));
  ASSERT_EQ(control().releaseOne("/chat/searchUser", 1), 1);
  ASSERT_TRUE(waitFor([&] { return !search->users.empty(); }));
  ASSERT_EQ(control().release("/chat/searchUser"), 1);
  pause(0.3);
  ASSERT_EQ(search->users.size(), 1u);
  EXPECT_EQ(search->users[0]->nickname, "trader");
  EXPECT_EQ(search->keywords, "trader");
  EXPECT_FALSE(loading(*search));
}

}  // namespace
}  // namespace resttest
