#include "ChatWorld.h"
#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

namespace json = boost::json;

class GroupEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  GroupEndpointsTest() { world.chat().seedDemoChats(); }
  std::string demo = login();
  std::string trader = login("81-13800000002");

  json::object get(const std::string& token, const char* path, std::map<std::string, std::string> params) {
    return send(request("GET", path, params, token));
  }
  // The group calls' encrypted JSON body.
  json::object postJson(const std::string& token, const char* path, const json::object& params) {
    sim::HttpIn in = request("POST", path, {}, token);
    const std::string stamp = std::to_string(nowMs);
    in.contentType = "application/json";
    in.body = json::serialize(json::object{{"data", testing_sim::independentEncrypt(json::serialize(params), stamp)}, {"stamp", stamp}});
    return send(in);
  }
  static json::array people(std::initializer_list<std::pair<std::int64_t, std::int64_t>> list) {
    json::array out;
    for (auto [im, user] : list) out.push_back(json::object{{"imUserId", im}, {"userId", user}});
    return out;
  }
};

TEST_F(GroupEndpointsTest, UserSearchPagesByTwentyAndNamesTheCallerToo) {
  const auto first = get(demo, "/chat/searchUser", {{"keywords", "DESK"}, {"pageNo", "1"}, {"pageSize", "20"}, {"imUserId", "900001"}});
  ASSERT_EQ(code(first), 200) << json::serialize(first);
  EXPECT_EQ(first.at("data").at("list").as_array().size(), 20u);
  EXPECT_EQ(first.at("data").at("haveNext"), false);
  const auto& aiko = first.at("data").at("list").at(0).as_object();
  EXPECT_EQ(aiko.at("nickname"), "Aiko Desk");
  EXPECT_EQ(aiko.at("imUserId"), 930001);
  EXPECT_EQ(aiko.at("userId"), 30001);
  EXPECT_TRUE(aiko.at("profilePhoto").as_string().ends_with("/files/home/PERSON-AIKO_DESK.png"));
  const auto second = get(demo, "/chat/searchUser", {{"keywords", "desk"}, {"pageNo", "2"}, {"pageSize", "20"}, {"imUserId", "900001"}});
  EXPECT_TRUE(second.at("data").at("list").as_array().empty());
  const auto self = get(demo, "/chat/searchUser", {{"keywords", "900001"}, {"pageNo", "1"}, {"pageSize", "20"}, {"imUserId", "900001"}});
  ASSERT_EQ(self.at("data").at("list").as_array().size(), 1u) << "the client leaves the caller out";
  EXPECT_EQ(code(get(demo, "/chat/searchUser", {{"keywords", "desk"}, {"imUserId", "900002"}})), 403);
}

TEST_F(GroupEndpointsTest, CreatingAddsTheCreatorTheCreationLineAndThePhotoFlag) {
  const auto env = postJson(demo, "/chat/group/create",
                            {{"name", "Weekend"}, {"imUserId", 900001}, {"groupProfilePhoto", "http://h/files/g.jpg"},
                             {"autoGroupProfilePhoto", true}, {"groupUserList", people({{900002, 10002}, {930001, 30001}})}});
  ASSERT_EQ(code(env), 200) << json::serialize(env);
  const sim::Chat* group = world.chat().chatOfGroup(env.at("data").at("groupId").as_int64());
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->members, (std::vector<std::string>{"10001", "10002", "30001"}));
  EXPECT_TRUE(group->autoGroupProfilePhoto);
  ASSERT_EQ(group->messages.size(), 1u);
  EXPECT_EQ(group->messages[0].fileType, "GROUP_CREATED");
  EXPECT_EQ(json::parse(group->messages[0].extension), (json::object{{"creatorNickname", "demo"}, {"groupName", "Weekend"}}));
  const auto list = get(trader, "/chat/chatList", {{"imUserId", "900002"}}).at("data").as_array();
  EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const json::value& c) {
    return c.at("name") == "Weekend" && c.at("profilePhoto") == "http://h/files/g.jpg";
  }));

  // Without the flag the photo is the user's own pick.
  const auto picked = postJson(demo, "/chat/group/create",
                               {{"name", "Picked"}, {"imUserId", 900001}, {"groupUserList", people({{900002, 10002}})}});
  ASSERT_EQ(code(picked), 200);
  EXPECT_FALSE(world.chat().chatOfGroup(picked.at("data").at("groupId").as_int64())->autoGroupProfilePhoto);
}

