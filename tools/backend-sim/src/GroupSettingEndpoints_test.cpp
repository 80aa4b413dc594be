#include "ChatWorld.h"
#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

namespace json = boost::json;

// The seeded "Gold desk": the demo user owns it, the second and third demo users are members.
class GroupSettingEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  GroupSettingEndpointsTest() {
    world.chat().seedDemoChats();
    group = world.chat().chatOfGroup(8001);
  }
  std::string demo = login();
  std::string trader = login("81-13800000002");
  sim::Chat* group = nullptr;

  json::object call(const std::string& token, const char* method, const char* path, std::map<std::string, std::string> params) {
    return send(request(method, path, params, token));
  }
  json::object putJson(const std::string& token, const char* path, const json::object& params) {
    sim::HttpIn in = request("PUT", path, {}, token);
    const std::string stamp = std::to_string(nowMs);
    in.contentType = "application/json";
    in.body = json::serialize(json::object{{"data", testing_sim::independentEncrypt(json::serialize(params), stamp)}, {"stamp", stamp}});
    return send(in);
  }
  json::object setInfo(const std::string& token, const char* im) {
    return call(token, "GET", "/chat/group/setInfo", {{"groupId", "8001"}, {"imUserId", im}});
  }
};

TEST_F(GroupSettingEndpointsTest, MemberListNamesTheOwnerFirstWithRecordIds) {
  ASSERT_NE(group, nullptr);
  const auto env = call(demo, "GET", "/chat/group/memberList",
                        {{"groupId", "8001"}, {"pageNo", "1"}, {"pageSize", "10000"}, {"imUserId", "900001"}});
  ASSERT_EQ(code(env), 200) << json::serialize(env);
  const auto& list = env.at("data").at("list").as_array();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].at("roleId"), 1);
  EXPECT_EQ(list[1].at("roleId"), 3);
  EXPECT_EQ(list[0].at("imUserId"), 900001);
  EXPECT_EQ(list[0].at("groupMemberRecordId").as_int64(), sim::groupMemberRecordId(*group, 900001));
  EXPECT_EQ(code(call(demo, "GET", "/chat/group/memberList", {{"groupId", "8001"}, {"imUserId", "900002"}})), 403);
  EXPECT_EQ(code(call(demo, "GET", "/chat/group/memberList", {{"groupId", "9999"}, {"imUserId", "900001"}})), 404);
}

TEST_F(GroupSettingEndpointsTest, OnlyTheOwnerChangesTheGroup) {
  EXPECT_EQ(code(putJson(trader, "/chat/group/info/update", {{"groupId", "8001"}, {"groupName", "Mine"}})), 403);
  EXPECT_EQ(group->groupName, "Gold desk");
  EXPECT_EQ(code(putJson(demo, "/chat/group/info/update", {{"groupId", "8001"}, {"groupName", 5}})), 400);
  ASSERT_EQ(code(putJson(demo, "/chat/group/info/update", {{"groupId", "8001"}, {"groupName", ""}})), 200);
  EXPECT_EQ(group->groupName, "");
  ASSERT_EQ(code(putJson(demo, "/chat/group/info/update",
                         {{"groupId", "8001"}, {"introduce", "Gold calls"}, {"autoGroupProfilePhoto", false},
                          {"groupProfilePhoto", "http://x/p.png"}})),
            200);
  const auto info = setInfo(demo, "900001");
  EXPECT_EQ(info.at("data").at("introduce"), "Gold calls");
  EXPECT_EQ(info.at("data").at("groupProfilePhoto"), "http://x/p.png");
  EXPECT_EQ(info.at("data").at("autoGroupProfilePhoto"), false);
  EXPECT_EQ(setInfo(trader, "900002").at("data").at("introduce"), "Gold calls");
}

TEST_F(GroupSettingEndpointsTest, OwnSwitchesChangeOnlyThroughTheCallersOwnRecord) {
  const auto mine = setInfo(trader, "900002").at("data").at("groupMemberRecordId").as_int64();
  const auto owners = setInfo(demo, "900001").at("data").at("groupMemberRecordId").as_int64();
  EXPECT_EQ(code(putJson(trader, "/chat/group/updateSetInfo",
                         {{"groupMemberRecordId", std::to_string(owners)}, {"mute", 1}, {"onlyReceiveAdmin", 0},
                          {"stickyTop", 0}, {"banned", 0}})),
            403);
  ASSERT_EQ(code(putJson(trader, "/chat/group/updateSetInfo",
                         {{"groupMemberRecordId", std::to_string(mine)}, {"mute", 0}, {"onlyReceiveAdmin", 1},
                          {"stickyTop", 1}, {"banned", 1}})),
            200);
  const auto after = setInfo(trader, "900002").at("data");
  EXPECT_EQ(after.at("stickyTop"), true);
  EXPECT_EQ(after.at("onlyReceiveAdmin"), true);
  EXPECT_EQ(after.at("allBanned"), false) << "\"banned\" is not a mute here";
  EXPECT_EQ(setInfo(demo, "900001").at("data").at("stickyTop"), false);
  EXPECT_EQ(code(putJson(trader, "/chat/group/updateSetInfo", {{"groupMemberRecordId", std::to_string(mine)}})), 400);
}

TEST_F(GroupSettingEndpointsTest, MembersLeaveAndOnlyTheOwnerDisbands) {
  EXPECT_EQ(code(call(trader, "DELETE", "/chat/group/delete", {{"groupId", "8001"}})), 403);
  EXPECT_EQ(code(call(demo, "DELETE", "/chat/group/exit", {{"groupId", "8001"}, {"imUserId", "900001"}})), 403)
      << "the owner disbands instead";
  EXPECT_EQ(code(call(trader, "DELETE", "/chat/group/exit", {{"groupId", "8001"}, {"imUserId", "900001"}})), 403);
  ASSERT_EQ(code(call(trader, "DELETE", "/chat/group/exit", {{"groupId", "8001"}, {"imUserId", "900002"}})), 200);
  EXPECT_EQ(setInfo(demo, "900001").at("data").at("totalCount"), 2);
  EXPECT_EQ(code(setInfo(trader, "900002")), 404);
  ASSERT_EQ(code(call(demo, "DELETE", "/chat/group/delete", {{"groupId", "8001"}})), 200);
  EXPECT_EQ(code(setInfo(demo, "900001")), 404);
}

}  // namespace
