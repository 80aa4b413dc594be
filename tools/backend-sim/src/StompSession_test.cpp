#include "StompSession.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// A session whose transport records what it sends instead of writing to a socket.
struct Harness {
  std::int64_t nowMs = 1700000000000;
  sim::DemoWorld world{1, [this] { return nowMs; }, 3600000};
  sim::StompBroker broker;
  std::vector<stomp::Frame> sent;
  int heartBeatsSent = 0;
  bool closed = false;
  int sendEvery = -1, peerWithin = -1;

  std::shared_ptr<sim::StompSession> open(sim::Endpoint e, sim::StompSession::HeartBeatOffer offer = {}) {
    sim::StompSession::Transport t;
    t.send = [this](std::string bytes) {
      stomp::Decoder d;
      d.feed(bytes);
      auto ev = d.next();
      if (ev == stomp::Decoder::Event::HeartBeat) ++heartBeatsSent;
      ASSERT_NE(ev, stomp::Decoder::Event::Error) << d.error();
      if (ev == stomp::Decoder::Event::FrameReady) sent.push_back(d.take());
    };
    t.close = [this] { closed = true; };
    t.startHeartBeats = [this](int s, int p) {
      sendEvery = s;
      peerWithin = p;
    };
    return std::make_shared<sim::StompSession>(e, broker, world, offer, std::nullopt, std::move(t), "s1");
  }
  static std::string frame(const std::string& command, std::vector<std::pair<std::string, std::string>> headers,
                           std::string body = "") {
    return stomp::encode({command, std::move(headers), std::move(body)});
  }
  std::string lastCommand() const { return sent.empty() ? "" : sent.back().command; }
};

TEST(StompSession, NegotiatesHeartBeatsAsTheLargerOfOfferAndWish) {
  struct Case {
    const char* client;
    int canSend, wantRecv;
    int expectSendEvery, expectPeerWithin;
  } cases[] = {
      {"5000,10000", 10000, 10000, 10000, 10000},
      {"5000,10000", 2000, 3000, 10000, 5000},
      {"0,0", 1000, 1000, 0, 0},
      {"100,100", 0, 50, 0, 100},
  };
  for (const auto& c : cases) {
    Harness h;
    auto s = h.open(sim::Endpoint::Market, {c.canSend, c.wantRecv});
    s->onMessage(Harness::frame("CONNECT", {{"accept-version", "1.2"}, {"host", "127.0.0.1"}, {"heart-beat", c.client}}));
    ASSERT_EQ(h.lastCommand(), "CONNECTED") << c.client;
    EXPECT_EQ(h.sent.back().header("version"), "1.2");
    EXPECT_EQ(h.sendEvery, c.expectSendEvery) << c.client;
    EXPECT_EQ(h.peerWithin, c.expectPeerWithin) << c.client;
  }
}

TEST(StompSession, DeliversMatchingMessagesWithSubscriptionAndMessageIds) {
  Harness h;
  auto s = h.open(sim::Endpoint::Market);
  s->onMessage(Harness::frame("STOMP", {{"accept-version", "1.1,1.2"}}) + "\n");
  s->onMessage(Harness::frame("SUBSCRIBE", {{"destination", "/topic/latest_quotation/*.*"}, {"id", "sub-0"}, {"receipt", "r1"}}));
  ASSERT_EQ(h.lastCommand(), "RECEIPT");
  EXPECT_EQ(h.sent.back().header("receipt-id"), "r1");
  EXPECT_EQ(h.broker.publish("/topic/latest_quotation/FOREX.EURUSD", R"({"s":"EURUSD"})"), 1u);
  EXPECT_EQ(h.broker.publish("/topic/exchange_rate/EUR", R"({"c":"EUR"})"), 0u);
  ASSERT_EQ(h.lastCommand(), "MESSAGE");
  EXPECT_EQ(h.sent.back().header("subscription"), "sub-0");
  EXPECT_EQ(h.sent.back().header("destination"), "/topic/latest_quotation/FOREX.EURUSD");
  EXPECT_TRUE(h.sent.back().header("message-id"));
  EXPECT_EQ(h.sent.back().body, R"({"s":"EURUSD"})");
  s->onMessage(Harness::frame("UNSUBSCRIBE", {{"id", "sub-0"}}));
  EXPECT_EQ(h.broker.publish("/topic/latest_quotation/FOREX.EURUSD", "{}"), 0u);
  s->onMessage(Harness::frame("DISCONNECT", {{"receipt", "bye"}}));
  EXPECT_EQ(h.lastCommand(), "RECEIPT");
  EXPECT_TRUE(h.closed);
}

TEST(StompSession, WildcardsStandForOneNamePartOrAnything) {
  struct Case {
    const char* pattern;
    const char* destination;
    bool match;
  } cases[] = {
      {"/topic/latest_quotation/*.*", "/topic/latest_quotation/FOREX.EURUSD", true},
      {"/topic/latest_quotation/*.*", "/topic/latest_quotation/group/G1/FOREX.EURUSD", false},
      {"/topic/latest_quotation/group/G1/*.*", "/topic/latest_quotation/group/G1/METALS.XAUUSD", true},
      {"/topic/latest_quotation/group/G1/*.*", "/topic/latest_quotation/group/G2/METALS.XAUUSD", false},
      {"/topic/latest_quotation/FOREX.*", "/topic/latest_quotation/CRYPTO.BTCUSD", false},
      {"/topic/exchange_rate/*", "/topic/exchange_rate/JPY", true},
      {"/topic/exchange_rate/*", "/topic/exchange_rate/", false},
      {"/topic/**", "/topic/exchange_rate/group/G1/JPY", true},
      {"/topic/a", "/topic/ab", false},
  };
  for (const auto& c : cases) EXPECT_EQ(sim::destinationMatches(c.pattern, c.destination), c.match) << c.pattern << " " << c.destination;
}

