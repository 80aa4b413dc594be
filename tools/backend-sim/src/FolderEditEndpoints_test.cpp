#include "ChatWorld.h"
#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

namespace json = boost::json;

class FolderEditEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  FolderEditEndpointsTest() {
    world.chat().seedDemoChats();
    world.chat().seedReceiverChats();
  }
  std::string demo = login();
  std::string trader = login("81-13800000002");
  json::object postJson(const std::string& token, const char* path, const json::object& params) {
    sim::HttpIn in = request("POST", path, {}, token);
    const std::string stamp = std::to_string(nowMs);
    in.contentType = "application/json";
    in.body = json::serialize(
        json::object{{"data", testing_sim::independentEncrypt(json::serialize(params), stamp)}, {"stamp", stamp}});
    return send(in);
  }
  std::string folderNames() {
    std::string names;
    for (const auto* f : world.chat().foldersOf("10001")) names += (names.empty() ? "" : ",") + f->name;
    return names;
  }
  static json::object receiver(std::int64_t chatId, std::int64_t userId) {
    return {{"chatId", chatId}, {"imUserIdTo", 890000 + userId}, {"userIdTo", userId}, {"chatType", "PRIVATE"}};
  }
  json::object batch(json::array chats, std::map<std::string, json::value> more = {}) {
    json::object p{{"chatList", std::move(chats)}, {"fileType", "TEXT"}, {"content", "Gold opens at 9"},
                   {"imUserIdFrom", "900001"}, {"userIdFrom", "10001"}, {"receiveCount", 2},
                   {"receiveNames", "trader,newcomer"}};
    for (auto& [k, v] : more) p[k] = v;
    return p;
  }
};

TEST_F(FolderEditEndpointsTest, AFolderIsMadeOrderedFilledTrimmedAndDeleted) {
  ASSERT_EQ(code(call(demo, "POST", "/chat/chatCategory/add",
                      {{"chatIds", "7001,7003,7001"}, {"imUserId", "900001"}, {"name", "  "}})), 200)
      << "a name of blanks is a name";
  const std::int64_t made = world.chat().foldersOf("10001").back()->id;
  EXPECT_EQ(world.chat().folder(made)->chatIds, (std::vector<std::int64_t>{7001, 7003})) << "each chat once";
  const std::string id = std::to_string(made);
  EXPECT_EQ(code(call(demo, "PUT", "/chat/chatCategory/updateSort", {{"chatCategoryIdList", id + ",6003,6001,6002"}})), 200);
  EXPECT_EQ(folderNames(), "  ,Weekend traders,VIP clients,Gold watchers");
  EXPECT_EQ(code(call(demo, "PUT", "/chat/chatCategory/updateChat",
                      {{"chatCategoryId", id}, {"chatIds", "7004"}, {"imUserId", "900001"}})), 200);
  EXPECT_EQ(world.chat().folder(made)->chatIds, (std::vector<std::int64_t>{7004}));
  EXPECT_EQ(code(call(demo, "DELETE", "/chat/chatCategory/removeChat",
                      {{"chatCategoryId", id}, {"chatIds", "7004"}, {"imUserId", "900001"}})), 200);
  EXPECT_TRUE(world.chat().folder(made)->chatIds.empty());
  EXPECT_EQ(code(call(demo, "DELETE", "/chat/chatCategory/delete", {{"chatCategoryId", id}, {"imUserId", "900001"}})), 200);
  EXPECT_EQ(folderNames(), "Weekend traders,VIP clients,Gold watchers");
}

TEST_F(FolderEditEndpointsTest, ADeletedChatLeavesTheListsAndFoldersUntilANewMessage) {
  world.chat().folder(6001)->chatIds = {7003};
  ASSERT_EQ(code(call(demo, "DELETE", "/chat/delete", {{"chatIds", "7003"}, {"imUserId", "900001"}})), 200);
  const auto listed = [&] {
    std::string ids;
    const auto env = call(demo, "GET", "/chat/chatList", {{"imUserId", "900001"}});
    for (const auto& c : env.at("data").as_array())
      ids += (ids.empty() ? "" : ",") + std::to_string(c.at("chatId").as_int64());
    return ids;
  };
  EXPECT_EQ(listed(), "7002,7001,7004");
  EXPECT_TRUE(world.chat().folder(6001)->chatIds.empty());
  ASSERT_EQ(code(postJson(demo, "/chat/sendMsg/batch", batch({receiver(7003, 10004)}))), 200);
  EXPECT_EQ(listed(), "7003,7002,7001,7004") << "a new message brings it back, first";
}

