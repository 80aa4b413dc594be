// The push connection wrapper against the simulated back end on loopback, on the manual clock:
// back-off, reachability, shared subscriptions, the registry after a reconnection, silent servers.
#include "UTIL/SOCKET/OVWebSocket.h"

#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Network/ManualReachability.h"
#include "UIKit/Application/ApplicationNotifications.h"
#include "support/BackendSim.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/OneShotStompServer.h"
#include "support/SimControl.h"

#include <gtest/gtest.h>

namespace {

using testsupport::BackendSim;

const std::string kTopic = "/topic/latest_quotation/FOREX.EURUSD";

class OVWebSocketTest : public testsupport::ManualClockTest {
 protected:
  void SetUp() override {
    previousMaker_ = net::Reachability::setMaker([r = reachability_] { return r; });
    sim_ = BackendSim::start(simArgs_);
  }

  void TearDown() override {
    socket_.reset();
    net::Reachability::setMaker(previousMaker_);
  }

  // Network replies arrive on the main queue in real time; time on the manual clock stands still.
  static bool waitFor(const std::function<bool()>& done) { return foundation::RunLoop::main().runUntil(done, 10.0); }
  // This socket's own pending attempt: other sockets of the process hear the same notifications.
  std::optional<double> nextAttemptIn(double now) const {
    auto due = socket_ ? socket_->nextAttemptDue() : std::nullopt;
    if (!due) return std::nullopt;
    return *due - now;
  }

  void open(const std::string& path = "/webSocket/market") {
    socket_ = OVWebSocket::initAndConnectWebSocket(
        sim_->wsBase() + path, std::nullopt,
        [this](OVWebSocket& socket, const stomp::Headers* headers, const std::string*, const net::NetworkError* error) {
          ++attempts_;
          if (!error && headers) ++successes_;
          if (onConnected_ && !error) onConnected_(socket);
        });
    socket_->onStatusChangeBlock = [this](bool, const net::NetworkError* error) {
      if (error) lastError_ = *error;
    };
    ASSERT_TRUE(waitFor([&] { return successes_ == 1; }));
  }

  // Stops the server and waits until the wrapper has noticed and reacted.
  void dropServer() {
    port_ = sim_->port();
    sim_->stop();
    const int before = attempts_;
    ASSERT_TRUE(waitFor([&] { return !socket_->connected(); }));
    // The loss retries at once (after a success); that attempt fails against the stopped server.
    if (reachability_->isReachable()) {
      ASSERT_TRUE(waitFor([&] { return attempts_ == before + 1 && nextAttemptIn(now()); }));
    }
  }

  void restartServer() { sim_ = BackendSim::start({"--tick-ms", "0", "--port", std::to_string(port_)}); }

  // Pushes until the server reports `subscriptions` receivers (a SUBSCRIBE or UNSUBSCRIBE may still be
  // on its way when the first push goes out).
  bool pushReaches(int subscriptions, const std::string& body = R"({"s":"EURUSD"})") {
    for (int i = 0; i < 200; ++i) {
      if (testsupport::simPush(sim_->port(), "market", kTopic, body) == subscriptions) return true;
      foundation::RunLoop::main().runFor(0.01);
    }
    return false;
  }

