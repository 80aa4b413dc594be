// One person, one name and one photo: wherever the demo user and the people he chats with appear
// (his own record and chat identity, the chat list, the messages, a group's member list and member
// cards, his profile, the daily ranking and the statistics), they are called by the nickname of
// their record and shown with its photo; the legal name rides only on a card, where it is labelled.
#include "ChatWorld.h"

#include "testing/WorldFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace json = boost::json;

class WorldPeople : public testing_sim::WorldFixture {
 protected:
  WorldPeople() {
    world.chat().seedDemoChats();
    world.chat().seedDemoPhotos("http://127.0.0.1:1/files/home/");
  }
  struct Seen {
    std::string where, nickname, photo;
  };
  std::map<std::int64_t, std::vector<Seen>> seen;  // by chat user id
  void saw(std::int64_t im, const std::string& where, const json::value& nickname, const json::value& photo) {
    seen[im].push_back({where, text(nickname), text(photo)});
  }
};

TEST_F(WorldPeople, EachPersonHasOneNameAndOnePhotoOnEveryEndpoint) {
  const json::value me = data("GET", "/user/info");
  const std::int64_t myIm = 900001;
  saw(myIm, "own record", me.at("nickname"), me.at("profilePhoto"));
  const json::array identities = data("GET", "/chat/imUserInfoList").as_array();
  for (const auto& identity : identities)
    if (identity.at("imUserId").as_int64() == myIm)
      saw(myIm, "chat identity", identity.at("nickname"), identity.at("profilePhoto"));

  std::int64_t traderChat = 0;
  const json::array chats = data("GET", "/chat/chatList?imUserId=900001").as_array();
  for (const auto& chat : chats) {
    if (text(chat.at("type")) != "PRIVATE") continue;
    saw(chat.at("imUserIdTo").as_int64(), "chat list", chat.at("name"), chat.at("profilePhoto"));
    if (chat.at("imUserIdTo").as_int64() == 900002) traderChat = chat.at("chatId").as_int64();
  }
  ASSERT_GT(traderChat, 0);
  const json::array messages =
      data("GET", "/chat/getHistoryMessageList?chatId=" + std::to_string(traderChat) + "&count=20").as_array();
  for (const auto& m : messages)
    saw(m.at("imUserIdFrom").as_int64(), "message", m.at("imUserFromNickname"), m.at("imUserFromProfilePhoto"));

  const json::array members = data("GET", "/chat/group/memberList?groupId=8001&imUserId=900001&pageNo=1&pageSize=100").at("list").as_array();
  ASSERT_EQ(members.size(), 3u);
  for (const auto& m : members) {
    const std::int64_t im = m.at("imUserId").as_int64();
    saw(im, "member list", m.at("nickname"), m.at("profilePhoto"));
    EXPECT_FALSE(m.as_object().contains("name")) << "a list names " << im << " by nickname, as the grid does";
    const json::value card = data("GET", "/chat/group/memberInfo?groupId=8001&imUserIdFrom=900001&imUserIdTo=" + std::to_string(im));
    saw(im, "member card", card.at("nickname"), card.at("profilePhoto"));
  }

  const json::value profile = data("GET", "/follow/master/masterInfo?masterUserId=10001");
  saw(myIm, "profile", profile.at("nickname"), profile.at("profilePhoto"));
  const json::value ranked = data("GET", "/follow/master/profitRankingList?daysAgo=0").at("currentUserProfitInfo");
  saw(myIm, "daily ranking", ranked.at("nickname"), ranked.at("profilePhoto"));
  const json::value stats = data("GET", "/trade/query/statistic?accountId=L10001").at("profitRankingInfo");
  saw(myIm, "statistics", stats.at("nickname"), stats.at("profilePhoto"));

  ASSERT_GE(seen.size(), 3u) << "the user, the trader and the group's third member";
  std::set<std::string> photos;
  for (const auto& [im, sightings] : seen) {
    SCOPED_TRACE("chat user " + std::to_string(im));
    const Seen& first = sightings.front();
    EXPECT_NE(first.photo, "") << first.where << ": a photo of his own, not the grey default";
    EXPECT_TRUE(photos.insert(first.photo).second) << "no two people share a face: " << first.photo;
    for (const Seen& s : sightings) {
      EXPECT_EQ(s.nickname, first.nickname) << s.where << " against " << first.where;
      EXPECT_EQ(s.photo, first.photo) << s.where << " against " << first.where;
    }
  }
  EXPECT_GE(seen[myIm].size(), 7u);
  EXPECT_GE(seen[900002].size(), 4u);
}

// The account manager is a person of her own: her name and photo are no one else's in the world.
TEST_F(WorldPeople, TheAccountManagerWearsHerOwnFace) {
  const json::value manager = data("GET", "/crm/agent/info");
  const std::string photo = text(manager.at("profilePhoto"));
  ASSERT_NE(photo, "");
  std::vector<std::string> others;
  for (const char* list : {"/follow/order/orderList?pageNum=1&pageSize=100",
                           "/chat/group/memberList?groupId=8001&imUserId=900001&pageNo=1&pageSize=100"}) {
    const json::array rows = data("GET", list).at("list").as_array();
    for (const auto& m : rows) others.push_back(text(m.at("profilePhoto")));
  }
  for (const std::string& other : others) EXPECT_NE(photo, other);
}

}  // namespace
