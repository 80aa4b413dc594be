// The conversation, identity, folder and group-send records as the chat service's answers map
// onto them: key fallbacks, computed and client-only fields, whole identifiers, permissions.
#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "CHAT/ML/DATA/OVIMImUserInfoModel.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMMulitiSendModel.h"

#include "CHAT/ML/DATA/ChatRecordTesting.h"
#include "Foundation/ModelMapping.h"
#include "NETWORK/OVApplicationBaseModel.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

namespace {

TEST(OVIMListModelMapping, NameFallsBackToTheSendersNicknameAndTypeDecidesGroup) {
  struct Case {
    const char* json;
    const char* name;
    bool group;
  };
  const Case cases[] = {
      {R"({"name":"Desk","imUserFromNickname":"Ann","type":"GROUP"})", "Desk", true},
      {R"({"imUserFromNickname":"Ann","type":"PRIVATE"})", "Ann", false},
      {R"({"name":null,"imUserFromNickname":"Ann"})", "Ann", false},
      {R"({"type":"group"})", "", false},
      {R"({"type":"GROUP "})", "", false},
      {R"({})", "", false},
  };
  for (const Case& c : cases) {
    const auto chat = chatRecord<OVIMListModel>(c.json);
    EXPECT_EQ(chat.name, c.name) << c.json;
    EXPECT_EQ(chat.u_isGroup(), c.group) << c.json;
  }
}

TEST(OVIMListModelMapping, EveryFieldMapsAndClientFlagsStayFalse) {
  const auto chat = chatRecord<OVIMListModel>(R"({"chatId":"9007199254740993","groupId":0,"imUserIdTo":900002,
    "userIdTo":10002,"unreadCount":3,"sendTime":1730000000123,"mute":1,"latestMessageContent":"hello",
    "name":"trader","profilePhoto":"https://files/p.png","type":"PRIVATE","u_selectFlag":true})");
  EXPECT_EQ(chat.chatId, 9007199254740993);
  EXPECT_EQ(chat.imUserIdTo, 900002);
  EXPECT_EQ(chat.userIdTo, 10002);
  EXPECT_EQ(chat.unreadCount, 3);
  EXPECT_DOUBLE_EQ(chat.sendTime, 1730000000123.0);
  EXPECT_TRUE(chat.mute);
  EXPECT_EQ(chat.latestMessageContent, "hello");
  EXPECT_EQ(chat.profilePhoto, "https://files/p.png");
  EXPECT_FALSE(chat.u_selectFlag) << "a client-only flag is never read from the server";
  EXPECT_FALSE(foundation::modelToJson(chat).contains("u_selectFlag")) << "nor written";
}

// An id sent as a fraction would otherwise round onto another chat or user.
TEST(ChatRecordIdentifiers, AnIdThatIsNoWholeNumberKeepsItsDefault) {
  const auto chat = chatRecord<OVIMListModel>(R"({"chatId":3.5,"groupId":"3.5","imUserIdTo":"12","userIdTo":true})");
  EXPECT_EQ(chat.chatId, 0);
  EXPECT_EQ(chat.groupId, 0);
  EXPECT_EQ(chat.imUserIdTo, 12);
  EXPECT_EQ(chat.userIdTo, 0);
  const auto identity = chatRecord<OVIMImUserInfoModel>(R"({"imUserId":900001.5,"userId":"10001"})");
  EXPECT_EQ(identity.imUserId, 0);
  EXPECT_EQ(identity.userId, 10001);
  const auto folder = chatRecord<OVIMCategoryInfoModel>(R"({"chatCategoryId":"7.0","unReadChatCount":2})");
  EXPECT_EQ(folder.chatCategoryId, 0);
  EXPECT_EQ(folder.unReadChatCount, 2);
  const auto record = chatRecord<OVIMMulitiSendModel>(R"({"batchSendRecordId":1e0,"chatMessage":{"chatId":"2.5"}})");
  EXPECT_EQ(record.batchSendRecordId, 1) << "a double without fraction is whole";
  ASSERT_TRUE(record.chatMessage);
  EXPECT_EQ(record.chatMessage->chatId, 0) << "the nested message keeps the same rule";
}

