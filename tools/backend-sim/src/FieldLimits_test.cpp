#include "ChatWorld.h"
#include "FieldLimits.h"
#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace json = boost::json;

class FieldLimitsTest : public testing_sim::RestApiFixture {
 protected:
  FieldLimitsTest() { world.chat().seedDemoChats(); }
  std::string demo = login();

  std::map<std::string, std::string> toTrader(std::map<std::string, std::string> extra) {
    std::map<std::string, std::string> params{{"chatType", "PRIVATE"}, {"imUserIdFrom", "900001"}, {"fileType", "TEXT"},
                                              {"content", "hi"}, {"imUserIdTo", "900002"}, {"userIdTo", "10002"}};
    for (auto& [key, value] : extra) params[key] = value;
    return params;
  }
  std::size_t storedMessages() {
    std::size_t count = 0;
    for (const sim::Chat* chat : world.chat().chatsOf("10001")) count += chat->messages.size();
    return count;
  }
};

TEST_F(FieldLimitsTest, AFieldBeyondItsCapIsRefusedAndNothingOfTheCallIsKept) {
  const std::string wide64 = [] {
    std::string text;
    for (int i = 0; i < 64; ++i) text += "\xE6\x97\xA5";  // 64 characters, 192 bytes
    return text;
  }();
  const std::size_t before = storedMessages();
  expectAnswers({
      {"a 3 MB quoted message", &demo, "POST", "/chat/sendMsg", toTrader({{"quoteMessage", std::string(3 << 20, 'q')}}), 400},
      {"a 2 MB file address", &demo, "POST", "/chat/sendMsg",
       toTrader({{"fileType", "IMAGE"}, {"fileUrl", "https://cdn.example/" + std::string(2 << 20, 'f')}}), 400},
      {"an address of 2049 bytes", &demo, "POST", "/chat/sendMsg",
       toTrader({{"fileType", "IMAGE"}, {"fileUrl", std::string(2049, 'f')}}), 400},
      {"a 1 MB nickname", &demo, "PUT", "/user/info/update", {{"nickname", std::string(1 << 20, 'n')}}, 400},
      {"a 1 MB chat nickname", &demo, "PUT", "/chat/updateImUserInfo", {{"imUserId", "900001"}, {"nickname", std::string(1 << 20, 'n')}}, 400},
      {"a nickname of 65 characters", &demo, "PUT", "/user/info/update", {{"nickname", wide64 + "x"}}, 400},
      {"a group name of 65 characters", &demo, "POST", "/chat/sendMsg", toTrader({{"groupName", std::string(65, 'g')}}), 400},
      {"any other field over 16 KB", &demo, "POST", "/chat/sendMsg", toTrader({{"extension", std::string(16385, 'e')}}), 400},
  });
  EXPECT_EQ(storedMessages(), before);
  EXPECT_EQ(world.userById("10001")->nickname, "demo");

  expectAnswers({
      {"a nickname of 64 characters", &demo, "PUT", "/user/info/update", {{"nickname", wide64}}, 200},
      {"a quoted message of a whole text", &demo, "POST", "/chat/sendMsg",
       toTrader({{"quoteMessage", json::serialize(json::object{{"content", std::string(5000, '"')}})}}), 200},
  });
  EXPECT_EQ(world.userById("10001")->nickname, wide64);
  EXPECT_EQ(storedMessages(), before + 1);
}

}  // namespace
