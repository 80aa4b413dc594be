#include "Network/StompFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using stomp::Decoder;
using stomp::Frame;

struct Decoded {
  std::vector<Frame> frames;
  int heartBeats = 0;
  std::string error;
};

// Feeds `parts` in turn and collects the frames until the decoder wants more or fails. Borrowed:
// each part lends its bytes from storage that is scribbled over once the decoder wants more.
Decoded decodeParts(const std::vector<std::string_view>& parts, stomp::Limits limits = {}, bool borrowed = false) {
  Decoder d(limits);
  Decoded out;
  std::string lent;
  for (std::string_view part : parts) {
    std::fill(lent.begin(), lent.end(), '#');
    lent.assign(part);
    if (borrowed) d.feedBorrowed(lent);
    else d.feed(part);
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

// The same with `bytes` cut in chunks of `chunk`.
Decoded decodeAll(std::string_view bytes, std::size_t chunk, stomp::Limits limits = {}, bool borrowed = false) {
  std::vector<std::string_view> parts;
  for (std::size_t i = 0; i < bytes.size(); i += chunk) parts.push_back(bytes.substr(i, chunk));
  return decodeParts(parts, limits, borrowed);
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
  for (const bool borrowed : {false, true})
  for (std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{7}, wire.size()}) {
    SCOPED_TRACE(std::to_string(chunk) + (borrowed ? " borrowed" : ""));
    auto out = decodeAll(wire, chunk, {}, borrowed);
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

TEST(StompDecode, ReadsTheSameFramesWhereverTheBytesAreCut) {
  // Line ends of every form, escapes in names and values, a content-length first, last or twice
  // (the first counts), a body with a NUL, and a CONNECT whose backslashes are plain bytes.
  const std::string wire = "MESSAGE\r\ncontent-length:3\r\nsubscription:sub-0\nmessage-id:a\\cb\r\n\r\nx\0y\0"
                           "\n"
                           "SEND\ndestination:/q\nk\\\\ey:v\\n\ncontent-length:2\ncontent-length:7\n\nab\0"
                           "\r\n"
                           "CONNECT\naccept-version:1.2\nlogin:a\\b:c\n\n\0"
                           "ERROR\nmessage:no body\n\n\0"s;
  const std::vector<Frame> expected = {
      {"MESSAGE", {{"content-length", "3"}, {"subscription", "sub-0"}, {"message-id", "a:b"}}, "x\0y"s},
      {"SEND", {{"destination", "/q"}, {"k\\ey", "v\n"}, {"content-length", "2"}, {"content-length", "7"}}, "ab"},
      {"CONNECT", {{"accept-version", "1.2"}, {"login", "a\\b:c"}}, ""},
      {"ERROR", {{"message", "no body"}}, ""},
  };
  for (const bool borrowed : {false, true})
  for (std::size_t cut = 0; cut <= wire.size(); ++cut) {
    SCOPED_TRACE(std::to_string(cut) + (borrowed ? " borrowed" : ""));
    const auto out = decodeParts({std::string_view(wire).substr(0, cut), std::string_view(wire).substr(cut)}, {}, borrowed);
    ASSERT_EQ(out.error, "");
    ASSERT_EQ(out.frames.size(), expected.size());
    EXPECT_EQ(out.heartBeats, 2);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(out.frames[i].command, expected[i].command);
      EXPECT_EQ(out.frames[i].headers, expected[i].headers);
      EXPECT_EQ(out.frames[i].body, expected[i].body);
    }
  }
}

TEST(StompDecode, RecycledHeaderTextsTakeEveryNewLengthWhole) {
  // Each header's value grows, shrinks and keeps its length across the lengths the copies treat
  // apart (none, a few bytes, a word, two, more), landing in frames that held other values.
  const std::size_t lengths[] = {0, 1, 3, 4, 7, 8, 9, 15, 16, 17, 31, 32, 33, 64, 129, 200, 5, 5, 40, 0};
  std::string wire;
  std::vector<std::string> values;
  for (std::size_t i = 0; i < std::size(lengths); ++i) {
    std::string value;
    for (std::size_t k = 0; k < lengths[i]; ++k) value += static_cast<char>('a' + (i + k) % 26);
    values.push_back(value);
    wire += stomp::encode(Frame{"MESSAGE", {{"n" + value, value}}, value});
  }
  Decoder d;
  d.feed(wire);
  Frame frame;
  for (const auto& value : values) {
    SCOPED_TRACE(value.size());
    ASSERT_EQ(d.next(), Decoder::Event::FrameReady);
    d.takeInto(frame);
    ASSERT_EQ(frame.headers.size(), value.empty() ? 1u : 2u);
    EXPECT_EQ(frame.headers[0].first, "n" + value);
    EXPECT_EQ(frame.headers[0].second, value);
    EXPECT_EQ(frame.body, value);
  }
}

TEST(StompDecode, TheFirstBadLineDecidesTheErrorOnceTheHeadIsComplete) {
  stomp::Limits small{64, 2, 1024};
  struct Case {
    const char* name;
    std::string wire;
    std::string error;  // empty: the head is not complete, nothing is reported yet
  } cases[] = {
      {"bad command, head not complete", "send\nk:v\n", ""},
      {"bad line, head not complete", "SEND\nnocolon\nk:v\n", ""},
      {"bad command, then a bad line", "send\nnocolon\n\n\0"s, "malformed frame command"},
      {"empty name, then a bad escape", "SEND\n:v\na:\\t\n\n\0"s, "malformed frame header line"},
      {"too many, then a bad line", "SEND\na:1\nb:2\nc:3\nnocolon\n\n\0"s, "too many frame headers"},
      {"bad escape in a name before its colon", "SEND\na\\tb:1\n\n\0"s, "undefined escape in frame header"},
      {"escape and no colon", "SEND\na\\cb\n\n\0"s, "malformed frame header line"},
      {"bad line in a head over the limit", "SEND\nnocolon\n" + std::string(80, 'k') + ":v\n\n\0"s,
       "frame header too large"},
      {"bad line, head over the limit and not complete", "SEND\nnocolon\n" + std::string(80, 'k'),
       "frame header too large"},
      {"a blank line right at the limit", "SEND\nk:" + std::string(55, 'v') + "\n\n\0"s, ""},
      {"a blank line one past it", "SEND\nk:" + std::string(56, 'v') + "\n\n\0"s, "frame header too large"},
      {"content-length repeated, the first bad", "SEND\ncontent-length:x\ncontent-length:1\n\na\0"s,
       "bad content-length"},
  };
  for (const auto& c : cases) {
    for (std::size_t chunk : {std::size_t{1}, std::size_t{5}, c.wire.size()}) {
      const auto out = decodeAll(c.wire, chunk, small);
      EXPECT_EQ(out.error, c.error) << c.name << ", chunk " << chunk;
      if (!c.error.empty()) {
        EXPECT_TRUE(out.frames.empty()) << c.name;
      }
    }
  }
}

}  // namespace
