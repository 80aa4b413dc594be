// The room chat's list before its view loads: history and pushes merge by message id, and a
// blocked message takes out only its own id.
#include "LIVE/VC/OVLiveStreamingChatViewController.h"

#include <gtest/gtest.h>

namespace {

OVIMModel message(const std::string& id) {
  OVIMModel m;
  m.id = id;
  m.roomId = "7";
  m.content = "msg " + id;
  return m;
}

std::vector<std::string> ids(const OVLiveStreamingChatViewController& chat) {
  std::vector<std::string> out;
  for (const auto& m : chat.chatDatas) out.push_back(m->id);
  return out;
}

TEST(OVLiveStreamingChatViewController, HistoryAndPushesMergeByIdAndABlockRemovesOnlyItsId) {
  struct Case {
    const char* name;
    std::vector<std::string> pushedBefore, history, pushedAfter, blocked, shown;
    std::vector<std::string> blockedDuringLoad = {};
  } cases[] = {
      {"a push during the load survives it", {"5"}, {"1", "2"}, {}, {}, {"1", "2", "5"}},
      {"a push already in the history shows once", {"2"}, {"1", "2"}, {"2", "3"}, {}, {"1", "2", "3"}},
      {"a repeated push shows once", {}, {}, {"4", "4"}, {}, {"4"}},
      {"a blocked id goes, the rest keep their order", {}, {"1", "2", "3"}, {}, {"2"}, {"1", "3"}},
      {"a block of an unknown id changes nothing", {}, {"1"}, {}, {"9"}, {"1"}},
      {"a blocked message may come back", {}, {"1"}, {}, {"1"}, {}},
      {"a history read before a block during the load keeps it out", {"2"}, {"1", "2", "3"}, {}, {}, {"1", "3"}, {"2"}},
  };
  for (const auto& c : cases) {
    auto chat = std::make_shared<OVLiveStreamingChatViewController>();
    for (const auto& id : c.pushedBefore) chat->p_receive(message(id));
    for (const auto& id : c.blockedDuringLoad) chat->p_block(message(id));
    std::vector<std::shared_ptr<OVIMModel>> history;
    for (const auto& id : c.history) history.push_back(std::make_shared<OVIMModel>(message(id)));
    chat->p_applyHistory(history);
    for (const auto& id : c.pushedAfter) chat->p_receive(message(id));
    for (const auto& id : c.blocked) chat->p_block(message(id));
    EXPECT_EQ(ids(*chat), c.shown) << c.name;
    EXPECT_EQ(chat->messageCount(), std::int64_t(c.shown.size())) << "the header counts what shows: " << c.name;
  }
  auto chat = std::make_shared<OVLiveStreamingChatViewController>();
  chat->p_receive(message("1"));
  chat->p_block(message("1"));
  chat->p_receive(message("1"));
  EXPECT_EQ(ids(*chat), std::vector<std::string>{"1"}) << "a message taken out may be pushed again";
}

TEST(OVLiveStreamingChatViewController, AFloodKeepsOnlyTheLastHundredInOrder) {
  auto chat = std::make_shared<OVLiveStreamingChatViewController>();
  std::vector<std::shared_ptr<OVIMModel>> history;
  for (int i = 0; i < 100; ++i) history.push_back(std::make_shared<OVIMModel>(message("h" + std::to_string(i))));
  chat->p_applyHistory(history);
  std::int64_t reported = -1;
  chat->messageCountChanged = [&](std::int64_t n) { reported = n; };
  for (int i = 0; i < 100000; ++i) chat->p_receive(message(std::to_string(i)));
  EXPECT_EQ(chat->messageCount(), 100100) << "those beyond the last hundred still count";
  EXPECT_EQ(reported, 100100);
  const auto shown = ids(*chat);
  ASSERT_EQ(shown.size(), OVLiveStreamingChatViewController::kShownMessages);
  EXPECT_EQ(shown.front(), "99900");
  EXPECT_EQ(shown.back(), "99999");
  chat->p_block(message("99950"));
  EXPECT_EQ(chat->chatDatas.size(), 99u);
  chat->p_receive(message("99950"));
  EXPECT_EQ(ids(*chat).back(), "99950") << "a message taken out may be pushed again";
  EXPECT_EQ(chat->messageCount(), 100100);
}

TEST(OVLiveStreamingChatViewController, TheEmptyChatSaysHowToStartItOrThatItIsOver) {
  struct Case {
    const char* status;
    std::string key;
  } cases[] = {{"LIVING", "Living_Chat_Empty"}, {"ENABLE", "Living_Chat_Empty"}, {"END", "Living_Chat_Ended"}};
  for (const auto& c : cases) {
    OVLiveStreamingPlaybackModel detail;
    detail.status = c.status;
    EXPECT_EQ(OVLiveStreamingChatViewController::emptyChatTextKey(&detail), c.key) << c.status;
  }
  EXPECT_EQ(std::string(OVLiveStreamingChatViewController::emptyChatTextKey(nullptr)), "Living_Chat_Empty");
}

}  // namespace
