#include "ChatWorld.h"
#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

namespace json = boost::json;

class ChatIdentityEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  ChatIdentityEndpointsTest() { world.chat().seedDemoChats(); }
  std::string demo = login();
  std::string trader = login("81-13800000002");
  static bool holds(const json::value& identity, const char* permission) {
    for (const auto& p : identity.at("imUserPermissionList").as_array())
      if (p.at("code") == permission) return true;
    return false;
  }
};

TEST_F(ChatIdentityEndpointsTest, TheDemoUserSwitchesToTheDeskIdentityWhichSeesNoPartnerDetails) {
  const auto list = call(demo, "GET", "/chat/imUserInfoList");
  ASSERT_EQ(code(list), 200);
  ASSERT_EQ(list.at("data").as_array().size(), 2u);
  EXPECT_EQ(list.at("data").at(0).at("imUserId"), 900001);
  EXPECT_EQ(list.at("data").at(0).at("nickname"), "demo");
  EXPECT_EQ(list.at("data").at(1).at("unreadCount"), 3);
  EXPECT_TRUE(holds(list.at("data").at(0), "SWITCH_IM_ACCOUNT"));
  EXPECT_FALSE(holds(call(trader, "GET", "/chat/lastImUserInfo").at("data"), "SWITCH_IM_ACCOUNT"))
      << "one identity, nothing to switch to";

  const auto info = [&] {
    return call(demo, "GET", "/chat/private/setInfo", {{"imUserIdFrom", std::to_string(world.userById("10001")->imUserId)}, {"imUserIdTo", "900002"}});
  };
  EXPECT_EQ(info().at("data").at("mobile"), "81-13800000002");

  const auto switched = call(demo, "POST", "/chat/switchImAccount", {{"imUserId", "970001"}});
  ASSERT_EQ(code(switched), 200) << json::serialize(switched);
  EXPECT_EQ(switched.at("data").at("nickname"), "Demo desk");
  EXPECT_EQ(call(demo, "GET", "/chat/lastImUserInfo").at("data").at("imUserId"), 970001);
  const auto desk = info();
  ASSERT_EQ(code(desk), 200) << json::serialize(desk);
  EXPECT_FALSE(desk.at("data").as_object().contains("mobile"));
  EXPECT_FALSE(desk.at("data").as_object().contains("name"));
  EXPECT_FALSE(desk.at("data").as_object().contains("userId"));
  EXPECT_EQ(desk.at("data").at("nickname"), "trader");
}

