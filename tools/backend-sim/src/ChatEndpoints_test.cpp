#include "ChatWorld.h"
#include "testing/RestApiFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace json = boost::json;

class ChatEndpointsTest : public testing_sim::RestApiFixture {
 protected:
  ChatEndpointsTest() {
    world.chat().setPusher([this](const std::string& destination, const std::string& body) {
      pushes.push_back({destination, json::parse(body).as_object()});
      return std::size_t{1};
    });
  }
  std::string demo = login();
  std::string trader = login("81-13800000002");
  struct Push {
    std::string destination;
    json::object body;
  };
  std::vector<Push> pushes;

  // The trader writes to the demo user.
  json::object traderSays(const std::string& text) {
    nowMs += 1000;
    return call(trader, "POST", "/chat/sendMsg",
                {{"chatType", "PRIVATE"}, {"imUserIdFrom", "900002"}, {"fileType", "TEXT"}, {"content", text},
                 {"imUserIdTo", "900001"}, {"userIdTo", "10001"}});
  }
};

TEST_F(ChatEndpointsTest, ASendIsStoredCountedAndPushedToThePartnerOnly) {
  const auto sent = traderSays("hello");
  ASSERT_EQ(code(sent), 200) << json::serialize(sent);
  const auto& m = sent.at("data").as_object();
  EXPECT_EQ(m.at("imUserIdFrom"), 900002);
  EXPECT_EQ(m.at("userIdFrom"), 10002);
  EXPECT_EQ(m.at("imUserFromNickname"), "trader");
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0].destination, "/topic/new_message_10001");
  EXPECT_EQ(pushes[0].body, m);

  EXPECT_EQ(call(demo, "GET", "/chat/defaultCategoryUnreadCount", {{"imUserId", "900001"}}).at("data"), 1);
  EXPECT_EQ(call(trader, "GET", "/chat/defaultCategoryUnreadCount", {{"imUserId", "900002"}}).at("data"), 0);
  const auto list = call(demo, "GET", "/chat/chatList", {{"imUserId", "900001"}}).at("data").as_array();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].at("name"), "trader");
  EXPECT_EQ(list[0].at("userIdTo"), 10002);
  EXPECT_EQ(list[0].at("unreadCount"), 1);
  EXPECT_EQ(list[0].at("latestMessageContent"), "hello");
  EXPECT_EQ(list[0].at("chatId"), m.at("chatId"));
}

TEST_F(ChatEndpointsTest, HistoryPagesGoBothWaysNewestFirst) {
  std::vector<std::int64_t> times;
  for (const char* text : {"one", "two", "three", "four"})
    times.push_back(traderSays(text).at("data").at("sendTime").as_int64());
  const std::string chatId = std::to_string(world.chat().privateChat("10001", "10002")->chatId);
  auto contents = [&](const char* path, std::map<std::string, std::string> params) {
    params["chatId"] = chatId;
    std::vector<std::string> out;
    const auto env = call(demo, "GET", path, params);
    if (!env.contains("data") || !env.at("data").is_array()) {
      ADD_FAILURE() << json::serialize(env);
      return out;
    }
    for (const auto& m : env.at("data").as_array()) out.emplace_back(m.at("content").as_string());
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(contents("/chat/getHistoryMessageList", {{"count", "2"}}), (V{"four", "three"}));
  EXPECT_EQ(contents("/chat/getHistoryMessageList", {{"count", "20"}, {"startSendTime", std::to_string(times[2])}}),
            (V{"two", "one"})) << "strictly before";
  EXPECT_EQ(contents("/chat/getHistoryMessageListReverse", {{"count", "2"}, {"startSendTime", std::to_string(times[0])}}),
            (V{"three", "two"})) << "the ones nearest after the time, newest first";
  EXPECT_EQ(code(call(login("81-13800000004"), "GET", "/chat/getHistoryMessageList", {{"chatId", chatId}, {"count", "5"}})),
            404) << "an outsider reads nothing";
}

TEST_F(ChatEndpointsTest, AReceiptMarksReadZeroesTheReaderAndReachesTheSender) {
  traderSays("hello");
  const auto chatId = world.chat().privateChat("10001", "10002")->chatId;
  pushes.clear();
  const auto env = call(demo, "POST", "/chat/readAck",
                        {{"chatId", std::to_string(chatId)}, {"imUserIdTo", "900002"}, {"userIdTo", "10002"}});
  ASSERT_EQ(code(env), 200) << json::serialize(env);
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0].destination, "/topic/message_read_ack_10002");
  EXPECT_EQ(pushes[0].body, (json::object{{"chatId", chatId}, {"imUserIdTo", 900001}, {"userIdTo", 10001}}));
  EXPECT_EQ(call(demo, "GET", "/chat/defaultCategoryUnreadCount", {{"imUserId", "900001"}}).at("data"), 0);
  const auto history = call(trader, "GET", "/chat/getHistoryMessageList", {{"chatId", std::to_string(chatId)}, {"count", "5"}});
  EXPECT_EQ(history.at("data").as_array()[0].at("messageAckStatus"), "READ");

  traderSays("again");
  EXPECT_EQ(code(call(demo, "POST", "/chat/clearUnreadCount", {{"chatId", std::to_string(chatId)}, {"imUserId", "900001"}})),
            200);
  EXPECT_EQ(call(demo, "GET", "/chat/defaultCategoryUnreadCount", {{"imUserId", "900001"}}).at("data"), 0);
}

