#include "Network/StompFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using stomp::Decoder;
using stomp::Frame;

// Feeds `bytes` in chunks of `chunk` and collects the frames until the decoder wants more or fails.
struct Decoded {
  std::vector<Frame> frames;
  int heartBeats = 0;
  std::string error;
};

Decoded decodeAll(std::string_view bytes, std::size_t chunk, stomp::Limits limits = {}) {
  Decoder d(limits);
  Decoded out;
  for (std::size_t i = 0; i < bytes.size(); i += chunk) {
    d.feed(bytes.substr(i, chunk));
    for (;;) {
      auto ev = d.next();
      if (ev == Decoder::Event::NeedMore) break;
      if (ev == Decoder::Event::HeartBeat) ++out.heartBeats;
      if (ev == Decoder::Event::FrameReady) out.frames.push_back(d.take());
      if (ev == Decoder::Event::Error) {
        out.error = d.error();
        return out;
      }
    }
  }
  return out;
}

TEST(StompHeaderEscaping, RoundTripsEveryEscapedCharacterAndRejectsUndefinedEscapes) {
  EXPECT_EQ(stomp::escapeHeader("a:b\\c\nd\re"), "a\\cb\\\\c\\nd\\re");
  EXPECT_EQ(stomp::unescapeHeader("a\\cb\\\\c\\nd\\re"), "a:b\\c\nd\re");
  EXPECT_FALSE(stomp::unescapeHeader("tab\\t"));
  EXPECT_FALSE(stomp::unescapeHeader("trailing\\"));
}

TEST(StompEncode, WritesHeadersEscapedAndAddsContentLengthForABody) {
  Frame f{"SEND", {{"destination", "/topic/a:b"}}, "hi"};
  EXPECT_EQ(stomp::encode(f), "SEND\ndestination:/topic/a\\cb\ncontent-length:2\n\nhi\0"s);
  Frame connect{"CONNECT", {{"host", "a:b"}}, ""};
  EXPECT_EQ(stomp::encode(connect), "CONNECT\nhost:a:b\n\n\0"s);
}

TEST(StompDecode, RoundTripsFramesWhateverTheChunking) {
  std::string binary("\0\n\r:\\\xff", 6);
  std::vector<Frame> frames = {
      {"CONNECT", {{"accept-version", "1.2"}, {"heart-beat", "5000,10000"}, {"login", "a:b"}}, ""},
      {"SEND", {{"destination", "/topic/x\ny"}, {"weird\\key", "v:1"}}, "{\"s\":\"EURUSD\"}"},
      {"MESSAGE", {{"subscription", "sub-0"}}, binary},
      {"DISCONNECT", {}, ""},
  };
  std::string wire;
  for (const auto& f : frames) wire += stomp::encode(f) + "\n\r\n";
  for (std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{7}, wire.size()}) {
    SCOPED_TRACE(chunk);
    auto out = decodeAll(wire, chunk);
    ASSERT_EQ(out.error, "");
    ASSERT_EQ(out.frames.size(), frames.size());
    EXPECT_EQ(out.heartBeats, 8);
    for (std::size_t i = 0; i < frames.size(); ++i) {
      EXPECT_EQ(out.frames[i].command, frames[i].command);
      EXPECT_EQ(out.frames[i].body, frames[i].body);
      for (const auto& [k, v] : frames[i].headers) EXPECT_EQ(out.frames[i].header(k), v) << k;
    }
  }
}

