// The STOMP client against real sockets: the order in which an attempt's outcome and the socket's
// close are reported, and the heart-beats it writes on its own, watched from the server's side.
#include "Network/StompClient.h"

#include "Foundation/RunLoop.h"
#include "support/BackendSim.h"
#include "support/ManualClock.h"
#include "support/OneShotStompServer.h"

#include <gtest/gtest.h>

namespace {

class StompClientTest : public testsupport::ManualClockTest {
 protected:
  // For conditions that another thread makes true: the main loop wakes only for its own work.
  static bool eventually(const std::function<bool()>& done) {
    for (int i = 0; i < 1000 && !done(); ++i) foundation::RunLoop::main().runFor(0.01);
    return done();
  }
};

// Records what the client reports, in order.
struct Recorder : stomp::ClientListener {
  std::vector<std::string> events;
  void stompClientDidCloseSocket(stomp::Client& client, const net::NetworkError* error) override {
    events.push_back(std::string("closed:") + (error ? error->message : "-") + (client.connected() ? ":up" : ":down"));
  }
};

TEST_F(StompClientTest, AnAttemptsOutcomeComesFirstAndTheSocketsCloseAfterIt) {
  auto sim = testsupport::BackendSim::start({"--tick-ms", "0"});
  struct Case {
    std::string url;
    bool disconnectAfter;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // The chat feed answers a CONNECT without a session with ERROR, then closes.
      {sim->wsBase() + "/webSocket/front", false, {"done:ERROR:unauthorized", "closed:unauthorized:down"}},
      {"ws://127.0.0.1:1/webSocket/market", false, {"done:-:Connect", "closed:cannot connect"}},
      {sim->wsBase() + "/webSocket/market", true, {"done:CONNECTED:-", "closed:-:down"}},
  };
  for (const auto& c : cases) {
    auto recorder = std::make_shared<Recorder>();
    auto client = stomp::Client::create(c.url, {}, true);
    client->setListener(recorder);
    client->connect({}, [&](const stomp::Frame* frame, const net::NetworkError* error) {
      std::string kind = "-";
      if (error) kind = error->kind == net::NetworkError::Kind::Server ? error->message : "Connect";
      recorder->events.push_back("done:" + (frame ? frame->command : std::string("-")) + ":" + kind);
      if (c.disconnectAfter && client->connected()) client->disconnect();
    });
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return recorder->events.size() == 2; }, 10.0)) << c.url;
    EXPECT_EQ(recorder->events[0], c.expected[0]) << c.url;
    EXPECT_EQ(recorder->events[1].substr(0, c.expected[1].size()), c.expected[1]) << c.url;
    EXPECT_FALSE(client->connected());
  }
}

TEST_F(StompClientTest, TheClientWritesALineFeedEveryNegotiatedInterval) {
  // The server can send every 0 ms and wants ours every 2 s: we send every max(5000, 2000) ms.
  testsupport::OneShotStompServer server(stomp::encode({"CONNECTED", {{"version", "1.2"}, {"heart-beat", "0,2000"}}, ""}));
  auto client = stomp::Client::create(server.url(), {}, true);
  bool connected = false;
  client->connect({}, [&](const stomp::Frame* frame, const net::NetworkError*) { connected = frame != nullptr; });
  ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return connected; }, 10.0));
  EXPECT_EQ(client->heartBeat(), (stomp::HeartBeat{5000, 0}));

  auto beats = [&] { return server.received().size() - 1; };  // after the CONNECT frame
  advance(4.75);
  foundation::RunLoop::main().runFor(0.1);
  EXPECT_EQ(beats(), 0u);
  advance(0.25);
  ASSERT_TRUE(eventually([&] { return beats() == 1; }));
  advance(5);
  ASSERT_TRUE(eventually([&] { return beats() == 2; }));
  EXPECT_EQ(server.received().back(), "\n");
  // The server promised nothing, so its silence never ends the connection.
  advance(120);
  EXPECT_TRUE(client->connected());
  client->disconnect();
}

}  // namespace