// The acting identity is the token's user, whatever ids the request names.
TEST_F(ChatEndpointsTest, ForeignIdentitiesAndOthersMessagesAreRefused) {
  const auto sent = traderSays("mine").at("data").as_object();
  const std::string id = std::to_string(sent.at("id").as_int64());
  const std::string chatId = std::to_string(sent.at("chatId").as_int64());
  struct Case {
    const char* name;
    const char* method;
    const char* path;
    std::map<std::string, std::string> params;
    std::int64_t code;
  };
  const Case cases[] = {
      {"send as the trader", "POST", "/chat/sendMsg",
       {{"chatType", "PRIVATE"}, {"imUserIdFrom", "900002"}, {"fileType", "TEXT"}, {"imUserIdTo", "900002"}, {"userIdTo", "10002"}},
       403},
      {"unread of the trader", "GET", "/chat/defaultCategoryUnreadCount", {{"imUserId", "900002"}}, 403},
      {"no identity", "GET", "/chat/defaultCategoryUnreadCount", {{"imUserId", "0"}}, 403},
      {"chat list of the trader", "GET", "/chat/chatList", {{"imUserId", "900002"}}, 403},
      {"open a chat as the trader", "GET", "/chat/getChat",
       {{"imUserIdFrom", "900002"}, {"imUserIdTo", "900001"}, {"userIdTo", "10001"}}, 403},
      {"partner ids that disagree", "GET", "/chat/getChat",
       {{"imUserIdFrom", "900001"}, {"imUserIdTo", "900004"}, {"userIdTo", "10002"}}, 400},
      {"edit the trader's message", "PUT", "/chat/updateMsg", {{"id", id}, {"content", "x"}}, 403},
      {"delete the trader's message", "POST", "/chat/deleteMsg", {{"id", id}, {"chatId", chatId}}, 403},
  };
  for (const Case& c : cases) EXPECT_EQ(code(call(demo, c.method, c.path, c.params)), c.code) << c.name;
  EXPECT_EQ(world.chat().message(sent.at("id").as_int64())->content, "mine");

  EXPECT_EQ(code(call(trader, "PUT", "/chat/updateMsg", {{"id", id}, {"content", "edited"}})), 200);
  EXPECT_EQ(world.chat().message(sent.at("id").as_int64())->content, "edited");
  EXPECT_EQ(code(call(trader, "POST", "/chat/deleteMsg", {{"id", id}, {"chatId", chatId}})), 200);
  EXPECT_EQ(world.chat().message(sent.at("id").as_int64()), nullptr);
}

TEST_F(ChatEndpointsTest, AGroupSendReachesEveryOtherMember) {
  world.chat().seedDemoChats();
  const sim::Chat* group = world.chat().chatOfGroup(8001);
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->members.size(), 3u);
  const auto env = call(demo, "POST", "/chat/sendMsg",
                        {{"chatType", "GROUP"}, {"imUserIdFrom", "900001"}, {"fileType", "TEXT"}, {"content", "hi all"},
                         {"groupId", "8001"}});
  ASSERT_EQ(code(env), 200) << json::serialize(env);
  ASSERT_EQ(pushes.size(), 2u);
  EXPECT_EQ(pushes[0].destination, "/topic/new_message_10002");
  EXPECT_EQ(pushes[1].destination, "/topic/new_message_10004");
  EXPECT_EQ(pushes[0].body.at("groupId"), 8001);
  const auto list = call(demo, "GET", "/chat/chatList", {{"imUserId", "900001"}}).at("data").as_array();
  ASSERT_EQ(list.size(), 2u) << "the seeded private chat and the group";
  EXPECT_EQ(list[0].at("type"), "GROUP");
  EXPECT_EQ(list[0].at("name"), "Gold desk");
  EXPECT_EQ(code(call(login("81-13800000005"), "POST", "/chat/sendMsg",
                      {{"chatType", "GROUP"}, {"imUserIdFrom", "900005"}, {"fileType", "TEXT"}, {"groupId", "8001"}})),
            404) << "an outsider cannot write to the group";
}

