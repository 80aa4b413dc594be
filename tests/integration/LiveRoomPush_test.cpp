// The live room's service, push subscribers and input bar against the simulated back end: what
// the requests carry, the two room topics across room changes, drops and leaving, what reaches
// no block, a user's private topic asked for on the room endpoint, a message sent from the bar's
// keyboard coming back on the room topic, a blocked message, and the like count in the room.
#include "LiveRoomFixture.h"

#include "LIVE/API/OVLiveStreamingNetService.h"
#include "LIVE/VW/OVApplicationExpressionKeyboard.h"
#include "LIVE/VW/OVLiveStreamingChatroomInputView.h"
#include "UTIL/EMITTER/OVEmitter.h"
#include "UTIL/SOCKET/OVChatroomSocket.h"

#include <gtest/gtest.h>

namespace {

using resttest::LiveRoomTest;
using resttest::RestTest;
namespace json = boost::json;

class LiveRoomPush : public RestTest {
 protected:
  static OVChatroomSocket& messages() { return OVChatroomSocket::sharedInstance(); }
  static OVIMroomBlockedSocket& blocked() { return OVIMroomBlockedSocket::sharedInstance(); }
  void SetUp() override {
    RestTest::SetUp();
    messages().setNewMessageBlock([this](const OVIMModel& m) { received.push_back(m); });
    blocked().setBlockedMessageBlock([this](const OVIMModel& m) { removed.push_back(m); });
  }
  void TearDown() override {
    messages().resetForTesting();
    blocked().resetForTesting();
    RestTest::TearDown();
  }
  // Pushes a body no block keeps until the back end reports `count` subscribers of `topic`.
  static bool reaches(int count, const std::string& topic) {
    return waitFor([&] { return control().push("im", topic, "") == count; });
  }
  void connect(const std::string& room) {
    messages().connect(room);
    blocked().connect(room);
  }
  std::vector<OVIMModel> received, removed;
};

TEST_F(LiveRoomPush, RequestsCarryWhatTheirOperationsName) {
  answer([](auto done) { OVLiveStreamingNetService::livingListWithModelClass(std::nullopt, done); });
  EXPECT_TRUE(lastRequest("/live/livingList").at("params").as_object().empty()) << "no account, no parameter";
  answer([](auto done) { OVLiveStreamingNetService::playbackListWithModelClass(std::nullopt, 1, 20, std::string(), done); });
  EXPECT_EQ(lastRequest("/live/playbackList").at("params").at("columnId"), "") << "an empty column goes as empty";
  answer([](auto done) { OVLiveStreamingNetService::playbackListWithModelClass(std::nullopt, 2, 20, std::nullopt, done); });
  EXPECT_FALSE(lastRequest("/live/playbackList").at("params").as_object().contains("columnId"));
  answer([](auto done) { OVLiveStreamingNetService::hosterMessageList(std::nullopt, "7", "100", std::string(), done); });
  EXPECT_EQ(lastRequest("/im/houseMasterList").at("params").as_object().size(), 2u) << "no empty message id";
  answer([](auto done) { OVLiveStreamingNetService::recordDetailWithModelClass(std::nullopt, 7, done); });
  EXPECT_EQ(lastRequest("/live/recordDetail").at("params").at("recordId"), "7");
  logIn();
  answer([](auto done) { OVLiveStreamingNetService::uploadLiveInfoWithDirection("IN", std::nullopt, "1000", done); });
  EXPECT_EQ(lastRequest("/live/uploadLiveInfo").at("params").at("recordId"), "");
  const json::array list{json::object{{"questionId", "702"}, {"chooseAnswer", "B"}},
                         json::object{{"questionId", "701"}, {"chooseAnswer", ""}}};
  answer([&](auto done) { OVLiveStreamingNetService::submitAnswerWithAnswerList(list, "7", done); });
  const auto sent = lastRequest("/live/submitAnswer").at("params");
  EXPECT_EQ(json::parse(sent.at("answerList").as_string()), json::value(list)) << "one JSON text, in question order";
  const auto host = answer([](auto done) { OVLiveStreamingNetService::getIsHoster(done); });
  ASSERT_TRUE(host.responseData.is_bool()) << "the flag stays a boolean";
  EXPECT_FALSE(host.responseData.as_bool());
}

TEST_F(LiveRoomPush, ALaterRoomReplacesTheConnectionsAndALateLeaveOfTheOldOneChangesNothing) {
  connect("12");
  ASSERT_TRUE(reaches(1, "/topic/new_message_12"));
  ASSERT_TRUE(reaches(1, "/topic/message_blocked_12"));
  connect("34");
  ASSERT_TRUE(reaches(1, "/topic/new_message_34"));
  ASSERT_TRUE(reaches(1, "/topic/message_blocked_34"));
  EXPECT_TRUE(reaches(0, "/topic/new_message_12")) << "the old connection is closed";
  messages().unsubscribe("12");
  blocked().unsubscribe("12");
  EXPECT_EQ(messages().currentRoomId(), "34");
  EXPECT_EQ(control().push("im", "/topic/new_message_34", R"({"id":"1","content":"still here"})"), 1);
  ASSERT_TRUE(waitFor([&] { return received.size() == 1; }));
  EXPECT_EQ(received[0].content, "still here");

  for (const char* body : {"", "not json", "[1,2]", "\"text\""})
    EXPECT_EQ(control().push("im", "/topic/new_message_34", body), 1);
  EXPECT_EQ(control().push("im", "/topic/new_message_34", R"({"id":"2"})"), 1) << "a fence after the bad ones";
  ASSERT_TRUE(waitFor([&] { return received.size() == 2; }));
  EXPECT_EQ(received[1].id, "2") << "no body but a JSON object reached the block";

  messages().connect(std::nullopt);
  EXPECT_EQ(messages().currentRoomId(), "34") << "no room changes nothing";
  messages().connect("");
  EXPECT_TRUE(messages().webSocket());
  EXPECT_FALSE(messages().identifier());
}

TEST_F(LiveRoomPush, AfterADropBothResubscribeAndAfterLeavingNothingDoes) {
  connect("7");
  ASSERT_TRUE(reaches(1, "/topic/new_message_7"));
  ASSERT_TRUE(reaches(1, "/topic/message_blocked_7"));
  EXPECT_EQ(control().call("POST", "/__sim/dropSockets", R"({"endpoint":"im"})").at("dropped").as_int64(), 2);
  ASSERT_TRUE(reaches(1, "/topic/new_message_7")) << "back without a call";
  ASSERT_TRUE(reaches(1, "/topic/message_blocked_7"));
  EXPECT_EQ(control().push("im", "/topic/message_blocked_7", R"({"id":"5","roomId":"7"})"), 1);
  ASSERT_TRUE(waitFor([&] { return removed.size() == 1; }));
  EXPECT_EQ(removed[0].id, "5");

  messages().unsubscribe("7");
  blocked().unsubscribe("7");
  EXPECT_FALSE(messages().webSocket()) << "leaving closes the connection";
  EXPECT_EQ(messages().currentRoomId(), "");
  control().call("POST", "/__sim/dropSockets", R"({"endpoint":"im"})");
  foundation::RunLoop::main().runFor(1.5);
  EXPECT_EQ(control().push("im", "/topic/new_message_7", ""), 0);
  EXPECT_EQ(control().push("im", "/topic/message_blocked_7", ""), 0);
}

TEST_F(LiveRoomPush, AUsersPrivateTopicAskedOnTheRoomEndpointCarriesNoneOfTheirMessages) {
  logIn();
  connect("10001");  // the demo user's id, as if it were a room
  ASSERT_TRUE(reaches(1, "/topic/new_message_10001"));
  control().push("front", "/topic/new_message_10001", R"({"chatId":7,"content":"private"})");
  foundation::RunLoop::main().runFor(0.5);
  EXPECT_TRUE(received.empty());
}

TEST_F(LiveRoomPush, AnExpressionFromTheKeyboardComesBackOnTheRoomTopicAndABlockTakesItOut) {
  logIn();
  connect("7");
  ASSERT_TRUE(reaches(1, "/topic/new_message_7"));
  ASSERT_TRUE(reaches(1, "/topic/message_blocked_7"));
  const auto& keyboard = OVApplicationExpressionKeyboard::keyboard();
  std::optional<OVResponse> sent;
  keyboard->messageBlock = [&](const std::string& text) {
    OVLiveStreamingNetService::sendChatMsgWithRoomId("7", text, [&](const OVResponse& r) { sent = r; });
  };
  keyboard->selectType(1);
  keyboard->selectExpression(3);
  keyboard->messageBlock = nullptr;
  keyboard->selectType(0);
  ASSERT_TRUE(waitFor([&] { return sent && received.size() == 1; }));
  EXPECT_EQ(sent->responseCode, 200);
  EXPECT_EQ(received[0].content, "[emo&3;]");
  EXPECT_EQ(received[0].roomId, "7");
  EXPECT_EQ(received[0].userId, "10001");

  control().call("POST", "/__sim/live/block", json::serialize(json::object{{"roomId", "7"}, {"id", received[0].id}}));
  ASSERT_TRUE(waitFor([&] { return removed.size() == 1; }));
  EXPECT_EQ(removed[0].id, received[0].id);
  const auto history = answer([](auto done) {
    OVLiveStreamingNetService::lastChatListWithModelClass(OVModelClass::of<OVIMModel>(), "7", "100", std::string(), done);
  });
  EXPECT_TRUE(history.models<OVIMModel>().empty()) << "a blocked message leaves the history";

  const auto refused = answer([](auto done) { OVLiveStreamingNetService::sendChatMsgWithRoomId("7", "hello", done); });
  EXPECT_EQ(refused.responseCode, 400) << "a viewer's plain text is refused by the server too";
}

class LiveRoomBar : public LiveRoomTest {};

TEST_F(LiveRoomBar, TheRoomsBarShowsTheCountAndEveryRiseSendsHearts) {
  auto room = openRoom(7);
  ASSERT_TRUE(room);
  const auto& bar = room->inputView;
  EXPECT_EQ(bar->likeNumL->text(), "312") << "the first report, without hearts";
  EXPECT_EQ(room->emitterView->zanCount, 0);
  EXPECT_EQ(room->emitterView->bounds().size, (ui::Size{32, 400}));
  EXPECT_EQ(bar->input->inputView(), OVApplicationExpressionKeyboard::keyboard()) << "a viewer of an open room";
  struct Step {
    std::int64_t report, hearts;
    const char* shown;
  } steps[] = {{315, 3, "315"}, {314, 3, "314"}, {5314, 23, "5,314"}};
  for (const auto& s : steps) {
    bar->setRepeatableSupportCount(s.report);
    EXPECT_EQ(room->emitterView->zanCount, s.hearts) << s.report;
    EXPECT_EQ(bar->likeNumL->text(), s.shown);
  }
  bar->likeB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(bar->likeNumL->text(), "5,315");
  EXPECT_EQ(room->emitterView->zanCount, 24);
  ASSERT_TRUE(waitFor([&] { return !control().requests("/live/repeatSupport").empty(); }));
  EXPECT_EQ(lastRequest("/live/repeatSupport").at("params").at("recordId"), "7");

  const double bottom = bar->frame().maxY();
  ASSERT_TRUE(bar->input->becomeFirstResponder());
  const double keyboard = OVApplicationExpressionKeyboard::keyboard()->bounds().height();
  ASSERT_TRUE(waitFor([&] { return !room->view()->hasAnimations() && bar->frame().maxY() < bottom; }));
  window->layoutIfNeeded();
  EXPECT_DOUBLE_EQ(bar->frame().maxY(), bottom - keyboard) << "the bar rides on the expression keyboard";
  bar->input->resignFirstResponder();
  ASSERT_TRUE(waitFor([&] { return bar->frame().maxY() == bottom; }));
}

}  // namespace