TEST(OVIMImUserInfoModelPermissions, OnlyExactCodesAtTheAskedIndexCount) {
  struct Case {
    const char* permissions;
    std::vector<bool> supports;  // indexes 0 to 5
  };
  const Case cases[] = {
      {R"([{"code":"SEARCH"},{"code":"SEARCH"}])", {true, false, false, false, false, false}},
      {R"([{"code":"search"},{"code":"SWITCH_IM_ACCOUNT "}])", {false, false, false, false, false, false}},
      {R"([{"name":"Groups","code":"CREATE_GROUP_CHAT"},{"code":"MODIFY_IM_USER_INFO"}])",
       {false, false, true, false, true, false}},
      {R"([{"code":"PRIVATE_CHAT_USER_INFO"},{"code":"SWITCH_IM_ACCOUNT"},{"code":null},"SEARCH"])",
       {false, true, false, true, false, false}},
      {R"([])", {false, false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    const auto identity =
        chatRecord<OVIMImUserInfoModel>(std::string(R"({"imUserPermissionList":)") + c.permissions + "}");
    for (std::uint64_t i = 0; i < c.supports.size(); ++i)
      EXPECT_EQ(identity.support(i), c.supports[i]) << c.permissions << " index " << i;
  }
  const auto named = chatRecord<OVIMImUserInfoModel>(R"({"imUserPermissionList":[{"name":"Search","code":"SEARCH"}]})");
  ASSERT_EQ(named.imUserPermissionList.size(), 1u);
  EXPECT_EQ(named.imUserPermissionList[0].name, "Search");
  EXPECT_FALSE(named.support(UINT64_MAX));
}

TEST(OVIMImUserInfoModelPermissions, TheSessionAsksTheSignedInUsersIdentity) {
  testsupport::TemporaryDataRoot root;
  auto& session = OVCustomerManager::sharedManager();
  auto user = std::make_shared<OVCustomerModel>();
  session.updateUserInfo(user);
  EXPECT_FALSE(session.support(0)) << "no chat identity, no permission";
  user = std::make_shared<OVCustomerModel>();
  user->imUserInfo = std::make_shared<OVIMImUserInfoModel>(
      chatRecord<OVIMImUserInfoModel>(R"({"imUserPermissionList":[{"code":"CREATE_GROUP_CHAT"}]})"));
  session.updateUserInfo(user);
  EXPECT_TRUE(session.support(4));
  EXPECT_FALSE(session.support(0));
  EXPECT_FALSE(session.support(5));
  session.updateUserInfo(nullptr);
  EXPECT_FALSE(session.support(4));
}

TEST(OVIMCategoryInfoModelMapping, FieldsMapAndTheSyntheticFlagsStayFalse) {
  const auto folder = chatRecord<OVIMCategoryInfoModel>(
      R"({"canAdd":true,"chatCategoryId":12,"chatCount":4,"unReadChatCount":2,"name":"Clients","u_isAll":true})");
  EXPECT_TRUE(folder.canAdd);
  EXPECT_EQ(folder.chatCategoryId, 12);
  EXPECT_EQ(folder.chatCount, 4);
  EXPECT_EQ(folder.name, "Clients");
  EXPECT_FALSE(folder.u_isAll);
  EXPECT_FALSE(folder.u_selectFlag);
}

TEST(OVIMMulitiSendModelMapping, ARecordWithoutItsMessageStillMapsTheRest) {
  struct Case {
    const char* json;
    bool hasMessage;
  };
  for (const Case& c : {Case{R"({"batchSendRecordId":8,"receiveCount":2,"receiveNames":"Ann,Bob"})", false},
                        Case{R"({"batchSendRecordId":8,"receiveCount":2,"receiveNames":"Ann,Bob","chatMessage":null})", false},
                        Case{R"({"batchSendRecordId":8,"receiveCount":2,"receiveNames":"Ann,Bob","chatMessage":"x"})", false},
                        Case{R"({"batchSendRecordId":8,"receiveCount":2,"receiveNames":"Ann,Bob",
                                 "chatMessage":{"content":"hi","fileType":"TEXT"}})", true}}) {
    const auto record = chatRecord<OVIMMulitiSendModel>(c.json);
    EXPECT_EQ(record.batchSendRecordId, 8) << c.json;
    EXPECT_EQ(record.receiveCount, 2) << c.json;
    EXPECT_EQ(record.receiveNames, "Ann,Bob") << c.json;
    EXPECT_EQ(record.chatMessage != nullptr, c.hasMessage) << c.json;
    EXPECT_FALSE(record.u_unfold);
  }
  const auto record = chatRecord<OVIMMulitiSendModel>(R"({"chatMessage":{"content":"hi"}})");
  const auto copy = OVApplicationBaseModel::copyModel(record);
  ASSERT_TRUE(copy.chatMessage);
  EXPECT_NE(copy.chatMessage, record.chatMessage) << "a copy holds its own message";
  EXPECT_EQ(copy.chatMessage->content, "hi");
}

}  // namespace