// The second user's greeting reaches the demo user once: sent while no subscription listened (the
// app between two connections), it goes out again, the same stored message, when the app listens.
TEST_F(ChatEndpointsTest, TheGreetingMissedBetweenConnectionsComesWithTheNextSubscription) {
  std::size_t listening = 0;
  world.chat().setPusher([&](const std::string& destination, const std::string& body) {
    if (listening) pushes.push_back({destination, json::parse(body).as_object()});
    return listening;
  });
  std::vector<std::function<void()>> due;
  world.chat().setScheduler([&](int, std::function<void()> task) { due.push_back(std::move(task)); });
  world.chat().seedDemoChats();
  const std::string topic = "/topic/new_message_10001";
  world.chat().onSubscribed("10001", topic);
  ASSERT_EQ(due.size(), 1u);
  due[0]();  // sent while the app reconnects
  EXPECT_TRUE(pushes.empty());
  const sim::Chat* pair = world.chat().privateChat("10001", "10002");
  ASSERT_NE(pair, nullptr);
  const std::size_t stored = pair->messages.size();
  EXPECT_EQ(pair->messages.back().content, "Gold just broke 2,320. Are you in?");

  world.chat().onSubscribed("10002", "/topic/new_message_10002");
  EXPECT_TRUE(pushes.empty()) << "another user's subscription takes nothing";
  listening = 1;
  world.chat().onSubscribed("10001", topic);
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0].destination, topic);
  EXPECT_EQ(pushes[0].body.at("id"), pair->messages.back().id);
  EXPECT_EQ(pair->messages.size(), stored) << "stored once";
  world.chat().onSubscribed("10001", topic);
  EXPECT_EQ(pushes.size(), 1u) << "delivered once";
  EXPECT_EQ(due.size(), 1u) << "one greeting a run";
}

TEST_F(ChatEndpointsTest, TextsOverFiveThousandCharactersAreRefusedWhenSentOrEdited) {
  std::string kana;
  for (int i = 0; i < 5000; ++i) kana += "\xE3\x81\x82";  // three bytes, one character
  const auto sent = traderSays(kana);
  ASSERT_EQ(code(sent), 200) << "5000 characters fit, whatever their bytes";
  const std::string id = std::to_string(sent.at("data").at("id").as_int64());
  EXPECT_EQ(code(traderSays(std::string(5001, 'x'))), 400);
  EXPECT_EQ(code(traderSays(std::string(3000000, 'x'))), 400);
  EXPECT_EQ(code(call(trader, "PUT", "/chat/updateMsg", {{"id", id}, {"content", kana + "x"}})), 400);
  EXPECT_EQ(world.chat().message(sent.at("data").at("id").as_int64())->content, kana) << "a refused edit keeps the text";
}

TEST_F(ChatEndpointsTest, MutedMembersCannotWriteAndAllMutedLeavesOnlyOwnerAndAdmins) {
  world.chat().seedDemoChats();
  sim::Chat* group = world.chat().chatOfGroup(8001);
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->members.front(), "10001") << "the demo user owns the group";
  const std::string newcomer = login("81-13800000004");
  auto says = [&](const std::string& token, const char* imUserId) {
    return code(call(token, "POST", "/chat/sendMsg",
                     {{"chatType", "GROUP"}, {"imUserIdFrom", imUserId}, {"fileType", "TEXT"}, {"content", "hi"},
                      {"groupId", "8001"}}));
  };
  group->banned.insert("10002");
  EXPECT_EQ(says(trader, "900002"), 403) << "muted one by one";
  EXPECT_EQ(says(newcomer, "900004"), 200);
  group->banned.clear();
  group->allBanned = true;
  EXPECT_EQ(says(trader, "900002"), 403) << "the whole group muted";
  group->admins.insert("10004");
  EXPECT_EQ(says(newcomer, "900004"), 200) << "an admin still speaks";
  EXPECT_EQ(says(demo, "900001"), 200) << "so does the owner";
  const std::size_t stored = group->messages.size();
  EXPECT_EQ(says(trader, "900002"), 403);
  EXPECT_EQ(group->messages.size(), stored) << "a refused send stores nothing";
}

}  // namespace