TEST_F(ChatIdentityEndpointsTest, OnlyTheCallersOwnIdentitiesAreAccepted) {
  struct Case {
    const char* what;
    const char* method;
    const char* path;
    std::map<std::string, std::string> params;
  } cases[] = {
      {"switch to another user's", "POST", "/chat/switchImAccount", {{"imUserId", "900002"}}},
      {"switch to no number", "POST", "/chat/switchImAccount", {{"imUserId", "9e9"}}},
      {"edit another user's", "PUT", "/chat/updateImUserInfo", {{"imUserId", "900002"}, {"nickname", "x"}}},
      {"settings as another identity", "GET", "/chat/private/setInfo", {{"imUserIdFrom", "900002"}, {"imUserIdTo", "900001"}}},
      {"save as another identity", "PUT", "/chat/private/updateSetInfo",
       {{"imUserIdFrom", "900002"}, {"imUserIdTo", "900001"}, {"userIdTo", "10001"}, {"remark", "x"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(code(call(demo, c.method, c.path, c.params)), 403) << c.what;
  EXPECT_EQ(world.userById("10001")->imUserId, 900001);
  EXPECT_EQ(world.userById("10002")->nickname, "trader");
}

TEST_F(ChatIdentityEndpointsTest, ARemarkIsKeptUntilEmptyTextClearsItAndTheSwitchesLandOnTheChat) {
  const std::map<std::string, std::string> who{{"imUserIdFrom", "900001"}, {"imUserIdTo", "900002"}, {"userIdTo", "10002"}};
  auto save = [&](std::map<std::string, std::string> extra) {
    extra.insert(who.begin(), who.end());
    return code(call(demo, "PUT", "/chat/private/updateSetInfo", extra));
  };
  auto remark = [&] {
    return call(demo, "GET", "/chat/private/setInfo", {{"imUserIdFrom", "900001"}, {"imUserIdTo", "900002"}})
        .at("data")
        .at("remark");
  };
  ASSERT_EQ(save({{"remark", "Gold Ken"}, {"mute", "1"}, {"stickyTop", "0"}}), 200);
  EXPECT_EQ(remark(), "Gold Ken");
  ASSERT_EQ(save({{"mute", "0"}}), 200);
  EXPECT_EQ(remark(), "Gold Ken") << "left out, the remark stays";
  ASSERT_EQ(save({{"remark", ""}}), 200);
  EXPECT_EQ(remark(), "");
  ASSERT_EQ(save({{"mute", "1"}, {"stickyTop", "1"}, {"remark", ""}}), 200);
  const auto* chat = world.chat().privateChat("10001", "10002");
  ASSERT_TRUE(chat);
  EXPECT_TRUE(chat->switches.at("10001").mute);
  EXPECT_TRUE(chat->switches.at("10001").stickyTop);
  EXPECT_EQ(code(call(demo, "PUT", "/chat/private/updateSetInfo",
                      {{"imUserIdFrom", "900001"}, {"imUserIdTo", "900002"}, {"userIdTo", "10003"}})),
            400)
      << "the partner's two ids must agree";
}

TEST_F(ChatIdentityEndpointsTest, AnEditedNicknameIsTheIdentitysOwnAndEmptyIsKept) {
  ASSERT_EQ(code(call(demo, "PUT", "/chat/updateImUserInfo", {{"imUserId", "970001"}, {"nickname", ""}})), 200);
  ASSERT_EQ(code(call(demo, "PUT", "/chat/updateImUserInfo", {{"imUserId", "900001"}, {"profilePhoto", "http://x/p.png"}})), 200);
  const auto list = call(demo, "GET", "/chat/imUserInfoList").at("data");
  EXPECT_EQ(list.at(1).at("nickname"), "");
  EXPECT_EQ(list.at(0).at("profilePhoto"), "http://x/p.png");
  EXPECT_EQ(list.at(0).at("nickname"), "demo");
}

TEST_F(ChatIdentityEndpointsTest, ARestrictedUserFindsNoOnesPhone) {
  const std::string restricted = login("81-13800000003");
  const auto identity = call(restricted, "GET", "/chat/imUserInfoList").at("data").at(0);
  for (const auto& p : identity.at("imUserPermissionList").as_array())
    EXPECT_NE(p.at("code"), "PRIVATE_CHAT_USER_INFO");
  const auto found =
      call(restricted, "GET", "/chat/searchUser", {{"imUserId", "900003"}, {"keywords", "1380000"}}).at("data").at("list");
  EXPECT_TRUE(found.as_array().empty()) << json::serialize(found);
  const auto byName =
      call(restricted, "GET", "/chat/searchUser", {{"imUserId", "900003"}, {"keywords", "trader"}}).at("data").at("list");
  ASSERT_EQ(byName.as_array().size(), 1u);
  EXPECT_FALSE(byName.at(0).as_object().contains("mobile"));
}

TEST_F(ChatIdentityEndpointsTest, PhonesAreFoundAndShownOnlyToAnIdentityWithPartnerDetails) {
  auto search = [&](const char* imUserId, const char* keywords) {
    return call(demo, "GET", "/chat/searchUser", {{"imUserId", imUserId}, {"keywords", keywords}}).at("data").at("list");
  };
  const auto byPhone = search("900001", "13800000002");
  ASSERT_EQ(byPhone.as_array().size(), 1u);
  EXPECT_EQ(byPhone.at(0).at("mobile"), "81-13800000002");
  EXPECT_EQ(search("900001", "trader").at(0).at("mobile"), "81-13800000002");
  // Only partners' phones: a few digits do not list every user's number, nor does a name.
  const auto byDigits = search("900001", "1380000");
  ASSERT_EQ(byDigits.as_array().size(), 1u) << json::serialize(byDigits);
  EXPECT_EQ(byDigits.at(0).at("userId"), 10002);
  EXPECT_TRUE(search("900001", "13800000004").as_array().empty()) << "in a group with the caller, not a partner";
  const auto stranger = search("900001", "newcomer");
  ASSERT_EQ(stranger.as_array().size(), 1u);
  EXPECT_EQ(stranger.at(0).at("mobile"), "");
  ASSERT_EQ(code(call(demo, "POST", "/chat/switchImAccount", {{"imUserId", "970001"}})), 200);
  EXPECT_TRUE(search("970001", "13800000002").as_array().empty());
  const auto byName = search("970001", "trader");
  ASSERT_EQ(byName.as_array().size(), 1u);
  EXPECT_FALSE(byName.at(0).as_object().contains("mobile"));
}

}  // namespace