TEST_F(FolderEditEndpointsTest, AGroupSendReachesEachChatOnceAndIsKeptAsARecord) {
  ASSERT_EQ(code(postJson(demo, "/chat/sendMsg/batch",
                          batch({receiver(7001, 10002), receiver(7003, 10004)}, {{"chatCategoryId", "6001"}}))), 200);
  EXPECT_EQ(world.chat().chat(7001)->messages.back().content, "Gold opens at 9");
  EXPECT_EQ(world.chat().chat(7003)->messages.back().content, "Gold opens at 9");
  const auto page = call(demo, "GET", "/chat/batchMsgRecord",
                         {{"imUserId", "900001"}, {"chatCategoryId", "6001"}, {"pageNo", "1"}, {"pageSize", "20"}});
  const auto& records = page.at("data").at("list").as_array();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].at("receiveNames"), "trader,newcomer");
  EXPECT_EQ(records[0].at("receiveCount"), 2);
  EXPECT_EQ(records[0].at("chatMessage").at("content"), "Gold opens at 9");
  EXPECT_TRUE(call(demo, "GET", "/chat/batchMsgRecord", {{"imUserId", "900001"}, {"chatCategoryId", "6002"}})
                  .at("data").at("list").as_array().empty());
  const std::string id = std::to_string(records[0].at("batchSendRecordId").as_int64());
  const auto again = call(demo, "GET", "/chat/batchMsgRecord/againChat", {{"batchSendRecordId", id}}).at("data").as_array();
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[1].at("chatId"), 7003);
  EXPECT_EQ(code(call(trader, "DELETE", "/chat/batchMsgRecord", {{"batchSendRecordId", id}})), 403);
  EXPECT_EQ(code(call(demo, "DELETE", "/chat/batchMsgRecord", {{"batchSendRecordId", id}})), 200);
  EXPECT_TRUE(world.chat().batchRecords().empty());
}

TEST_F(FolderEditEndpointsTest, OthersIdentitiesFoldersChatsAndRecordsAreRefused) {
  ASSERT_EQ(code(postJson(demo, "/chat/sendMsg/batch", batch({receiver(7001, 10002)}))), 200);
  const std::string record = std::to_string(world.chat().batchRecords().front().id);
  const std::size_t before = world.chat().chat(7001)->messages.size();
  expectAnswers({
      {"make as another identity", &demo, "POST", "/chat/chatCategory/add", {{"chatIds", "7001"}, {"imUserId", "900002"}, {"name", "x"}}, 403},
      {"make with a chat not the caller's", &trader, "POST", "/chat/chatCategory/add", {{"chatIds", "7003"}, {"imUserId", "900002"}, {"name", "x"}}, 403},
      {"make without a name", &demo, "POST", "/chat/chatCategory/add", {{"chatIds", "7001"}, {"imUserId", "900001"}, {"name", ""}}, 400},
      {"delete another's folder", &trader, "DELETE", "/chat/chatCategory/delete", {{"chatCategoryId", "6001"}, {"imUserId", "900002"}}, 403},
      {"order another's folders", &trader, "PUT", "/chat/chatCategory/updateSort", {{"chatCategoryIdList", "6002,6001,6003"}}, 403},
      {"order dropping a folder", &demo, "PUT", "/chat/chatCategory/updateSort", {{"chatCategoryIdList", "6002,6001"}}, 403},
      {"fill another's folder", &trader, "PUT", "/chat/chatCategory/updateChat", {{"chatCategoryId", "6001"}, {"chatIds", "7001"}, {"imUserId", "900002"}}, 403},
      {"trim another's folder", &trader, "DELETE", "/chat/chatCategory/removeChat", {{"chatCategoryId", "6002"}, {"chatIds", "7002"}, {"imUserId", "900002"}}, 403},
      {"delete a chat not the caller's", &trader, "DELETE", "/chat/delete", {{"chatIds", "7003"}, {"imUserId", "900002"}}, 403},
      {"records as another identity", &demo, "GET", "/chat/batchMsgRecord", {{"imUserId", "900002"}}, 403},
      {"another's record again", &trader, "GET", "/chat/batchMsgRecord/againChat", {{"batchSendRecordId", record}}, 403},
  });
  EXPECT_EQ(folderNames(), "VIP clients,Gold watchers,Weekend traders");
  EXPECT_EQ(world.chat().folder(6002)->chatIds.size(), 1u);

  struct Send {
    const char* what;
    json::object params;
  } sends[] = {
      {"as another sender", batch({receiver(7001, 10002)}, {{"imUserIdFrom", "900002"}})},
      {"as another user id", batch({receiver(7001, 10002)}, {{"userIdFrom", "10002"}})},
      {"a partner that does not match the chat", batch({receiver(7001, 10004)})},
      {"a group as a receiver", batch({receiver(7002, 10002)})},
      {"into another's folder", batch({receiver(7001, 10002)}, {{"chatCategoryId", "6999"}})},
  };
  for (const Send& s : sends) EXPECT_EQ(code(postJson(demo, "/chat/sendMsg/batch", s.params)), 403) << s.what;
  EXPECT_EQ(code(postJson(trader, "/chat/sendMsg/batch",
                          batch({receiver(7003, 10004)}, {{"imUserIdFrom", "900002"}, {"userIdFrom", "10002"}}))), 403)
      << "another's chat";
  EXPECT_EQ(world.chat().chat(7001)->messages.size(), before) << "nothing sent";
  EXPECT_EQ(world.chat().batchRecords().size(), 1u);
}

}  // namespace