namespace {

TEST_F(ChatEndpointsTest, TheSeededChatsShowEveryKindOfRowWithFilesOnTheServerReached) {
  world.chat().seedDemoChats();
  auto in = request("GET", "/chat/getHistoryMessageList", {{"chatId", "7001"}, {"count", "50"}}, demo);
  in.host = "127.0.0.1:4321";
  const auto list = send(in).at("data").as_array();
  std::map<std::string, int> kinds;
  std::multiset<std::string> quotedKinds;
  for (const auto& v : list) {
    const auto& m = v.as_object();
    ++kinds[std::string(m.at("fileType").as_string())];
    const std::string url(m.at("fileUrl").as_string());
    if (!url.empty()) {
      EXPECT_TRUE(url.starts_with("http://127.0.0.1:4321/files/chat/")) << url;
    }
    const std::string quoted(m.at("quoteMessage").as_string());
    if (quoted.empty()) continue;
    quotedKinds.insert(std::string(json::parse(quoted).at("fileType").as_string()));
    const std::string quotedUrl(json::parse(quoted).at("fileUrl").as_string());
    if (!quotedUrl.empty()) {
      EXPECT_TRUE(quotedUrl.starts_with("http://127.0.0.1:4321/files/chat/")) << quotedUrl;
    }
  }
  EXPECT_EQ(kinds["IMAGE"], 3);
  EXPECT_EQ(kinds["AUDIO"], 2);
  EXPECT_EQ(kinds["VIDEO"], 1);
  EXPECT_EQ(quotedKinds, (std::multiset<std::string>{"AUDIO", "IMAGE", "TEXT"})) << "a text, a picture and a voice";
  EXPECT_EQ(list.at(0).at("content"), "Hi! Are you watching gold today?") << "the greeting stays the newest";
  // A morning greeting carries a morning time, at whatever hour the world starts.
  for (const auto& v : list) {
    const std::string content(v.at("content").as_string());
    if (!content.starts_with("Good morning")) continue;
    const std::time_t sent = static_cast<std::time_t>(v.at("sendTime").to_number<std::int64_t>() / 1000);
    std::tm local{};
    localtime_r(&sent, &local);
    EXPECT_GE(local.tm_hour, 5) << content;
    EXPECT_LT(local.tm_hour, 12) << content;
  }

  const auto group = call(demo, "GET", "/chat/getHistoryMessageList", {{"chatId", "7002"}}).at("data").as_array();
  ASSERT_GE(group.size(), 3u);
  EXPECT_EQ(group.back().at("fileType"), "GROUP_CREATED");
  EXPECT_EQ(json::parse(group.back().at("extension").as_string()).at("groupName"), "Gold desk");
}

}  // namespace

namespace {

// Messages seeded as "earlier today" stay on today's date at any hour, in their order.
TEST(ChatWorldSeeding, EarlierTodayStaysTodayAtAnyHour) {
  const char* previous = std::getenv("TZ");
  const std::string saved = previous ? previous : "";
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  constexpr std::int64_t kMinute = 60 * 1000, kHour = 60 * kMinute;
  const std::int64_t midnight = 1766188800000;  // 2025-12-20 00:00 UTC
  struct Case {
    std::int64_t sinceMidnight;
    bool unchanged;
  } cases[] = {{12 * kHour, true}, {3 * kHour + 2 * kMinute, true}, {15 * kMinute, false}, {30 * 1000, false}};
  for (const auto& c : cases) {
    const std::int64_t now = midnight + c.sinceMidnight;
    std::int64_t last = 0;
    for (std::int64_t ago : {3 * kHour, 2 * kHour, 2 * kHour - kMinute, kHour, 30 * kMinute}) {
      const std::int64_t at = sim::ChatWorld::earlierToday(now, ago);
      if (c.unchanged) {
        EXPECT_EQ(at, now - ago) << c.sinceMidnight;
      }
      EXPECT_GE(at, midnight) << c.sinceMidnight << " " << ago;
      EXPECT_LT(at, now) << c.sinceMidnight;
      EXPECT_GT(at, last) << "order kept";
      last = at;
    }
  }
  if (previous) ::setenv("TZ", saved.c_str(), 1);
  else ::unsetenv("TZ");
  ::tzset();
}

}  // namespace

namespace {

// The showcase's morning greeting is dated yesterday at half past eight local time, whatever the
// hour the world starts at (before, 26 hours back: an evening time for a world started at night).
TEST(ChatShowcaseTimes, TheMorningGreetingIsSentYesterdayMorning) {
  const auto localMs = [](int year, int month, int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&t)) * 1000;
  };
  struct Case {
    const char* name;
    int day, hour, minute;
  } cases[] = {
      {"just after midnight", 31, 0, 30}, {"mid-morning", 31, 9, 0}, {"late evening", 31, 21, 30}, {"new year's day", 1, 12, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int month = c.day == 1 ? 1 : 12, year = c.day == 1 ? 2027 : 2026;
    const std::int64_t expected = c.day == 1 ? localMs(2026, 12, 31, 8, 30) : localMs(2026, 12, 30, 8, 30);
    EXPECT_EQ(sim::ChatWorld::yesterdayMorning(localMs(year, month, c.day, c.hour, c.minute)), expected);
  }
}

}  // namespace
