// The two personal chat subscribers against the simulated back end: delivery to listeners, what
// reaches nobody, the application's activity, user changes, signing out, a dropped connection,
// and a conversation between two demo users end to end.
#include "RestFixture.h"

#include "APP/AppDelegate.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "Foundation/Dispatch.h"
#include "UIKit/Application/Application.h"
#include "UTIL/SOCKET/OVChatReadAckSocket.h"
#include "UTIL/SOCKET/OVChatSocket.h"
#include "UTIL/SOCKET/OVWebSocket.h"

namespace {

using resttest::RestTest;
namespace json = boost::json;

const std::string kDemoMessages = "/topic/new_message_10001";
const std::string kDemoReceipts = "/topic/message_read_ack_10001";

class Recorder : public OVChatSocketDelegate, public OVChatReadAckSocketDelegate {
 public:
  void socket_onReceiveNewMessage(const OVIMMessageDataModel& message) override {
    messages.push_back(message);
    if (onMessage) onMessage();
  }
  void socket_onReceiveReadAck(const OVIMReadAckModel& receipt) override { receipts.push_back(receipt); }
  std::vector<OVIMMessageDataModel> messages;
  std::vector<OVIMReadAckModel> receipts;
  std::function<void()> onMessage;
};

class ChatPush : public RestTest {
 protected:
  static OVChatSocket& messages() { return OVChatSocket::sharedInstance(); }
  static OVChatReadAckSocket& receipts() { return OVChatReadAckSocket::sharedInstance(); }

  // Signs in and waits until the back end has both of the user's topics.
  static void signIn(const std::string& mobile, const std::string& userId) {
    logIn(mobile);
    ASSERT_TRUE(pushReaches(1, "/topic/new_message_" + userId));
    ASSERT_TRUE(pushReaches(1, "/topic/message_read_ack_" + userId));
  }
  // Pushes a body no listener keeps until the back end reports `subscriptions` receivers (a
  // SUBSCRIBE or UNSUBSCRIBE may still be on its way).
  static bool pushReaches(int subscriptions, const std::string& topic) {
    return waitFor([&] { return control().push("front", topic, "[]") == subscriptions; });
  }
  static void pushMessage(const json::object& message, const std::string& topic = kDemoMessages) {
    EXPECT_EQ(control().push("front", topic, json::serialize(message)), 1) << topic;
  }

  std::shared_ptr<Recorder> listen() {
    auto recorder = std::make_shared<Recorder>();
    messages().addDelegate(recorder);
    receipts().addDelegate(recorder);
    return recorder;
  }
};

TEST_F(ChatPush, ListenersHearAMessageInRegistrationOrderWithinTheDelivery) {
  signIn("81-13800000001", "10001");
  auto first = listen(), second = listen();
  std::vector<std::string> order;
  first->onMessage = [&] {
    order.push_back("first");
    dispatch::main().async([&] { order.push_back("after the delivery"); });
  };
  second->onMessage = [&] { order.push_back("second"); };
  pushMessage({{"chatId", 7}, {"content", "hi"}, {"imUserIdFrom", 900002}});
  ASSERT_TRUE(waitFor([&] { return order.size() == 3; }));
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "after the delivery"}));
  ASSERT_EQ(second->messages.size(), 1u);
  EXPECT_EQ(second->messages[0].chatId, 7);
  EXPECT_EQ(second->messages[0].imUserIdFrom, 900002);
}

TEST_F(ChatPush, ABodyThatIsNoJsonObjectReachesNobody) {
  signIn("81-13800000001", "10001");
  auto recorder = listen();
  for (const char* body : {"[]", "not json", "\"text\"", "{\"chatId\":"})
    EXPECT_EQ(control().push("front", kDemoMessages, body), 1) << body;
  for (const char* body : {"[]", "null"}) EXPECT_EQ(control().push("front", kDemoReceipts, body), 1) << body;
  pushMessage({{"content", "kept"}});
  pushMessage({{"chatId", 9}}, kDemoReceipts);
  ASSERT_TRUE(waitFor([&] { return !recorder->messages.empty() && !recorder->receipts.empty(); }));
  ASSERT_EQ(recorder->messages.size(), 1u) << "frames arrive in order, so the ones before were dropped";
  EXPECT_EQ(recorder->messages[0].content, "kept");
  ASSERT_EQ(recorder->receipts.size(), 1u);
  EXPECT_EQ(recorder->receipts[0].chatId, 9);
}