  std::vector<std::string> simArgs_{"--tick-ms", "0"};
  std::shared_ptr<net::ManualReachability> reachability_ = std::make_shared<net::ManualReachability>(true);
  net::Reachability::Maker previousMaker_;
  std::unique_ptr<BackendSim> sim_;
  std::uint16_t port_ = 0;
  std::shared_ptr<OVWebSocket> socket_;
  std::function<void(OVWebSocket&)> onConnected_;
  int attempts_ = 0, successes_ = 0;
  std::optional<net::NetworkError> lastError_;
};

TEST_F(OVWebSocketTest, HeartBeatsAreNegotiatedFromTheOfferFiveThousandTenThousand) {
  // The server offers 10000,10000 by default: we send every 10 s and expect it every 10 s.
  open();
  EXPECT_EQ(socket_->stompClient()->heartBeat(), (stomp::HeartBeat{10000, 10000}));
  EXPECT_EQ(socket_->reConnectTime(), 0);
}

TEST_F(OVWebSocketTest, ADroppedConnectionRetriesAtOnceThenTwoFourEightSixteenAndTwoAgain) {
  open();
  dropServer();
  for (double delay : {2.0, 4.0, 8.0, 16.0, 2.0, 4.0}) {
    ASSERT_EQ(nextAttemptIn(now()), delay);
    const int before = attempts_;
    advance(delay - 0.25);
    EXPECT_FALSE(socket_->isConnecting()) << delay;
    EXPECT_EQ(attempts_, before) << delay;
    advance(0.25);
    // A refused loopback connection may already have reported back while the clock moved.
    EXPECT_TRUE(socket_->isConnecting() || attempts_ == before + 1) << delay;
    ASSERT_TRUE(waitFor([&] { return attempts_ == before + 1 && nextAttemptIn(now()); })) << delay;
    EXPECT_EQ(lastError_->kind, net::NetworkError::Kind::Connect);
  }
  restartServer();
  advance(*nextAttemptIn(now()));
  ASSERT_TRUE(waitFor([&] { return successes_ == 2; }));
  EXPECT_TRUE(socket_->connected());
  EXPECT_EQ(socket_->reConnectTime(), 0);  // the next loss retries at once again
}

TEST_F(OVWebSocketTest, TriggersWhileDownKeepOneAttemptPendingOnTheScheduleAndNoneWhileConnected) {
  open();
  auto& center = foundation::NotificationCenter::defaultCenter();
  center.post(ui::UIApplicationDidBecomeActiveNotification);
  EXPECT_EQ(socket_->reConnectTime(), 0) << "connected: nothing scheduled";

  dropServer();  // the immediate retry failed; the next one is due in 2 s
  ASSERT_EQ(nextAttemptIn(now()), 2.0);
  // Activations and owners subscribing while down neither add attempts nor move the schedule.
  center.post(ui::UIApplicationDidBecomeActiveNotification);
  center.post(ui::UIApplicationDidBecomeActiveNotification);
  EXPECT_EQ(socket_->subscribeTo(kTopic, nullptr), std::nullopt);
  EXPECT_EQ(socket_->subscribeTo(kTopic, nullptr), std::nullopt);
  for (double delay : {2.0, 4.0, 8.0, 16.0, 2.0}) {
    ASSERT_EQ(nextAttemptIn(now()), delay);
    const int before = attempts_;
    advance(delay);
    ASSERT_TRUE(waitFor([&] { return attempts_ == before + 1 && nextAttemptIn(now()); })) << delay;
    EXPECT_EQ(attempts_, before + 1) << "one attempt per step of the back-off, at " << delay;
    center.post(ui::UIApplicationDidBecomeActiveNotification);  // joins the attempt now pending
  }

  restartServer();
  advance(*nextAttemptIn(now()));
  ASSERT_TRUE(waitFor([&] { return successes_ == 2; }));
  center.post(ui::UIApplicationDidBecomeActiveNotification);
  EXPECT_EQ(socket_->reConnectTime(), 0) << "connected: nothing scheduled";
  EXPECT_TRUE(socket_->connected());
}

TEST_F(OVWebSocketTest, AServerThatRefusesRightAfterConnectingIsRetriedOnceAtOnceThenOnTheSchedule) {
  // Every connection succeeds, then the refused subscription brings ERROR and the close.
  onConnected_ = [](OVWebSocket& socket) { socket.subscribeTo("/topic/no_such_feed", nullptr); };
  open();
  ASSERT_TRUE(waitFor([&] { return successes_ == 2 && !socket_->connected() && nextAttemptIn(now()); }))
      << "the first loss is retried at once";
  for (double delay : {2.0, 4.0, 8.0, 16.0, 2.0}) {
    ASSERT_EQ(nextAttemptIn(now()), delay) << "after " << successes_ << " connections";
    const int before = successes_;
    foundation::RunLoop::main().runFor(0.2);
    EXPECT_EQ(successes_, before) << "nothing before the delay is up";
    advance(delay);
    ASSERT_TRUE(waitFor([&] { return successes_ == before + 1 && !socket_->connected() && nextAttemptIn(now()); }))
        << delay;
  }
  EXPECT_EQ(successes_, 7);
}

TEST_F(OVWebSocketTest, NothingIsScheduledWhileTheNetworkIsUnreachable) {
  open();
  reachability_->setReachable(false);
  dropServer();
  EXPECT_FALSE(nextAttemptIn(now()));
  // Other sockets of the process hear the same notification, so only this socket's attempts count.
  foundation::NotificationCenter::defaultCenter().post(ui::UIApplicationDidBecomeActiveNotification);
  EXPECT_EQ(socket_->subscribeTo(kTopic, nullptr), std::nullopt);
  advance(60);
  EXPECT_EQ(attempts_, 1);

  restartServer();
  reachability_->setReachable(true);  // the change notification starts the next attempt
  ASSERT_TRUE(waitFor([&] { return successes_ == 2; }));
}

TEST_F(OVWebSocketTest, SubscribersOfOneTopicEachGetAHandleAndEveryMessage) {
  open();
  std::vector<std::string> a, b;
  auto h1 = socket_->subscribeTo(kTopic, [&](OVWebSocket&, const stomp::Headers& headers, const std::string& body) {
    EXPECT_EQ(headers.at("destination"), kTopic);
    a.push_back(body);
  });
  auto h2 = socket_->subscribeTo(kTopic, [&](OVWebSocket&, const stomp::Headers&, const std::string& body) { b.push_back(body); });
  ASSERT_TRUE(h1 && h2);
  EXPECT_NE(*h1, *h2);
  ASSERT_EQ(socket_->subTaskArray().size(), 1u);
  EXPECT_EQ(socket_->subTaskArray()[0]->count, 2);

  ASSERT_TRUE(pushReaches(1, "one"));  // one STOMP subscription serves both
  ASSERT_TRUE(waitFor([&] { return !a.empty() && !b.empty(); }));
  EXPECT_EQ(a.back(), "one");
  EXPECT_EQ(b.back(), "one");

  socket_->unSubscribe(h1);  // the other subscriber keeps the STOMP subscription
  ASSERT_TRUE(pushReaches(1, "two"));
  ASSERT_TRUE(waitFor([&] { return b.back() == "two"; }));
  EXPECT_EQ(a.back(), "one");

  socket_->unSubscribe(h2);  // the last release sends UNSUBSCRIBE
  EXPECT_TRUE(socket_->subTaskArray().empty());
  EXPECT_TRUE(pushReaches(0));
  socket_->unSubscribe(h2);
  socket_->unSubscribe(std::nullopt);
  socket_->unSubscribe(std::string());
  EXPECT_TRUE(socket_->subTaskArray().empty());
}

TEST_F(OVWebSocketTest, ASubscriberReleasingItselfDuringADeliveryDoesNotStopTheOthers) {
  open();
  std::optional<std::string> first;
  int firstCalls = 0, secondCalls = 0;
  first = socket_->subscribeTo(kTopic, [&](OVWebSocket& s, const stomp::Headers&, const std::string&) {
    ++firstCalls;
    s.unSubscribe(first);
  });
  socket_->subscribeTo(kTopic, [&](OVWebSocket&, const stomp::Headers&, const std::string&) { ++secondCalls; });
  ASSERT_TRUE(pushReaches(1));
  ASSERT_TRUE(waitFor([&] { return secondCalls == 1; }));
  ASSERT_TRUE(pushReaches(1));
  ASSERT_TRUE(waitFor([&] { return secondCalls == 2; }));
  EXPECT_EQ(firstCalls, 1);
}

TEST_F(OVWebSocketTest, AfterAReconnectionOnlyTheFreshSubscriptionsOfTheConnectClosureCount) {
  std::vector<std::string> handles;
  int received = 0;
  onConnected_ = [&](OVWebSocket& s) {
    if (auto h = s.subscribeTo(kTopic, [&](OVWebSocket&, const stomp::Headers&, const std::string&) { ++received; }))
      handles.push_back(*h);
  };
  open();
  auto extra = socket_->subscribeTo(kTopic, [](OVWebSocket&, const stomp::Headers&, const std::string&) {});
  ASSERT_EQ(socket_->subTaskArray().size(), 1u);

  dropServer();
  EXPECT_TRUE(socket_->subTaskArray().empty());
  restartServer();
  advance(*nextAttemptIn(now()));
  ASSERT_TRUE(waitFor([&] { return successes_ == 2; }));
  ASSERT_EQ(handles.size(), 2u);
  ASSERT_EQ(socket_->subTaskArray().size(), 1u);
  EXPECT_EQ(socket_->subTaskArray()[0]->count, 1);

  // Handles of the earlier connection name nothing now.
  socket_->unSubscribe(extra);
  socket_->unSubscribe(handles[0]);
  ASSERT_EQ(socket_->subTaskArray().size(), 1u);
  ASSERT_TRUE(pushReaches(1));
  ASSERT_TRUE(waitFor([&] { return received == 1; }));
}

TEST_F(OVWebSocketTest, ASilentServerIsDetectedAfterTwiceItsHeartBeatAndTheConnectionReplaced) {
  open();
  const auto first = socket_->stompClient();
  ASSERT_NE(testsupport::simPost(sim_->port(), "/__sim/faults", R"({"silentStomp":true})").find("\"code\":200"),
            std::string::npos);
  advance(20.0);  // exactly twice the server's 10 s is still allowed
  foundation::RunLoop::main().runFor(0.1);
  EXPECT_TRUE(socket_->connected());
  EXPECT_EQ(socket_->stompClient(), first);

  advance(0.25);
  ASSERT_TRUE(waitFor([&] { return successes_ == 2; }));
  EXPECT_NE(socket_->stompClient(), first);
  EXPECT_EQ(lastError_->kind, net::NetworkError::Kind::HeartBeat);
  EXPECT_TRUE(socket_->connected());
}

TEST_F(OVWebSocketTest, AnExplicitDisconnectEndsTheConnectionButActivationStillReconnects) {
  open();
  std::vector<bool> statuses;
  socket_->onStatusChangeBlock = [&](bool connected, const net::NetworkError*) { statuses.push_back(connected); };
  socket_->subscribeTo(kTopic, nullptr);
  socket_->disconnect();
  EXPECT_FALSE(socket_->connected());
  EXPECT_TRUE(socket_->subTaskArray().empty());
  EXPECT_EQ(statuses, std::vector<bool>{false});
  EXPECT_FALSE(nextAttemptIn(now()));

  foundation::NotificationCenter::defaultCenter().post(ui::UIApplicationDidBecomeActiveNotification);
  ASSERT_TRUE(waitFor([&] { return successes_ == 2; }));
}

TEST_F(OVWebSocketTest, EveryOpenConnectionSaysGoodbyeWhenTheApplicationEnds) {
  const std::string connected = "CONNECTED\nversion:1.2\nheart-beat:0,0\n\n" + std::string(1, '\0');
  std::vector<std::unique_ptr<testsupport::OneShotStompServer>> servers;
  std::vector<std::shared_ptr<OVWebSocket>> sockets;
  int up = 0;
  for (int i = 0; i < 3; ++i) {
    servers.push_back(std::make_unique<testsupport::OneShotStompServer>(connected));
    sockets.push_back(OVWebSocket::initAndConnectWebSocket(
        servers.back()->url(), std::nullopt,
        [&](OVWebSocket&, const stomp::Headers* headers, const std::string*, const net::NetworkError*) { up += headers != nullptr; }));
  }
  ASSERT_TRUE(waitFor([&] { return up == 3; }));
  foundation::NotificationCenter::defaultCenter().post(ui::UIApplicationWillTerminateNotification);
  auto saidGoodbye = [](const testsupport::OneShotStompServer& server) {
    for (const auto& message : server.received())
      if (message.rfind("DISCONNECT", 0) == 0) return true;
    return false;
  };
  for (const auto& server : servers) EXPECT_TRUE(waitFor([&] { return saidGoodbye(*server); }));
  foundation::NotificationCenter::defaultCenter().post(ui::UIApplicationDidBecomeActiveNotification);
  foundation::RunLoop::main().runFor(0.1);
  for (const auto& socket : sockets) EXPECT_FALSE(socket->nextAttemptDue()) << "no attempt after the end";
}

TEST_F(OVWebSocketTest, TheConnectFrameOffersHeartBeatsAndCarriesTheSessionToken) {
  struct Case {
    std::string token;
    std::optional<std::string> authorization;
  };
  testsupport::LogCapture log;
  for (const Case& c : {Case{"", std::nullopt}, Case{"t0k:en", "Bearer t0k:en"}}) {
    OVWebSocket::setTokenProvider([&] { return c.token; });
    testsupport::OneShotStompServer server;
    auto socket = OVWebSocket::initAndConnectWebSocket(server.url(), std::nullopt, nullptr);
    for (int i = 0; i < 1000 && server.received().empty(); ++i) foundation::RunLoop::main().runFor(0.01);
    ASSERT_FALSE(server.received().empty());
    stomp::Decoder decoder;
    decoder.feed(server.received().front());
    ASSERT_EQ(decoder.next(), stomp::Decoder::Event::FrameReady);
    const stomp::Frame connect = decoder.take();
    EXPECT_EQ(connect.command, "CONNECT");
    EXPECT_EQ(connect.header("accept-version"), "1.2");
    EXPECT_EQ(connect.header("host"), "127.0.0.1");
    EXPECT_EQ(connect.header("heart-beat"), "5000,10000");
    EXPECT_EQ(connect.header("Authorization"), c.authorization) << c.token;
  }
  OVWebSocket::setTokenProvider(nullptr);
  EXPECT_FALSE(log.contains("t0k")) << "the token stays out of the log";
  EXPECT_TRUE(log.contains("socket connecting"));
}

}  // namespace

namespace {

// Where the platform has no reachability monitor the wrapper still connects (and never dereferences one).
TEST(OVWebSocketWithoutMonitor, ConnectsWhereThePlatformHasNoReachabilityMonitor) {
  const auto previous = net::Reachability::setMaker([] { return std::shared_ptr<net::Reachability>(); });
  auto sim = BackendSim::start({"--tick-ms", "0"});
  bool connected = false;
  auto socket = OVWebSocket::initAndConnectWebSocket(
      sim->wsBase() + "/webSocket/market", std::nullopt,
      [&](OVWebSocket&, const stomp::Headers* headers, const std::string*, const net::NetworkError* error) {
        if (!error && headers) connected = true;
      });
  EXPECT_TRUE(foundation::RunLoop::main().runUntil([&] { return connected; }, 10.0));
  socket.reset();
  net::Reachability::setMaker(previous);
}

}  // namespace
