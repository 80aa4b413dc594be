#include "ChatWorld.h"
#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

namespace json = boost::json;

// The seeded "Gold desk": the demo user (900001) owns it, trader (900002) and newcomer (900004)
// are members; newcomer's chat identity may not see other members' details.
class GroupMemberEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  GroupMemberEndpointsTest() {
    world.chat().seedDemoChats();
    group = world.chat().chatOfGroup(8001);
  }
  std::string demo = login();
  std::string trader = login("81-13800000002");
  std::string newcomer = login("81-13800000004");
  sim::Chat* group = nullptr;

  json::object call(const std::string& token, const char* method, const char* path, std::map<std::string, std::string> params) {
    params.emplace("groupId", "8001");
    return send(request(method, path, params, token));
  }
  std::string record(std::int64_t im) const { return std::to_string(sim::groupMemberRecordId(*group, im)); }
  json::array members(const std::string& token, const char* im, std::map<std::string, std::string> extra = {}) {
    extra.insert({{"imUserId", im}, {"pageNo", "1"}, {"pageSize", "10000"}});
    const auto env = call(token, "GET", "/chat/group/memberList", extra);
    EXPECT_EQ(code(env), 200) << json::serialize(env);
    return env.contains("data") && env.at("data").is_object() ? env.at("data").at("list").as_array() : json::array{};
  }
};

TEST_F(GroupMemberEndpointsTest, RanksDecideWhoMayChangeWhom) {
  ASSERT_NE(group, nullptr);
  struct Case {
    const char* what;
    std::string* token;
    const char* method;
    const char* path;
    std::map<std::string, std::string> params;
    std::int64_t code;
  } cases[] = {
      {"a member makes an admin", &trader, "PUT", "/chat/group/updateGroupMemberRole",
       {{"groupMemberRecordIds", record(900004)}, {"roleLevel", "2"}}, 403},
      {"a member mutes a member", &trader, "PUT", "/chat/group/updateBannedStatus", {{"imUserId", "900004"}, {"banned", "1"}}, 403},
      {"the owner makes trader an admin", &demo, "PUT", "/chat/group/updateGroupMemberRole",
       {{"groupMemberRecordIds", record(900002)}, {"roleLevel", "2"}}, 200},
      {"the owner's own role stays", &demo, "PUT", "/chat/group/updateGroupMemberRole",
       {{"groupMemberRecordIds", record(900001)}, {"roleLevel", "3"}}, 403},
      {"a role other than 2 or 3", &demo, "PUT", "/chat/group/updateGroupMemberRole",
       {{"groupMemberRecordIds", record(900004)}, {"roleLevel", "1"}}, 400},
      {"an admin mutes the owner", &trader, "PUT", "/chat/group/updateBannedStatus", {{"imUserId", "900001"}, {"banned", "1"}}, 403},
      {"an admin mutes a member", &trader, "PUT", "/chat/group/updateBannedStatus", {{"imUserId", "900004"}, {"banned", "1"}}, 200},
      {"an admin changes roles", &trader, "PUT", "/chat/group/updateGroupMemberRole",
       {{"groupMemberRecordIds", record(900004)}, {"roleLevel", "2"}}, 403},
      {"a member removes the admin", &newcomer, "DELETE", "/chat/group/deleteMember", {{"imUserIds", "900002"}}, 403},
      {"an admin removes the owner with a member", &trader, "DELETE", "/chat/group/deleteMember",
       {{"imUserIds", "900004,900001"}}, 403},
      {"ids that are no ids", &demo, "DELETE", "/chat/group/deleteMember", {{"imUserIds", "9x"}}, 400},
  };
  for (auto& c : cases) EXPECT_EQ(code(call(*c.token, c.method, c.path, c.params)), c.code) << c.what;
  EXPECT_EQ(sim::groupRole(*group, "10002"), 2);
  EXPECT_TRUE(group->banned.count("10004"));
  EXPECT_EQ(group->members.size(), 3u) << "a refused removal removes nobody";
  ASSERT_EQ(code(call(trader, "DELETE", "/chat/group/deleteMember", {{"imUserIds", "900004"}})), 200);
  EXPECT_EQ(group->members, (std::vector<std::string>{"10001", "10002"}));
}

TEST_F(GroupMemberEndpointsTest, MemberListFiltersByMuteAndBySilence) {
  ASSERT_EQ(code(call(demo, "PUT", "/chat/group/updateBannedStatus", {{"imUserId", "900002"}, {"banned", "true"}})), 200);
  const auto muted = members(demo, "900001", {{"banned", "1"}});
  ASSERT_EQ(muted.size(), 1u);
  EXPECT_EQ(muted[0].at("imUserId"), 900002);
  EXPECT_EQ(muted[0].at("banned"), true);
  // Newcomer wrote the group's welcome half an hour ago; the others have not written since.
  const std::int64_t hourAgo = nowMs - 3600 * 1000;
  std::vector<std::int64_t> silent;
  for (const auto& m : members(demo, "900001", {{"noSpeakDeadLineTimestamp", std::to_string(hourAgo)}}))
    silent.push_back(m.at("imUserId").as_int64());
  EXPECT_EQ(std::count(silent.begin(), silent.end(), 900004), 0);
  EXPECT_EQ(std::count(silent.begin(), silent.end(), 900002), 1);
}

TEST_F(GroupMemberEndpointsTest, DetailsNeedThePermission) {
  const auto seen = members(demo, "900001");
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_TRUE(seen[1].as_object().contains("userId"));
  for (const auto& m : seen) EXPECT_FALSE(m.as_object().contains("name")) << "a list names people by nickname";
  for (const auto& m : members(newcomer, "900004")) {
    const bool self = m.at("imUserId") == 900004;
    for (const char* key : {"mobile", "userId"})
      EXPECT_EQ(m.as_object().contains(key), self) << key << " of " << m.at("imUserId");
  }
  const auto info = call(demo, "GET", "/chat/group/memberInfo", {{"imUserIdFrom", "900001"}, {"imUserIdTo", "900002"}});
  ASSERT_EQ(code(info), 200) << json::serialize(info);
  EXPECT_EQ(info.at("data").at("name"), "Kenji Sato") << "the card's labelled full name";
  EXPECT_GT(info.at("data").at("chatId").as_int64(), 0) << "the seeded private chat";
  EXPECT_TRUE(info.at("data").at("chatCategoryDTOList").is_array());
  EXPECT_EQ(code(call(demo, "GET", "/chat/group/memberInfo", {{"imUserIdFrom", "900002"}, {"imUserIdTo", "900002"}})), 403);
  EXPECT_EQ(code(call(demo, "GET", "/chat/group/memberInfo", {{"imUserIdFrom", "900001"}, {"imUserIdTo", "123"}})), 404);
}

}  // namespace