TEST_F(ChatPush, ResigningStopsMessagesButNotReceiptsAndBecomingActiveConnectsAfresh) {
  signIn("81-13800000001", "10001");
  auto recorder = listen();
  auto shell = AppDelegate::create();
  auto& application = ui::Application::sharedApplication();
  const auto before = messages().webSocket();
  shell->applicationWillResignActive(application);
  EXPECT_TRUE(messages().identifier().empty());
  EXPECT_EQ(messages().webSocket(), before) << "the connection stays open";
  ASSERT_TRUE(pushReaches(0, kDemoMessages)) << "no more messages";
  pushMessage({{"chatId", 3}}, kDemoReceipts);
  ASSERT_TRUE(waitFor([&] { return recorder->receipts.size() == 1; })) << "receipts go on";

  shell->applicationDidBecomeActive(application);
  EXPECT_NE(messages().webSocket(), before) << "a new connection";
  ASSERT_TRUE(pushReaches(1, kDemoMessages));
  pushMessage({{"content", "back"}});
  ASSERT_TRUE(waitFor([&] { return recorder->messages.size() == 1; }));
  EXPECT_EQ(recorder->messages[0].content, "back");
}

// The back end ties a connection to its token's user, so the new user's SUBSCRIBE on the old
// connection is refused; the connection signs in again with the session's new token and subscribes.
TEST_F(ChatPush, AUserChangeMovesTheTopicsToTheNewUserOnTheSameConnection) {
  signIn("81-13800000001", "10001");
  const auto connection = messages().webSocket();
  logIn("81-13800000002");
  ASSERT_TRUE(pushReaches(1, "/topic/new_message_10002"));
  ASSERT_TRUE(pushReaches(1, "/topic/message_read_ack_10002"));
  EXPECT_EQ(control().push("front", kDemoMessages, "[]"), 0) << "the old user's topic is released";
  EXPECT_EQ(control().push("front", kDemoReceipts, "[]"), 0);
  EXPECT_EQ(messages().webSocket(), connection);
  EXPECT_EQ(messages().topic(), "/topic/new_message_10002");
}

TEST_F(ChatPush, SignedOutNothingConnects) {
  signIn("81-13800000001", "10001");
  OVCustomerManager::sharedManager().logout();
  ASSERT_TRUE(pushReaches(0, kDemoMessages));
  ASSERT_TRUE(pushReaches(0, kDemoReceipts));
  for (OVChatPushSubscriber* chat : {static_cast<OVChatPushSubscriber*>(&messages()),
                                     static_cast<OVChatPushSubscriber*>(&receipts())}) {
    chat->connect();
    chat->reconnect();
    EXPECT_FALSE(chat->webSocket()) << "no connection without a user";
    EXPECT_TRUE(chat->identifier().empty());
    EXPECT_EQ(chat->topic(), "");
  }
}

TEST_F(ChatPush, ADroppedConnectionSubscribesAgainWhenItComesBack) {
  signIn("81-13800000001", "10001");
  auto recorder = listen();
  EXPECT_EQ(control().call("POST", "/__sim/dropSockets", R"({"endpoint":"front"})").at("dropped"), 2);
  ASSERT_TRUE(pushReaches(1, kDemoMessages));
  ASSERT_TRUE(pushReaches(1, kDemoReceipts));
  pushMessage({{"content", "still here"}});
  ASSERT_TRUE(waitFor([&] { return recorder->messages.size() == 1; }));
}