TEST_F(GroupEndpointsTest, CreateRefusesSomeoneElsesIdentityAndUnknownPeople) {
  struct Case {
    const char* what;
    json::object params;
    std::int64_t code;
  };
  const Case cases[] = {
      {"another's identity", {{"name", "X"}, {"imUserId", 900002}, {"groupUserList", people({{900004, 10004}})}}, 403},
      {"identity as text", {{"name", "X"}, {"imUserId", "900001"}, {"groupUserList", people({{900004, 10004}})}}, 403},
      {"ids that disagree", {{"name", "X"}, {"imUserId", 900001}, {"groupUserList", people({{900004, 10002}})}}, 400},
      {"no one", {{"name", "X"}, {"imUserId", 900001}, {"groupUserList", json::array{}}}, 400},
      {"no name", {{"name", ""}, {"imUserId", 900001}, {"groupUserList", people({{900004, 10004}})}}, 400},
  };
  const auto groups = world.chat().chatsOf("10001").size();
  for (const Case& c : cases) EXPECT_EQ(code(postJson(demo, "/chat/group/create", c.params)), c.code) << c.what;
  EXPECT_EQ(world.chat().chatsOf("10001").size(), groups);
}

TEST_F(GroupEndpointsTest, OnlyMembersInviteAndTheInvitationLineNamesTheNewcomers) {
  const std::string outsider = login("81-13800000005");
  EXPECT_EQ(code(postJson(outsider, "/chat/group/addMember",
                          {{"groupId", "8001"}, {"imUserId", "900005"}, {"groupUserList", people({{930002, 30002}})}})),
            403);
  EXPECT_EQ(code(postJson(demo, "/chat/group/addMember",
                          {{"groupId", "8001"}, {"imUserId", "900002"}, {"groupUserList", people({{930002, 30002}})}})),
            403);
  const auto env = postJson(demo, "/chat/group/addMember",
                            {{"groupId", "8001"}, {"imUserId", "900001"},
                             {"groupUserList", people({{930002, 30002}, {900002, 10002}})}});
  ASSERT_EQ(code(env), 200) << json::serialize(env);
  const sim::Chat* group = world.chat().chatOfGroup(8001);
  EXPECT_EQ(group->members.size(), 4u) << "the member already there is not added twice";
  const auto& line = group->messages.back();
  EXPECT_EQ(line.fileType, "GROUP_MEMBER_INVITED");
  const auto ext = json::parse(line.extension).as_object();
  EXPECT_EQ(ext.at("inviter").at("nickname"), "demo");
  EXPECT_EQ(ext.at("inviteesCount"), 1);
  EXPECT_EQ(ext.at("inviteesInfoList").at(0).at("nickname"), "Ben Desk");
}

TEST_F(GroupEndpointsTest, PicturesShownAgainAreKeptAndServed) {
  // Group photos are shown to the members, payment vouchers on the order's proof page.
  for (const std::string type : {"IM_PROFILE_PHOTO", "USER_IDENTITY"}) {
    SCOPED_TRACE(type);
    sim::HttpIn in = request("POST", "/common/upload");
    in.generalParam.reset();
    in.host = "127.0.0.1:9";
    in.authorization = "Bearer " + demo;
    in.contentType = "multipart/form-data; boundary=B";
    in.body = "--B\r\nContent-Disposition: form-data; name=\"uploadType\"\r\n\r\n" + type +
              "\r\n--B\r\nContent-Disposition: form-data; name=\"file\"; filename=\"g.jpg\"\r\n"
              "Content-Type: image/jpeg\r\n\r\n\xFF\xD8JPEG\r\n--B--\r\n";
    const auto env = send(in);
    ASSERT_EQ(env.at("code").as_int64(), 200) << json::serialize(env);
    const std::string url(env.at("data").at(0).as_string());
    ASSERT_TRUE(url.starts_with("http://127.0.0.1:9/files/" + type + "/")) << url;
    sim::HttpIn fetch;
    fetch.method = "GET";
    fetch.target = url.substr(std::string("http://127.0.0.1:9").size());
    fetch.authorization = "Bearer " + demo;
    const auto out = api.handle(fetch);
    EXPECT_EQ(out.contentType, "image/jpeg");
    EXPECT_EQ(out.body, "\xFF\xD8JPEG");
  }
}

}  // namespace
