#include "Server.h"

#include "BeastNames.h"
#include "ChatWorld.h"
#include "testing/ClientRequest.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <thread>

namespace {

using namespace sim::net;
using namespace std::string_literals;

std::unique_ptr<sim::Server> startServer(int tickMs, sim::StompSession::HeartBeatOffer hb = {}) {
  sim::ServerOptions o;
  o.keyTable = testing_sim::kTable;
  o.tickMs = tickMs;
  o.heartBeat = hb;
  auto s = std::make_unique<sim::Server>(o);
  s->startInBackground();
  return s;
}

// Only for the raw HTTP probes, which read with plain blocking calls.
void readTimeout(tcp::socket& s, int ms) {
  timeval tv{ms / 1000, (ms % 1000) * 1000};
  setsockopt(s.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
}

// Everything the peer sends until it closes (or the read times out).
std::string readAll(tcp::socket& s) {
  std::string reply;
  beast::error_code ec;
  char buf[4096];
  for (;;) {
    auto n = s.read_some(asio::buffer(buf), ec);
    if (ec) break;
    reply.append(buf, n);
  }
  return reply;
}

// A blocking STOMP client over a real loopback socket.
struct StompClient {
  asio::io_context io;
  websocket::stream<tcp::socket> ws{io};
  stomp::Decoder decoder;
  bool closed = false;

  explicit StompClient(std::uint16_t port, const std::string& path = "/webSocket/market") {
    ws.next_layer().connect({asio::ip::make_address("127.0.0.1"), port});
    ws.handshake("127.0.0.1", path);
  }
  void send(const std::string& bytes) { ws.write(asio::buffer(bytes)); }
  // One WebSocket message within `ms`; empty optional on time-out or close.
  std::optional<std::string> readMessage(int ms) {
    beast::flat_buffer buf;
    beast::error_code result = asio::error::would_block;
    ws.async_read(buf, [&](beast::error_code ec, std::size_t) { result = ec; });
    io.restart();
    io.run_for(std::chrono::milliseconds(ms));
    if (result == asio::error::would_block) {
      ws.next_layer().cancel();
      io.restart();
      io.run();
      return std::nullopt;
    }
    if (result) return std::nullopt;
    return beast::buffers_to_string(buf.data());
  }
  // The next frame, skipping heart-beats; empty command when the connection ended.
  stomp::Frame next() {
    for (;;) {
      auto ev = decoder.next();
      if (ev == stomp::Decoder::Event::FrameReady) return decoder.take();
      if (ev == stomp::Decoder::Event::Error) return {"DECODER-ERROR", {}, decoder.error()};
      if (ev == stomp::Decoder::Event::HeartBeat) continue;
      auto message = readMessage(3000);
      if (!message) {
        closed = true;
        return {};
      }
      decoder.feed(*message);
    }
  }
};

TEST(ServerOverLoopback, AnswersRestAndSurvivesMalformedHttp) {
  auto server = startServer(0);
  const auto port = server->port();
  ASSERT_NE(port, 0);
  auto raw = [&](const std::string& bytes) {
    asio::io_context io;
    tcp::socket s(io);
    s.connect({asio::ip::make_address("127.0.0.1"), port});
    readTimeout(s, 3000);
    asio::write(s, asio::buffer(bytes));
    s.shutdown(tcp::socket::shutdown_send);
    return readAll(s);
  };
  struct Case {
    const char* name;
    std::string request;
    const char* expectStatus;  // empty: no answer required, only no crash
  } cases[] = {
      {"truncated", "GET /front/common/upd", ""},
      {"garbage", "\x01\x02\x03 not http\r\n\r\n", "400"},
      {"oversized header", "GET / HTTP/1.1\r\nX: " + std::string(20000, 'a') + "\r\n\r\n", "431"},
      {"websocket on an unknown path", "GET /webSocket/other HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                       "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n", "404"},
      {"no GeneralParam", "GET /front/common/update HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", "200"},
  };
  for (const auto& c : cases) {
    const std::string reply = raw(c.request);
    if (*c.expectStatus) {
      EXPECT_NE(reply.find(std::string("HTTP/1.1 ") + c.expectStatus), std::string::npos) << c.name << ": " << reply;
    }
  }
  EXPECT_NE(raw("GET /front/common/update HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n").find("\"code\":400"), std::string::npos);
}

TEST(ServerOverLoopback, PushesQuotesInOrderWithGrowingTimes) {
  auto server = startServer(10);
  StompClient c(server->port());
  c.send(stomp::encode({"CONNECT", {{"accept-version", "1.2"}, {"host", "127.0.0.1"}, {"heart-beat", "5000,10000"}}, ""}));
  auto connected = c.next();
  ASSERT_EQ(connected.command, "CONNECTED") << connected.body;
  EXPECT_EQ(connected.header("heart-beat"), "10000,10000");
  c.send(stomp::encode({"SUBSCRIBE", {{"destination", "/topic/latest_quotation/*.*"}, {"id", "sub-0"}}, ""}));
  c.send(stomp::encode({"SUBSCRIBE", {{"destination", "/topic/exchange_rate/*"}, {"id", "sub-1"}}, ""}));
  std::int64_t lastT = 0, firstT = 0;
  long lastId = -1;
  int quotes = 0, rates = 0;
  while (quotes < 60) {
    auto m = c.next();
    ASSERT_EQ(m.command, "MESSAGE") << m.body;
    const long id = std::stol(*m.header("message-id"));
    EXPECT_GT(id, lastId);
    lastId = id;
    auto body = json::parse(m.body).as_object();
    if (m.header("subscription") == "sub-1") {
      EXPECT_TRUE(body.contains("c") && body.contains("a") && body.contains("b"));
      ++rates;
      continue;
    }
    EXPECT_EQ(m.header("subscription"), "sub-0");
    const std::int64_t t = body.at("t").as_int64();
    EXPECT_GE(t, lastT);
    if (!firstT) firstT = t;
    lastT = t;
    EXPECT_EQ(m.header("destination")->rfind("/topic/latest_quotation/", 0), 0u);
    EXPECT_TRUE(body.at("a").is_string() && body.at("b").is_string() && body.at("s").is_string());
    ++quotes;
  }
  EXPECT_GT(lastT, firstT);  // 60 quotes span several ticks
  EXPECT_GT(rates, 0);
}

TEST(ServerOverLoopback, MalformedFramesGetErrorThenTheConnectionCloses) {
  auto server = startServer(0);
  for (const std::string& bad : {"CONNECT\naccept-version:1.2\n\n"s, "CONNECT\ncontent-length:9\n\nab\0"s}) {
    StompClient c(server->port());
    c.send(bad);
    EXPECT_EQ(c.next().command, "ERROR");
    EXPECT_EQ(c.next().command, "");
    EXPECT_TRUE(c.closed);
  }
  // The server keeps serving.
  StompClient ok(server->port());
  ok.send(stomp::encode({"CONNECT", {{"accept-version", "1.2"}}, ""}));
  EXPECT_EQ(ok.next().command, "CONNECTED");
}

TEST(ServerOverLoopback, AClientThatStopsSendingHeartBeatsIsDisconnected) {
  auto server = startServer(0, {1000, 40});
  StompClient c(server->port());
  c.send(stomp::encode({"CONNECT", {{"accept-version", "1.2"}, {"heart-beat", "40,0"}}, ""}));
  ASSERT_EQ(c.next().command, "CONNECTED");
  // Silent from here on: after twice the 40 ms interval the server gives up.
  auto e = c.next();
  EXPECT_EQ(e.command, "ERROR");
  EXPECT_EQ(e.header("message"), "heart-beat timeout");
  EXPECT_EQ(c.next().command, "");
}

TEST(ServerOverLoopback, ASilentPeerFaultStopsHeartBeatsAndPushes) {
  auto server = startServer(10, {20, 1000});
  auto heard = [&](bool silent) {
    server->call([&] { server->faults().silentStomp = silent; return 0; });
    StompClient c(server->port());
    c.send(stomp::encode({"CONNECT", {{"accept-version", "1.2"}, {"heart-beat", "0,20"}}, ""}));
    EXPECT_EQ(c.next().command, "CONNECTED");
    c.send(stomp::encode({"SUBSCRIBE", {{"destination", "/topic/latest_quotation/*.*"}, {"id", "q"}}, ""}));
    return c.readMessage(300).has_value();
  };
  EXPECT_TRUE(heard(false));
  EXPECT_FALSE(heard(true));
}

TEST(ServerOverLoopback, ChatEndpointRefusesAnotherUsersTopic) {
  auto server = startServer(0);
  const std::string token = server->call([&] { return server->world().issueToken("10001"); });
  StompClient c(server->port(), "/webSocket/front");
  c.send(stomp::encode({"CONNECT", {{"accept-version", "1.2"}, {"Authorization", "Bearer " + token}}, ""}));
  ASSERT_EQ(c.next().command, "CONNECTED");
  c.send(stomp::encode({"SUBSCRIBE", {{"destination", "/topic/new_message_10001"}, {"id", "a"}, {"receipt", "r"}}, ""}));
  ASSERT_EQ(c.next().command, "RECEIPT");
  // Pushed through the control endpoint, as a test driving the program from outside would.
  sim::HttpIn push;
  push.method = "POST";
  push.target = "/__sim/push";
  push.body = R"({"endpoint":"front","destination":"/topic/new_message_10001","body":"{\"msg\":\"hi\"}"})";
  EXPECT_NE(server->call([&] { return server->api().handle(push).body; }).find("\"delivered\":1"), std::string::npos);
  auto m = c.next();
  EXPECT_EQ(m.command, "MESSAGE");
  EXPECT_EQ(m.body, R"({"msg":"hi"})");
  c.send(stomp::encode({"SUBSCRIBE", {{"destination", "/topic/new_message_10002"}, {"id", "b"}}, ""}));
  EXPECT_EQ(c.next().command, "ERROR");
}

TEST(ServerOverLoopback, BodiesBeingReadAtOnceHaveACapAndARequestBeyondItGets503) {
  sim::ServerOptions o;
  o.keyTable = testing_sim::kTable;
  o.tickMs = 0;
  o.maxBodyBytesInFlight = 3 * 1024 * 1024;
  sim::Server server(o);
  server.startInBackground();
  const std::size_t size = 1024 * 1024;
  const std::string head = "PUT /user/auth/login HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
                           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                           std::to_string(size) + "\r\n\r\n";
  asio::io_context io;
  auto connectAndStart = [&] {
    auto s = std::make_unique<tcp::socket>(io);
    s->connect({asio::ip::make_address("127.0.0.1"), server.port()});
    readTimeout(*s, 5000);
    asio::write(*s, asio::buffer(head + std::string(100, 'a')));
    return s;
  };
  // Three slow senders hold all the room once the server has read their headers.
  std::vector<std::unique_ptr<tcp::socket>> slow;
  for (int i = 0; i < 3; ++i) slow.push_back(connectAndStart());
  for (int i = 0; i < 500 && server.bodyBytesInFlight() < 3 * size; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(server.bodyBytesInFlight(), 3 * size);
  auto probe = connectAndStart();
  const std::string refused = readAll(*probe);
  EXPECT_NE(refused.find("HTTP/1.1 503"), std::string::npos) << refused;
  // One sender finishes: its request is answered and its room is free again.
  asio::write(*slow[0], asio::buffer(std::string(size - 100, 'a')));
  EXPECT_NE(readAll(*slow[0]).find("HTTP/1.1 200"), std::string::npos);
  auto next = connectAndStart();
  asio::write(*next, asio::buffer(std::string(size - 100, 'a')));
  EXPECT_NE(readAll(*next).find("HTTP/1.1 200"), std::string::npos);
}

}  // namespace

namespace {

// The demo chats' other person and group wear photos drawn by this very server, and the two
// quieter chats of the demo user come only when asked for.
TEST(ServerOverLoopback, DemoChatsGivePhotosOnThisServerAndReceiverChatsOnlyWhenAsked) {
  for (const bool receivers : {false, true}) {
    SCOPED_TRACE(receivers);
    sim::ServerOptions o;
    o.keyTable = testing_sim::kTable;
    o.tickMs = 0;
    o.demoChat = true;
    o.demoReceivers = receivers;
    sim::Server server(o);
    const std::uint16_t port = server.startInBackground();
    const std::string pictures = "http://127.0.0.1:" + std::to_string(port) + "/files/home/";
    const auto photoOf = [&](const sim::Chat* chat) -> std::string {
      if (!chat) return "no chat";
      return std::string(server.world().chat().conversationJson(*chat, "10001").at("profilePhoto").as_string());
    };
    const auto [partner, group] = server.call([&] {
      auto& chats = server.world().chat();
      return std::pair{photoOf(chats.privateChat("10001", "10002")), photoOf(chats.chatOfGroup(8001))};
    });
    EXPECT_TRUE(partner.starts_with(pictures + "PERSON-")) << partner;
    EXPECT_TRUE(group.starts_with(pictures)) << group;
    const auto [fourth, fifth] = server.call([&] {
      auto& chats = server.world().chat();
      return std::pair{chats.privateChat("10001", "10004") != nullptr, chats.privateChat("10001", "10005") != nullptr};
    });
    EXPECT_EQ(fourth, receivers);
    EXPECT_EQ(fifth, receivers);
  }
}

}  // namespace