// The second demo user writes through the chat service with their own token.
TEST_F(ChatPush, AMessageAndItsReceiptTravelBetweenTwoUsers) {
  const OVResponse traderLogin = answer([](OVCompletionClosure done) {
    return OVCustomerNetService::loginWithMobile(std::string("81-13800000002"), std::string("demo1234"), std::nullopt,
                                                 std::nullopt, done);
  });
  ASSERT_EQ(traderLogin.responseCode, 200);
  const std::string traderToken(traderLogin.responseData.at("token").as_string());
  signIn("81-13800000001", "10001");
  auto recorder = listen();

  // The trader's own receipt listener, on a connection signed with the trader's token.
  std::vector<OVIMReadAckModel> traderReceipts;
  auto traderSocket = OVWebSocket::initAndConnectWebSocket(
      sim_->wsBase() + "/webSocket/front", stomp::Headers{{"Authorization", "Bearer " + traderToken}},
      [&](OVWebSocket& socket, const stomp::Headers*, const std::string*, const net::NetworkError* error) {
        if (error || !socket.connected()) return;
        socket.subscribeTo("/topic/message_read_ack_10002", [&](OVWebSocket&, const stomp::MessageHeaders&, const std::string& body) {
          if (auto receipt = foundation::modelFromJsonText<OVIMReadAckModel>(body)) traderReceipts.push_back(*receipt);
        });
      });
  ASSERT_TRUE(pushReaches(1, "/topic/message_read_ack_10002"));

  auto traderSends = [&](const std::string& text) {
    auto headers = OVBaseNetwork::generateRequestHeader();
    headers["Authorization"] = "Bearer " + traderToken;
    return answer([&](OVCompletionClosure done) {
      return OVBaseNetwork::doRequestWithUrlEncryptParms(
          OVBaseNetwork::urlWithSuffixPath("/chat/sendMsg"),
          QDLParams{{"chatType", "PRIVATE"}, {"imUserIdFrom", "900002"}, {"fileType", "TEXT"}, {"content", text},
                    {"imUserIdTo", "900001"}, {"userIdTo", "10001"}},
          headers, OVPOSTMODE, std::nullopt, true, done);
    });
  };
  ASSERT_EQ(traderSends("hello").responseCode, 200);
  ASSERT_TRUE(waitFor([&] { return recorder->messages.size() == 1; }));
  const OVIMMessageDataModel& hello = recorder->messages[0];
  EXPECT_EQ(hello.content, "hello");
  EXPECT_EQ(hello.imUserIdFrom, 900002);
  EXPECT_EQ(hello.userIdFrom, 10002);
  EXPECT_EQ(hello.imUserFromNickname, "trader");
  EXPECT_FALSE(hello.u_isSender());

  const std::string chatId = std::to_string(hello.chatId);
  const OVResponse history = answer([&](OVCompletionClosure done) {
    return OVIMNetService::getHistoryMessageListWithModelClass(OVModelClass::of<OVIMMessageDataModel>(), chatId, 20,
                                                               OVIMNetService::kNoStartSendTime, done);
  });
  ASSERT_EQ(history.responseCode, 200);
  const auto held = history.models<OVIMMessageDataModel>();
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0]->id, hello.id);
  EXPECT_EQ(held[0]->content, "hello");

  const OVResponse read = answer([&](OVCompletionClosure done) {
    return OVIMNetService::readAckWithChatId(chatId, "900002", "10002", done);
  });
  ASSERT_EQ(read.responseCode, 200) << read.responseMessage;
  ASSERT_TRUE(waitFor([&] { return traderReceipts.size() == 1; }));
  EXPECT_EQ(traderReceipts[0].chatId, hello.chatId);
  EXPECT_EQ(traderReceipts[0].imUserIdTo, 900001) << "the reader";
  EXPECT_EQ(traderReceipts[0].userIdTo, 10001);

  OVCustomerManager::sharedManager().logout();
  ASSERT_TRUE(pushReaches(0, kDemoMessages));
  ASSERT_EQ(traderSends("anyone?").responseCode, 200);
  EXPECT_EQ(control().push("front", kDemoMessages, "[]"), 0) << "the demo user's side has no subscription";
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(recorder->messages.size(), 1u);
  traderSocket->connectBlock = nullptr;
  traderSocket.reset();
}

}  // namespace
