#include "Network/StompClientSession.h"

#include <gtest/gtest.h>

namespace {

using stomp::ClientSession;
using stomp::Frame;
using Kind = ClientSession::Incoming::Kind;

Frame decodeOne(const std::string& bytes) {
  stomp::Decoder d;
  d.feed(bytes);
  EXPECT_EQ(d.next(), stomp::Decoder::Event::FrameReady);
  return d.take();
}

TEST(StompHeartBeat, NegotiationTakesTheLargerOfEachDirectionAndZeroTurnsItOff) {
  struct Case {
    const char* server;
    stomp::HeartBeat expected;
  };
  // We offer 5000,10000: we can send every 5 s and want the server every 10 s.
  for (const Case& c : {Case{"10000,10000", {10000, 10000}}, Case{"3000,4000", {5000, 10000}},
                        Case{"20000,7000", {7000, 20000}}, Case{"0,0", {0, 0}}, Case{"0,30000", {30000, 0}},
                        Case{" 1000 , 6000 ", {6000, 10000}}}) {
    auto theirs = stomp::parseHeartBeat(c.server);
    ASSERT_TRUE(theirs) << c.server;
    EXPECT_EQ(stomp::negotiateHeartBeat({5000, 10000}, *theirs), c.expected) << c.server;
  }
  for (const char* bad : {"", "5000", "5000,", ",5000", "-1,0", "a,b", "1,2,3", "99999999999,1"})
    EXPECT_FALSE(stomp::parseHeartBeat(bad)) << bad;
}

TEST(StompClientSession, ConnectOffersVersionHostAndHeartBeatUnlessGiven) {
  ClientSession s;
  Frame f = decodeOne(s.connectFrame({{"Authorization", "Bearer a:b"}}, "quotes.example"));
  EXPECT_EQ(f.command, "CONNECT");
  EXPECT_EQ(f.header("accept-version"), "1.2");
  EXPECT_EQ(f.header("host"), "quotes.example");
  EXPECT_EQ(f.header("heart-beat"), "5000,10000");
  EXPECT_EQ(f.header("Authorization"), "Bearer a:b");  // CONNECT headers travel unescaped

  ClientSession given;
  f = decodeOne(given.connectFrame({{"host", "vhost"}, {"heart-beat", "0,0"}, {"x", "line\nbreak:injected"}}, "ignored"));
  EXPECT_EQ(f.header("host"), "vhost");
  EXPECT_EQ(f.header("heart-beat"), "0,0");
  EXPECT_FALSE(f.header("x")) << "a line break would end the header early";
  EXPECT_FALSE(f.header("break"));
  EXPECT_EQ(given.handle({"CONNECTED", {{"heart-beat", "10000,10000"}}, ""}).kind, Kind::Connected);
  EXPECT_EQ(given.heartBeat(), (stomp::HeartBeat{0, 0}));
}

TEST(StompClientSession, SubscribeEscapesHeaderValuesAndKeepsItsOwnIdentifier) {
  ClientSession s;
  const std::string id1 = "sub-7";
  const std::string bytes = s.subscribeFrame("/topic/a:b", id1, {{"userId", "1\n2\\3"}, {"id", "forged"}});
  EXPECT_NE(bytes.find("destination:/topic/a\\cb\n"), std::string::npos);
  const Frame f = decodeOne(bytes);
  EXPECT_EQ(f.header("destination"), "/topic/a:b");
  EXPECT_EQ(f.header("userId"), "1\n2\\3");
  EXPECT_EQ(f.header("id"), id1);
  EXPECT_EQ(decodeOne(ClientSession::sendFrame("/app/x", {{"k", "v:1"}}, "body")).header("k"), "v:1");
}

TEST(StompClientSession, ServerFramesAreSortedByStateAndSubscription) {
  ClientSession s;
  s.connectFrame({}, "h");
  EXPECT_EQ(s.handle({"MESSAGE", {{"subscription", "sub-x"}}, ""}).kind, Kind::ProtocolError) << "before CONNECTED";

  ClientSession c;
  c.connectFrame({}, "h");
  EXPECT_EQ(c.handle({"CONNECTED", {{"version", "1.2"}}, ""}).kind, Kind::Connected);
  EXPECT_EQ(c.heartBeat(), (stomp::HeartBeat{0, 0})) << "no heart-beat header means none";
  const std::string id = "sub-1";
  c.subscribeFrame("/topic/q", id, {});
  struct Case {
    Frame frame;
    Kind expected;
  };
  const Case cases[] = {
      {{"MESSAGE", {{"subscription", id}, {"destination", "/topic/q"}}, "{}"}, Kind::Message},
      {{"MESSAGE", {{"subscription", "sub-999999"}}, "{}"}, Kind::Nothing},
      {{"MESSAGE", {}, "{}"}, Kind::Nothing},
      {{"RECEIPT", {{"receipt-id", "1"}}, ""}, Kind::Nothing},
      {{"CONNECTED", {}, ""}, Kind::ProtocolError},
  };
  for (const auto& k : cases) EXPECT_EQ(c.handle(k.frame).kind, k.expected) << k.frame.command;
  EXPECT_EQ(c.handle({"MESSAGE", {{"subscription", id}}, ""}).kind, Kind::Nothing) << "a failed session delivers nothing";

  ClientSession e;
  e.connectFrame({}, "h");
  const auto error = e.handle({"ERROR", {{"message", "unauthorized"}}, ""});
  EXPECT_EQ(error.kind, Kind::Error);
  EXPECT_EQ(error.reason, "unauthorized");

  ClientSession bad;
  bad.connectFrame({}, "h");
  EXPECT_EQ(bad.handle({"CONNECTED", {{"heart-beat", "soon"}}, ""}).kind, Kind::ProtocolError);
}

TEST(StompClientSession, AReleasedSubscriptionGetsNoLateMessages) {
  ClientSession c;
  c.connectFrame({}, "h");
  c.handle({"CONNECTED", {}, ""});
  const std::string id = "sub-2";
  c.subscribeFrame("/topic/q", id, {});
  c.forget(id);
  EXPECT_EQ(c.handle({"MESSAGE", {{"subscription", id}}, ""}).kind, Kind::Nothing);
}

TEST(StompClientSession, MessagesFindTheirSubscriptionAmongSeveralAsTheyOpenAndClose) {
  ClientSession c;
  c.connectFrame({}, "h");
  c.handle({"CONNECTED", {}, ""});
  const std::string a = "sub-1", b = "sub-12", d = "sub-2";
  for (const auto& id : {a, b, d, a}) c.subscribeFrame("/topic/q", id, {});
  const auto to = [&](const std::string& id) {
    const Frame frame{"MESSAGE", {{"destination", "/topic/q"}, {"subscription", id}}, "{}"};
    const auto in = c.handle(frame);
    return in.kind == Kind::Message ? std::string(in.subscription) : std::string("-");
  };
  // Alternating, so the one matched last is not always the one asked for.
  EXPECT_EQ(to(a), a);
  EXPECT_EQ(to(b), b);
  EXPECT_EQ(to(b), b);
  EXPECT_EQ(to(d), d);
  EXPECT_EQ(to("sub-"), "-");
  c.forget(b);
  EXPECT_FALSE(c.isSubscribed(b));
  EXPECT_EQ(to(b), "-");
  EXPECT_EQ(to(d), d);
  c.forget(a);  // subscribed twice, forgotten once: gone
  EXPECT_EQ(to(a), "-");
  EXPECT_EQ(to(d), d);
  c.forget(d);
  EXPECT_EQ(to(d), "-");
  c.subscribeFrame("/topic/q", b, {});
  EXPECT_EQ(to(b), b);
}

}  // namespace
