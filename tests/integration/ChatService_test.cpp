// The chat service's requests as the back end receives them: method, path and exactly the
// parameters each operation sends, the encrypted JSON bodies, and a conversation end to end.
#include "ServiceShapesFixture.h"

#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMMessageDataModel.h"

namespace {

namespace json = boost::json;
using S = OVIMNetService;

const S::ModelClass noModel = std::nullopt;

class ChatService : public resttest::ServiceShapesTest {
 protected:
  void SetUp() override {
    ServiceShapesTest::SetUp();
    ASSERT_TRUE(waitFor([] { return OVCustomerManager::sharedManager().imUserId() == "900001"; }));
  }
  static void expectShapes(const std::vector<Shape>& shapes) {
    for (const Shape& c : shapes) expectArrives(c);
  }
};


TEST_F(ChatService, MessageHistoryAndUnreadParameters) {
  expectShapes({
      {"a private first message without content or file", "POST", "/chat/sendMsg",
       [](auto d) { return S::sendMessageWithChatId("0", "PRIVATE", "", "TEXT", "", "900001", "900002", "10002", "", {}, d); },
       {{"chatType", "PRIVATE"}, {"imUserIdFrom", "900001"}, {"fileType", "TEXT"}, {"imUserIdTo", "900002"}, {"userIdTo", "10002"}}},
      {"an empty chat id is none too", "POST", "/chat/sendMsg",
       [](auto d) { return S::sendMessageWithChatId("", "PRIVATE", "hi", "TEXT", "", "900001", "900002", "10002", "9", {}, d); },
       {{"chatType", "PRIVATE"}, {"imUserIdFrom", "900001"}, {"fileType", "TEXT"}, {"content", "hi"}, {"imUserIdTo", "900002"},
        {"userIdTo", "10002"}}},
      {"a group send names the group, not a partner", "POST", "/chat/sendMsg",
       [](auto d) { return S::sendMessageWithChatId("77", "GROUP", "hi", "TEXT", "", "900001", "900002", "10002", "8001", {}, d); },
       {{"chatType", "GROUP"}, {"imUserIdFrom", "900001"}, {"fileType", "TEXT"}, {"chatId", "77"}, {"content", "hi"}, {"groupId", "8001"}}},
      {"a picture with its size; an extra content wins", "POST", "/chat/sendMsg",
       [](auto d) {
         return S::sendMessageWithChatId("77", "PRIVATE", "typed", "IMAGE", "https://f/x.png", "900001", "900002", "10002", "",
                                         QDLParams{{"imageWidth", 640}, {"imageHeight", 480}, {"content", "extra"}}, d);
       },
       {{"chatType", "PRIVATE"}, {"imUserIdFrom", "900001"}, {"fileType", "IMAGE"}, {"chatId", "77"}, {"content", "extra"},
        {"fileUrl", "https://f/x.png"}, {"imUserIdTo", "900002"}, {"userIdTo", "10002"}, {"imageWidth", "640"},
        {"imageHeight", "480"}}},
      {"a history page", "GET", "/chat/getHistoryMessage",
       [](auto d) { return S::getHistoryMessageWithModelClass(noModel, "77", 1, 20, d); },
       {{"chatId", "77"}, {"pageNo", "1"}, {"pageSize", "20"}}},
      {"older messages from the next whole millisecond", "GET", "/chat/getHistoryMessageList",
       [](auto d) { return S::getHistoryMessageListWithModelClass(noModel, "77", 20, 1000.2, d); },
       {{"chatId", "77"}, {"count", "20"}, {"startSendTime", "1001"}}},
      {"the newest messages", "GET", "/chat/getHistoryMessageList",
       [](auto d) { return S::getHistoryMessageListWithModelClass(noModel, "77", 100, S::kNoStartSendTime, d); },
       {{"chatId", "77"}, {"count", "100"}}},
      {"newer messages from a whole millisecond", "GET", "/chat/getHistoryMessageListReverse",
       [](auto d) { return S::getHistoryMessageListReverseWithModelClass(noModel, "77", 10000, 1730000000000, d); },
       {{"chatId", "77"}, {"count", "10000"}, {"startSendTime", "1730000000000"}}},
      {"newer messages without a time", "GET", "/chat/getHistoryMessageListReverse",
       [](auto d) { return S::getHistoryMessageListReverseWithModelClass(noModel, "77", 20, -1, d); },
       {{"chatId", "77"}, {"count", "20"}}},
      {"edit", "PUT", "/chat/updateMsg", [](auto d) { return S::updateMsgWithId("5", "new", d); },
       {{"id", "5"}, {"content", "new"}}},
      {"delete", "POST", "/chat/deleteMsg", [](auto d) { return S::deleteMsgWithId("5", "77", d); },
       {{"id", "5"}, {"chatId", "77"}}},
      {"read receipt", "POST", "/chat/readAck", [](auto d) { return S::readAckWithChatId("77", "900002", "10002", d); },
       {{"chatId", "77"}, {"imUserIdTo", "900002"}, {"userIdTo", "10002"}}},
      {"clear one chat", "POST", "/chat/clearUnreadCount", [](auto d) { return S::clearUnreadCountWithChatId("77", "900001", d); },
       {{"chatId", "77"}, {"imUserId", "900001"}}},
      {"unread total", "GET", "/chat/defaultCategoryUnreadCount",
       [](auto d) { return S::getAllChatsUnreadCountWithImUserId("900001", d); }, {{"imUserId", "900001"}}},
      {"clear all", "POST", "/chat/clearAllUnreadCount", [](auto d) { return S::clearAllUnreadCountWithImUserId("900001", d); },
       {{"imUserId", "900001"}}},
      {"clear a folder", "POST", "/chat/chatCategory/clearUnRead",
       [](auto d) { return S::clearAllUnreadCountWithImUserId("900001", "12", d); },
       {{"chatCategoryId", "12"}, {"imUserId", "900001"}}},
      {"clear the default folder", "POST", "/chat/clearDefaultCategoryUnreadCount",
       [](auto d) { return S::clearDefaultUnreadCountWithImUserId("900001", d); }, {{"imUserId", "900001"}}},
  });
}

TEST_F(ChatService, ConversationFolderAndGroupSendRecordParameters) {
  expectShapes({
      {"all conversations for folder 0", "GET", "/chat/chatList",
       [](auto d) { return S::getChatListWithModelClass(noModel, "0", "900001", d); }, {{"imUserId", "900001"}}},
      {"all conversations without a folder", "GET", "/chat/chatList",
       [](auto d) { return S::getChatListWithModelClass(noModel, "", "900001", d); }, {{"imUserId", "900001"}}},
      {"one folder's conversations", "GET", "/chat/chatList",
       [](auto d) { return S::getChatListWithModelClass(noModel, "12", "900001", d); },
       {{"imUserId", "900001"}, {"chatCategoryId", "12"}}},
      {"a private conversation", "GET", "/chat/getChat",
       [](auto d) { return S::getChatWithModelClass(noModel, "900001", "900002", "10002", d); },
       {{"imUserIdFrom", "900001"}, {"imUserIdTo", "900002"}, {"userIdTo", "10002"}}},
      {"delete conversations", "DELETE", "/chat/delete", [](auto d) { return S::deleteChatWithChatIds("1,2", d); },
       {{"chatIds", "1,2"}, {"imUserId", "900001"}}},
      {"new folder", "POST", "/chat/chatCategory/add",
       [](auto d) { return S::addChatCategoryWithChatIds("1,2", "900001", "VIP", d); },
       {{"chatIds", "1,2"}, {"imUserId", "900001"}, {"name", "VIP"}}},
      {"into folders", "POST", "/chat/chatCategory/addChat", [](auto d) { return S::addChatWithChatCategoryId("12,13", "1", d); },
       {{"chatIds", "1"}, {"chatCategoryIds", "12,13"}, {"imUserId", "900001"}}},
      {"delete a folder", "DELETE", "/chat/chatCategory/delete",
       [](auto d) { return S::deleteChatCategoryWithChatCategoryId("12", d); }, {{"chatCategoryId", "12"}, {"imUserId", "900001"}}},
      {"folders for conversations", "GET", "/chat/chatCategory/info",
       [](auto d) { return S::getChatCategoryInfoWithModelClass(noModel, "1,2", "900001", d); },
       {{"chatIds", "1,2"}, {"imUserId", "900001"}}},
      {"folder list", "GET", "/chat/chatCategory/list",
       [](auto d) { return S::getChatCategoryListWithModelClass(noModel, "900001", d); }, {{"imUserId", "900001"}}},
      {"out of a folder", "DELETE", "/chat/chatCategory/removeChat",
       [](auto d) { return S::deleteChatWithChatCategoryId("12", "1", d); },
       {{"chatIds", "1"}, {"chatCategoryId", "12"}, {"imUserId", "900001"}}},
      {"rename a folder", "PUT", "/chat/chatCategory/update",
       [](auto d) { return S::updateChatCategoryWithChatCategoryId("12", "Clients", d); },
       {{"name", "Clients"}, {"chatCategoryId", "12"}}},
      {"a folder's conversations", "PUT", "/chat/chatCategory/updateChat",
       [](auto d) { return S::updateChatWithChatCategoryId("12", "1,3", d); },
       {{"chatIds", "1,3"}, {"chatCategoryId", "12"}, {"imUserId", "900001"}}},
      {"folder order", "PUT", "/chat/chatCategory/updateSort", [](auto d) { return S::updateSortWithChatCategoryIdList("13,12", d); },
       {{"chatCategoryIdList", "13,12"}}},
      {"group-send records of every folder", "GET", "/chat/batchMsgRecord",
       [](auto d) { return S::getBatchMsgRecordWithModelClass(noModel, "0", "900001", 1, 20, d); },
       {{"imUserId", "900001"}, {"pageNo", "1"}, {"pageSize", "20"}}},
      {"group-send records of a folder", "GET", "/chat/batchMsgRecord",
       [](auto d) { return S::getBatchMsgRecordWithModelClass(noModel, "12", "900001", 2, 20, d); },
       {{"imUserId", "900001"}, {"pageNo", "2"}, {"pageSize", "20"}, {"chatCategoryId", "12"}}},
      {"delete a group-send record", "DELETE", "/chat/batchMsgRecord",
       [](auto d) { return S::deleteBatchMsgRecordWithBatchSendRecordId("8", d); }, {{"batchSendRecordId", "8"}}},
      {"a record's receivers", "GET", "/chat/batchMsgRecord/againChat",
       [](auto d) { return S::getBatchMsgChatsWithModelClass(noModel, "8", d); }, {{"batchSendRecordId", "8"}}},
  });
}

TEST_F(ChatService, GroupPrivateIdentityAndSearchParameters) {
  expectShapes({
      {"disband", "DELETE", "/chat/group/delete", [](auto d) { return S::deleteGroupWithGroupId("8001", d); }, {{"groupId", "8001"}}},
      {"remove members", "DELETE", "/chat/group/deleteMember",
       [](auto d) { return S::deleteMemberWithGroupId("8001", "900002,900004", d); },
       {{"groupId", "8001"}, {"imUserIds", "900002,900004"}}},
      {"leave", "DELETE", "/chat/group/exit", [](auto d) { return S::exitGroupWithWithGroupId("8001", "900001", d); },
       {{"groupId", "8001"}, {"imUserId", "900001"}}},
      {"member details", "GET", "/chat/group/memberInfo",
       [](auto d) { return S::getGroupMemberInfoWithModelClass(noModel, "8001", "900001", "900002", d); },
       {{"groupId", "8001"}, {"imUserIdFrom", "900001"}, {"imUserIdTo", "900002"}}},
      {"members with an extra filter", "GET", "/chat/group/memberList",
       [](auto d) { return S::getGroupMemberListWithModelClass(noModel, "8001", 1, 10000, QDLParams{{"roleLevel", "2"}}, d); },
       {{"groupId", "8001"}, {"pageNo", "1"}, {"pageSize", "10000"}, {"imUserId", "900001"}, {"roleLevel", "2"}}},
      {"who may be added", "GET", "/chat/group/canAddUserList",
       [](auto d) { return S::getCanAddUserListWithModelClass(noModel, "8001", 1, 20, d); },
       {{"groupId", "8001"}, {"pageNo", "1"}, {"pageSize", "20"}}},
      {"group settings", "GET", "/chat/group/setInfo", [](auto d) { return S::getGroupSetInfoWithModelClass(noModel, "8001", "900001", d); },
       {{"groupId", "8001"}, {"imUserId", "900001"}}},
      {"own group switches as numbers", "PUT", "/chat/group/updateSetInfo",
       [](auto d) { return S::updateGroupSetInfoWithGroupMemberRecordId("31", true, false, true, false, d); },
       {{"groupMemberRecordId", "31"}, {"mute", "1"}, {"onlyReceiveAdmin", "0"}, {"stickyTop", "1"}, {"banned", "0"}}},
      {"group information", "PUT", "/chat/group/info/update",
       [](auto d) { return S::updateGroupInfoWithGroupId("8001", {{"groupName", "Desk"}, {"allBanned", 1}}, d); },
       {{"groupId", "8001"}, {"groupName", "Desk"}, {"allBanned", "1"}}},
      {"mute a member", "PUT", "/chat/group/updateBannedStatus",
       [](auto d) { return S::updateBannedStatusWithGroupId("8001", "900002", true, d); },
       {{"groupId", "8001"}, {"imUserId", "900002"}, {"banned", "1"}}},
      {"make admins", "PUT", "/chat/group/updateGroupMemberRole",
       [](auto d) { return S::updateMemberRoleWithGroupMemberRecordIds("31,32", "2", "8001", d); },
       {{"groupMemberRecordIds", "31,32"}, {"roleLevel", "2"}, {"groupId", "8001"}}},
      {"muted?", "GET", "/chat/group/getBannedStatus", [](auto d) { return S::getBannedStatusWithGroupId("8001", "900001", d); },
       {{"groupId", "8001"}, {"imUserId", "900001"}}},
      {"private settings", "GET", "/chat/private/setInfo",
       [](auto d) { return S::getPrivateSetInfoWithModelClass(noModel, "900001", "900002", d); },
       {{"imUserIdFrom", "900001"}, {"imUserIdTo", "900002"}}},
      {"private switches without a remark", "PUT", "/chat/private/updateSetInfo",
       [](auto d) { return S::updatePrivateSetInfoWithImUserIdFrom("900001", "900002", false, true, "", "10002", d); },
       {{"imUserIdFrom", "900001"}, {"userIdTo", "10002"}, {"imUserIdTo", "900002"}, {"mute", "0"}, {"stickyTop", "1"}}},
      {"private switches with a remark", "PUT", "/chat/private/updateSetInfo",
       [](auto d) { return S::updatePrivateSetInfoWithImUserIdFrom("900001", "900002", true, false, "Bob", "10002", d); },
       {{"imUserIdFrom", "900001"}, {"userIdTo", "10002"}, {"imUserIdTo", "900002"}, {"mute", "1"}, {"stickyTop", "0"},
        {"remark", "Bob"}}},
      {"a remark as an extra", "PUT", "/chat/private/updateSetInfo",
       [](auto d) { return S::updatePrivateSetInfoWithImUserIdFrom("900001", "900002", "10002", QDLParams{{"remark", "B"}}, d); },
       {{"imUserIdFrom", "900001"}, {"userIdTo", "10002"}, {"imUserIdTo", "900002"}, {"remark", "B"}}},
      {"identities", "GET", "/chat/imUserInfoList", [](auto d) { return S::getImUserInfoListWithModelClass(noModel, d); }, {}},
      {"active identity", "GET", "/chat/lastImUserInfo", [](auto d) { return S::getLastImUserInfoWithModelClass(noModel, d); }, {}},
      {"switch identity", "POST", "/chat/switchImAccount", [](auto d) { return S::switchImAccountWithModelClass(noModel, "900009", d); },
       {{"imUserId", "900009"}}},
      {"rename identity", "PUT", "/chat/updateImUserInfo",
       [](auto d) { return S::updateImUserInfoWithImUserId("900001", QDLParams{{"nickname", "Neo"}}, d); },
       {{"imUserId", "900001"}, {"nickname", "Neo"}}},
      {"users", "GET", "/chat/searchUser", [](auto d) { return S::searchUserWithModelClass(noModel, "tra", 1, 20, d); },
       {{"keywords", "tra"}, {"pageNo", "1"}, {"pageSize", "20"}, {"imUserId", "900001"}}},
      {"groups", "GET", "/chat/group/search", [](auto d) { return S::searchGroupsWithKeywords("gold", "900001", 1, 20, noModel, d); },
       {{"imUserId", "900001"}, {"keywords", "gold"}, {"pageNo", "1"}, {"pageSize", "20"}}},
      {"message counts", "GET", "/chat/searchHistoryMessageCountByKeywords",
       [](auto d) { return S::searchHistoryWithKeywords("gold", "900001", noModel, d); }, {{"imUserId", "900001"}, {"keywords", "gold"}}},
      {"messages of a chat", "GET", "/chat/searchHistoryMessageByKeywords",
       [](auto d) { return S::searchHistoryWithKeywords("gold", "900001", "77", 1, 20, noModel, d); },
       {{"imUserId", "900001"}, {"keywords", "gold"}, {"chatId", "77"}, {"pageNo", "1"}, {"pageSize", "20"}}},
  });
}

// Group creation, invitation and the group send encrypt their JSON text: numbers stay numbers.
TEST_F(ChatService, TheThreeJsonCallsSendEncryptedJsonBodies) {
  OVIMListModel ann, bob;
  ann.chatId = 7001;
  ann.imUserIdTo = 900002;
  ann.userIdTo = 10002;
  bob.imUserIdTo = 900004;
  bob.userIdTo = 10004;
  const json::array members{json::object{{"imUserId", 900002}, {"userId", 10002}}};
  expectShapes({
      {"create", "POST", "/chat/group/create",
       [](auto d) { return S::createGroupWithName("Desk", "https://f/g.png", false, {{900002, 10002}}, d); },
       {{"name", "Desk"}, {"groupUserList", members}, {"imUserId", 900001}, {"groupProfilePhoto", "https://f/g.png"},
        {"autoGroupProfilePhoto", false}}},
      {"invite", "POST", "/chat/group/addMember", [](auto d) { return S::addMemberWithGroupId("8001", {{900002, 10002}}, d); },
       {{"groupId", "8001"}, {"groupUserList", members}, {"imUserId", "900001"}}},
      {"a picture to every folder's chats, without content", "POST", "/chat/sendMsg/batch",
       [=](auto d) {
         return S::batchSendMessageWithChatList({ann, bob}, "0", "", "IMAGE", "https://f/x.png", "900001", "10001", 2,
                                                "trader,newcomer", QDLParams{{"imageWidth", 640}}, d);
       },
       {{"chatList", json::array{json::object{{"chatId", 7001}, {"chatType", "PRIVATE"}, {"imUserIdTo", 900002}, {"userIdTo", 10002}},
                                 json::object{{"chatId", 0}, {"chatType", "PRIVATE"}, {"imUserIdTo", 900004}, {"userIdTo", 10004}}}},
        {"fileType", "IMAGE"}, {"imUserIdFrom", "900001"}, {"userIdFrom", "10001"}, {"receiveCount", 2},
        {"receiveNames", "trader,newcomer"}, {"fileUrl", "https://f/x.png"}, {"imageWidth", 640}}},
      {"a text to one folder's chats", "POST", "/chat/sendMsg/batch",
       [=](auto d) {
         return S::batchSendMessageWithChatList({ann}, "12", "hi", "TEXT", "", "900001", "10001", 1, "trader", {}, d);
       },
       {{"chatList", json::array{json::object{{"chatId", 7001}, {"chatType", "PRIVATE"}, {"imUserIdTo", 900002}, {"userIdTo", 10002}}}},
        {"fileType", "TEXT"}, {"imUserIdFrom", "900001"}, {"userIdFrom", "10001"}, {"receiveCount", 1},
        {"receiveNames", "trader"}, {"chatCategoryId", "12"}, {"content", "hi"}}},
  });
  for (const char* path : {"/chat/group/create", "/chat/group/addMember", "/chat/sendMsg/batch"}) {
    const auto seen = lastRequest(path);
    // The JSON manager carries them, with its 15-second time-out.
    EXPECT_TRUE(seen.at("contentType").as_string().starts_with("application/json")) << path;
    const auto body = json::parse(seen.at("body").as_string()).as_object();
    EXPECT_TRUE(body.contains("data") && body.contains("stamp")) << path;
    EXPECT_EQ(body.size(), 2u) << path << " carries only the encrypted pair";
  }
}

}  // namespace