TEST(StompSession, MalformedFramesGetErrorAndClose) {
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"no NUL terminator", "CONNECT\naccept-version:1.2\n\n"},
      {"bad content-length", "CONNECT\naccept-version:1.2\ncontent-length:5\n\nab\0"s},
      {"unknown command", "HELLO\n\n\0"s},
      {"frame before CONNECT", Harness::frame("SUBSCRIBE", {{"destination", "/topic/x"}, {"id", "1"}})},
      {"old protocol only", Harness::frame("CONNECT", {{"accept-version", "1.0,1.1"}})},
      {"bad heart-beat", Harness::frame("CONNECT", {{"accept-version", "1.2"}, {"heart-beat", "fast"}})},
  };
  for (const auto& c : cases) {
    Harness h;
    auto s = h.open(sim::Endpoint::Market);
    s->onMessage(c.bytes);
    EXPECT_EQ(h.lastCommand(), "ERROR") << c.name;
    EXPECT_TRUE(h.closed) << c.name;
    EXPECT_TRUE(s->closed()) << c.name;
  }
}

TEST(StompSession, ChatFeedsNeedAValidTokenAndAllowOnlyTheUsersOwnTopics) {
  Harness h;
  const std::string token = h.world.issueToken("10001");
  auto connect = [&](const std::string& auth) {
    auto s = h.open(sim::Endpoint::Front);
    std::vector<std::pair<std::string, std::string>> headers = {{"accept-version", "1.2"}};
    if (!auth.empty()) headers.emplace_back("Authorization", auth);
    s->onMessage(Harness::frame("CONNECT", headers));
    return s;
  };
  for (const char* bad : {"", "Bearer nope", "Basic abc"}) {
    h.closed = false;
    auto s = connect(bad);
    EXPECT_EQ(h.lastCommand(), "ERROR") << bad;
    EXPECT_TRUE(h.closed) << bad;
  }
  struct Case {
    const char* destination;
    bool allowed;
  } cases[] = {
      {"/topic/new_message_10001", true},
      {"/topic/message_read_ack_10001", true},
      {"/topic/new_message_10002", false},
      {"/topic/new_message_*", false},
      {"/topic/**", false},
      {"/topic/latest_quotation/*.*", false},
  };
  for (const auto& c : cases) {
    h.closed = false;
    auto s = connect("Bearer " + token);
    ASSERT_EQ(h.lastCommand(), "CONNECTED");
    s->onMessage(Harness::frame("SUBSCRIBE", {{"destination", c.destination}, {"id", "sub-0"}, {"receipt", "r"},
                                              {"userId", "10002"}, {"imUserId", "900002"}}));
    EXPECT_EQ(h.lastCommand(), c.allowed ? "RECEIPT" : "ERROR") << c.destination;
    EXPECT_EQ(h.closed, !c.allowed) << c.destination;
  }
  // A live room's chat is public: signed in or not, with per-room topics; a bad token is refused.
  for (const std::string& auth : {"Bearer " + token, std::string()}) {
    auto room = h.open(sim::Endpoint::Im);
    std::vector<std::pair<std::string, std::string>> headers = {{"accept-version", "1.2"}};
    if (!auth.empty()) headers.emplace_back("Authorization", auth);
    room->onMessage(Harness::frame("CONNECT", headers));
    room->onMessage(Harness::frame("SUBSCRIBE", {{"destination", "/topic/message_blocked_12"}, {"id", "a"}, {"receipt", "r"}}));
    EXPECT_EQ(h.lastCommand(), "RECEIPT") << (auth.empty() ? "anonymous" : "signed in");
  }
  h.closed = false;
  auto forged = h.open(sim::Endpoint::Im);
  forged->onMessage(Harness::frame("CONNECT", {{"accept-version", "1.2"}, {"Authorization", "Bearer nope"}}));
  EXPECT_EQ(h.lastCommand(), "ERROR");
  EXPECT_TRUE(h.closed);
}

TEST(StompSession, MarketFeedRefusesClientMessagesAndDuplicateIds) {
  Harness h;
  auto s = h.open(sim::Endpoint::Market);
  s->onMessage(Harness::frame("CONNECT", {{"accept-version", "1.2"}}));
  s->onMessage(Harness::frame("SUBSCRIBE", {{"destination", "/topic/exchange_rate/*"}, {"id", "x"}}));
  s->onMessage(Harness::frame("SUBSCRIBE", {{"destination", "/topic/exchange_rate/*"}, {"id", "x"}}));
  EXPECT_EQ(h.lastCommand(), "ERROR");
  Harness h2;
  auto s2 = h2.open(sim::Endpoint::Market);
  s2->onMessage(Harness::frame("CONNECT", {{"accept-version", "1.2"}}));
  s2->onMessage(Harness::frame("SEND", {{"destination", "/topic/latest_quotation/FOREX.EURUSD"}}, R"({"s":"EURUSD","a":"0"})"));
  EXPECT_EQ(h2.lastCommand(), "ERROR");
}

}  // namespace