TEST(StompDecode, FramesTakenIntoRecycledFramesHoldExactlyTheirOwnHeadersAndBody) {
  // Each frame lands in frames that earlier, differently shaped frames filled: nothing of those
  // may remain, and escapes are read only where they are.
  const std::vector<Frame> frames = {
      {"MESSAGE", {{"destination", "/topic/a\\b:c"}, {"subscription", "sub-0"}, {"message-id", "1"}}, "{\"s\":1}"},
      {"MESSAGE", {{"subscription", "sub-12345678901234567890"}}, std::string(100, 'x')},
      {"RECEIPT", {}, ""},
      {"CONNECTED", {{"version", "1.2"}, {"server", "a:b\\c"}}, ""},
      {"ERROR", {{"message", "line\nbreak"}, {"content-length", "2"}, {"a", "1"}, {"b", "2"}}, "ok"},
      {"MESSAGE", {{"subscription", "sub-1"}}, "short"},
  };
  std::string wire;
  for (const auto& f : frames) wire += stomp::encode(f);
  Decoder d;
  d.feed(wire);
  Frame a, b;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(d.next(), Decoder::Event::FrameReady);
    Frame& out = i % 2 ? b : a;
    d.takeInto(out);
    EXPECT_EQ(out.command, frames[i].command);
    auto expected = frames[i].headers;
    if (!frames[i].body.empty() && !frames[i].header("content-length"))
      expected.emplace_back("content-length", std::to_string(frames[i].body.size()));
    EXPECT_EQ(out.headers, expected);
    EXPECT_EQ(out.body, frames[i].body);
  }
  EXPECT_EQ(d.next(), Decoder::Event::NeedMore);
}

TEST(StompDecode, ReadsCrLfLinesFirstRepeatedHeaderAndBodyUpToNulWithoutLength) {
  auto out = decodeAll("MESSAGE\r\nfoo:1\r\nfoo:2\r\n\r\nbody\0"s, 4);
  ASSERT_EQ(out.frames.size(), 1u);
  EXPECT_EQ(out.frames[0].header("foo"), "1");
  EXPECT_EQ(out.frames[0].body, "body");
}

TEST(StompDecode, ReportsMalformedInputAsAnError) {
  stomp::Limits small{64, 4, 16};
  struct Case {
    const char* name;
    std::string wire;
  } cases[] = {
      {"lower-case command", "send\n\n\0"s},
      {"header without colon", "SEND\nnocolon\n\n\0"s},
      {"undefined escape", "SEND\na:\\t\n\n\0"s},
      {"non-numeric content-length", "SEND\ncontent-length:x\n\nab\0"s},
      {"content-length longer than limit", "SEND\ncontent-length:99\n\n"s},
      {"content-length shorter than body", "SEND\ncontent-length:1\n\nab\0"s},
      {"body over limit without length", "SEND\n\n" + std::string(40, 'x')},
      {"header block over limit", "SEND\nk:" + std::string(100, 'v')},
      {"too many headers", "SEND\na:1\nb:2\nc:3\nd:4\ne:5\n\n\0"s},
      {"stray carriage return", "\rX"s},
  };
  for (const auto& c : cases) {
    auto out = decodeAll(c.wire, c.wire.size(), small);
    EXPECT_NE(out.error, "") << c.name;
    EXPECT_TRUE(out.frames.empty()) << c.name;
  }
}

TEST(StompDecode, StaysFailedAfterAnErrorAndTellsAnUnfinishedFrame) {
  Decoder headOnly;
  headOnly.feed("SEND\ndestination:/a\n\n");
  EXPECT_EQ(headOnly.next(), Decoder::Event::NeedMore);
  EXPECT_TRUE(headOnly.midFrame());
  Decoder d;
  d.feed("SEND\ndestination:/a\n\nno terminator");
  EXPECT_EQ(d.next(), Decoder::Event::NeedMore);
  EXPECT_TRUE(d.midFrame());
  d.feed("x\0"s);
  EXPECT_EQ(d.next(), Decoder::Event::FrameReady);
  EXPECT_FALSE(d.midFrame());
  d.feed("bad\n\n");
  EXPECT_EQ(d.next(), Decoder::Event::Error);
  d.feed("SEND\n\n\0"s);
  EXPECT_EQ(d.next(), Decoder::Event::Error);
}

}  // namespace
