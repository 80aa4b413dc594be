#include "ChatWorld.h"
#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

namespace json = boost::json;

class FolderEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  FolderEndpointsTest() { world.chat().seedDemoChats(); }
  std::string demo = login();
  std::string trader = login("81-13800000002");
};

TEST_F(FolderEndpointsTest, FoldersSayWhetherTheyCanTakeTheChatsAndAddingPutsThemInEveryOneNamed) {
  const auto before = call(demo, "GET", "/chat/chatCategory/info", {{"chatIds", "7001"}, {"imUserId", "900001"}});
  ASSERT_EQ(code(before), 200) << json::serialize(before);
  const auto& list = before.at("data").as_array();
  ASSERT_EQ(list.size(), 3u);
  for (const auto& f : list) EXPECT_EQ(f.at("canAdd"), true);
  EXPECT_EQ(list[0].at("name"), "VIP clients");

  EXPECT_EQ(code(call(demo, "POST", "/chat/chatCategory/addChat",
                      {{"chatCategoryIds", "6001,6003"}, {"chatIds", "7001,7002"}, {"imUserId", "900001"}})),
            200);
  EXPECT_EQ(world.chat().folder(6001)->chatIds, (std::vector<std::int64_t>{7001, 7002}));
  EXPECT_EQ(world.chat().folder(6002)->chatIds, (std::vector<std::int64_t>{7002})) << "as seeded";
  EXPECT_EQ(world.chat().folder(6003)->chatIds, (std::vector<std::int64_t>{7001, 7002}));
  const auto after = call(demo, "GET", "/chat/chatCategory/info", {{"chatIds", "7001"}, {"imUserId", "900001"}});
  EXPECT_EQ(after.at("data").at(0).at("canAdd"), false);
  EXPECT_EQ(after.at("data").at(1).at("canAdd"), true);
  EXPECT_EQ(after.at("data").at(0).at("chatCount"), 2);
}

TEST_F(FolderEndpointsTest, OthersIdentitiesFoldersAndChatsAreRefused) {
  expectAnswers({
      {"info as another identity", &demo, "GET", "/chat/chatCategory/info", {{"chatIds", "7001"}, {"imUserId", "900002"}}, 403},
      {"info of a chat not the caller's", &trader, "GET", "/chat/chatCategory/info", {{"chatIds", "7099"}, {"imUserId", "900002"}}, 403},
      {"add into someone else's folder", &trader, "POST", "/chat/chatCategory/addChat",
       {{"chatCategoryIds", "6001"}, {"chatIds", "7001"}, {"imUserId", "900002"}}, 403},
      {"add as another identity", &demo, "POST", "/chat/chatCategory/addChat",
       {{"chatCategoryIds", "6001"}, {"chatIds", "7001"}, {"imUserId", "900002"}}, 403},
      {"no folder named", &demo, "POST", "/chat/chatCategory/addChat", {{"chatCategoryIds", ""}, {"chatIds", "7001"}, {"imUserId", "900001"}}, 400},
      {"an id that is no number", &demo, "POST", "/chat/chatCategory/addChat",
       {{"chatCategoryIds", "6001,x"}, {"chatIds", "7001"}, {"imUserId", "900001"}}, 400},
  });
  EXPECT_TRUE(world.chat().folder(6001)->chatIds.empty());
}

}  // namespace
