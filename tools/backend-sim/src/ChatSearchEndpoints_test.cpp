#include "ChatWorld.h"
#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

namespace json = boost::json;

class ChatSearchEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  ChatSearchEndpointsTest() {
    world.chat().seedDemoChats();
    sim::Chat& pair = *world.chat().privateChat("10001", "10002");
    for (const char* text : {"Hello there", "nothing", "say HELLO again"}) {
      sim::ChatMessage m;
      m.fromUserId = "10002";
      m.toUserId = "10001";
      m.content = text;
      world.chat().send(pair, m);
    }
  }
  std::string demo = login();
  std::string trader = login("81-13800000002");
  json::object call(const std::string& token, const char* path, std::map<std::string, std::string> params) {
    return send(request("GET", path, params, token));
  }
};

TEST_F(ChatSearchEndpointsTest, GroupsMatchByNameInAnyCaseOrByIdAndPage) {
  struct Case {
    const char* keywords;
    std::size_t found;
  } cases[] = {{"TRADERS", 3}, {"gold", 1}, {"8001", 1}, {"890", 4}, {"", 0}, {"zzz", 0}};
  for (const auto& c : cases) {
    const auto env = call(demo, "/chat/group/search", {{"imUserId", "900001"}, {"keywords", c.keywords}, {"pageNo", "1"}, {"pageSize", "20"}});
    ASSERT_EQ(code(env), 200) << c.keywords;
    EXPECT_EQ(env.at("data").at("list").as_array().size(), c.found) << c.keywords;
  }
  const auto first = call(demo, "/chat/group/search", {{"imUserId", "900001"}, {"keywords", "traders"}, {"pageNo", "1"}, {"pageSize", "2"}});
  EXPECT_EQ(first.at("data").at("haveNext"), true);
  EXPECT_EQ(call(trader, "/chat/group/search", {{"imUserId", "900001"}, {"keywords", "gold"}}).at("code"), 403);
}

TEST_F(ChatSearchEndpointsTest, ConversationsCountTheirTextMatchesAndListThemNewestFirst) {
  const auto counts = call(demo, "/chat/searchHistoryMessageCountByKeywords", {{"imUserId", "900001"}, {"keywords", "hello"}});
  ASSERT_EQ(code(counts), 200);
  const auto& list = counts.at("data").as_array();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].at("count"), 2);
  EXPECT_EQ(list[0].at("name"), "trader");
  EXPECT_EQ(list[0].at("type"), "PRIVATE");
  EXPECT_EQ(list[0].at("content"), "say HELLO again");
  const auto chatId = std::to_string(list[0].at("chatId").as_int64());

  const auto page = call(demo, "/chat/searchHistoryMessageByKeywords",
                         {{"imUserId", "900001"}, {"keywords", "hello"}, {"chatId", chatId}, {"pageNo", "1"}, {"pageSize", "20"}});
  ASSERT_EQ(code(page), 200);
  const auto& messages = page.at("data").at("list").as_array();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].at("content"), "say HELLO again");
  EXPECT_EQ(messages[1].at("content"), "Hello there");

  const auto other = login("81-13800000004");
  EXPECT_EQ(code(call(other, "/chat/searchHistoryMessageByKeywords",
                      {{"imUserId", "900004"}, {"keywords", "hello"}, {"chatId", chatId}})),
            404)
      << "not a member of the chat";
}

}  // namespace
