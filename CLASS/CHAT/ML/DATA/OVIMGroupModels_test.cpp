// The group records and the group-creation candidate as the chat service's answers map onto them:
// the role's second key, the candidate's two shapes, whole identifiers, missing switches.
#include "CHAT/ML/DATA/OVApplicationCreateGroupOrAddMemberModel.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/ML/DATA/OVIMTeamSetInfoModel.h"

#include "CHAT/ML/DATA/ChatRecordTesting.h"
#include "Foundation/ModelMapping.h"

#include <gtest/gtest.h>

namespace {

TEST(OVIMTeamMemberInfoModelMapping, RoleComesFromRoleIdElseRoleLevel) {
  struct Case {
    const char* json;
    std::int64_t roleId;
  };
  const Case cases[] = {
      {R"({"roleLevel":2})", 2},
      {R"({"roleId":3,"roleLevel":1})", 3},
      {R"({"roleId":null,"roleLevel":1})", 1},
      {R"({"roleId":"1"})", 1},
      {R"({"roleLevel":1.5})", 0},
      {R"({"roleId":"x","roleLevel":2})", 0},
      {R"({})", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(chatRecord<OVIMTeamMemberInfoModel>(c.json).roleId, c.roleId) << c.json;
}

TEST(OVIMTeamMemberInfoModelMapping, FieldsFoldersAndMissingChat) {
  const auto m = chatRecord<OVIMTeamMemberInfoModel>(
      R"({"imUserId":"900001","userId":10002,"groupMemberRecordId":77,"banned":true,"nickname":"Bo",)"
      R"("name":"Bo Lind","mobile":"81234","remark":"desk","profilePhoto":"https://x/p.png",)"
      R"("chatCategoryDTOList":[{"chatCategoryId":5,"name":"VIP"}],"u_selectFlag":true})");
  EXPECT_EQ(m.imUserId, 900001);
  EXPECT_EQ(m.userId, 10002);
  EXPECT_EQ(m.groupMemberRecordId, 77);
  EXPECT_TRUE(m.banned);
  EXPECT_EQ(m.nickname, "Bo");
  EXPECT_EQ(m.name, "Bo Lind");
  EXPECT_EQ(m.remark, "desk");
  ASSERT_EQ(m.chatCategoryDTOList.size(), 1u);
  EXPECT_EQ(m.chatCategoryDTOList[0].chatCategoryId, 5);
  EXPECT_EQ(m.chatId, 0) << "no one-to-one chat";
  EXPECT_FALSE(m.u_selectFlag) << "the tick is the device's own";
  EXPECT_EQ(chatRecord<OVIMTeamMemberInfoModel>(R"({"imUserId":3.5})").imUserId, 0);
}

TEST(OVIMTeamSetInfoModelMapping, MissingSwitchesReadFalse) {
  const auto s = chatRecord<OVIMTeamSetInfoModel>(
      R"({"groupId":8001,"roleLevel":1,"totalCount":3,"adminCount":1,"adminLimitCount":5,"groupName":"Desk",)"
      R"("stickyTop":true,"groupProfilePhoto":"p","introduce":"hi"})");
  EXPECT_FALSE(s.autoGroupProfilePhoto);
  EXPECT_FALSE(s.mute);
  EXPECT_TRUE(s.stickyTop);
  EXPECT_EQ(s.roleLevel, 1);
  EXPECT_EQ(s.totalCount, 3);
  EXPECT_EQ(s.groupName, "Desk");
  EXPECT_TRUE(chatRecord<OVIMTeamSetInfoModel>(R"({"autoGroupProfilePhoto":true})").autoGroupProfilePhoto);
}

TEST(OVApplicationCreateGroupOrAddMemberModelMapping, ConversationAndSearchItemsFillTheSameFields) {
  struct Case {
    const char* what;
    const char* json;
    std::int64_t userId, imUserId;
    const char* name;
    bool group;
  };
  const Case cases[] = {
      {"chat list item", R"({"userIdTo":10002,"imUserIdTo":900002,"name":"Bo","profilePhoto":"p","type":"PRIVATE"})",
       10002, 900002, "Bo", false},
      {"search item", R"({"userId":"10004","imUserId":"900004","nickname":"Cy","profilePhoto":""})", 10004, 900004,
       "Cy", false},
      {"the first key wins", R"({"userId":1,"userIdTo":2,"imUserId":3,"imUserIdTo":4,"name":"N","nickname":"K"})", 1,
       3, "N", false},
      {"group conversation", R"({"imUserIdTo":0,"name":"Desk","type":"GROUP"})", 0, 0, "Desk", true},
      {"fractional id is no id", R"({"userIdTo":2.5,"imUserIdTo":"9x"})", 0, 0, "", false},
  };
  for (const Case& c : cases) {
    const auto m = chatRecord<OVApplicationCreateGroupOrAddMemberModel>(c.json);
    EXPECT_EQ(m.userId, c.userId) << c.what;
    EXPECT_EQ(m.imUserId, c.imUserId) << c.what;
    EXPECT_EQ(m.name, c.name) << c.what;
    EXPECT_EQ(m.u_isGroup(), c.group) << c.what;
    EXPECT_EQ(m.u_type, 0) << c.what;
  }
}

}  // namespace
