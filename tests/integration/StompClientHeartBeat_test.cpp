// What the STOMP client writes on its own once connected: heart-beats at the negotiated interval on
// the run loop's clock, watched from the server's side of the socket.
#include "Network/StompClient.h"

#include "Foundation/RunLoop.h"
#include "support/ManualClock.h"
#include "support/OneShotStompServer.h"

#include <gtest/gtest.h>

namespace {

class StompClientHeartBeatTest : public testsupport::ManualClockTest {};

TEST_F(StompClientHeartBeatTest, TheClientWritesALineFeedEveryNegotiatedInterval) {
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
  ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return beats() == 1; }, 10.0));
  advance(5);
  ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return beats() == 2; }, 10.0));
  EXPECT_EQ(server.received().back(), "\n");
  // The server promised nothing, so its silence never ends the connection.
  advance(120);
  EXPECT_TRUE(client->connected());
  client->disconnect();
}

}  // namespace
