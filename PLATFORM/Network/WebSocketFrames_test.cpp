#include "Network/WebSocketFrames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using net::WebSocketOpcode;
using net::WebSocketReader;
using Event = WebSocketReader::Event;

// A frame as a server writes it: unmasked, with the first byte given whole (FIN, reserved bits, opcode).
std::string serverFrame(std::uint8_t first, const std::string& payload) {
  std::string out(1, static_cast<char>(first));
  const std::uint64_t size = payload.size();
  if (size < 126) {
    out.push_back(static_cast<char>(size));
  } else if (size < 65536) {
    out += {static_cast<char>(126), static_cast<char>(size >> 8), static_cast<char>(size & 0xff)};
  } else {
    out.push_back(static_cast<char>(127));
    for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<char>((size >> shift) & 0xff));
  }
  return out + payload;
}
constexpr std::uint8_t kText = 0x81, kBinary = 0x82, kClose = 0x88, kPing = 0x89, kPong = 0x8a;
constexpr std::uint8_t kTextStart = 0x01, kContinue = 0x00, kLast = 0x80;

// What the reader gives for `bytes` fed whole, one event a line.
std::vector<std::string> events(const std::string& bytes, std::size_t maxMessage = 1024 * 1024) {
  WebSocketReader reader(maxMessage);
  reader.append(bytes);
  std::vector<std::string> out;
  for (;;) {
    const Event e = reader.next();
    if (e == Event::NeedMore) return out;
    if (e == Event::Error) {
      out.push_back("error:" + reader.error());
      return out;
    }
    const char* kind = e == Event::Message ? "message:" : e == Event::Ping ? "ping:" : "close:";
    out.push_back(kind + std::string(reader.payload()));
  }
}

TEST(WebSocketReader, CutsMessagesAndControlFramesOutOfTheBytesRead) {
  const std::string big(70000, 'q');
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"two messages in one read", serverFrame(kText, "MESSAGE") + serverFrame(kBinary, "\x01\x02"), {"message:MESSAGE", "message:\x01\x02"}},
      {"a 16-bit length", serverFrame(kText, std::string(300, 'x')), {"message:" + std::string(300, 'x')}},
      {"a 64-bit length", serverFrame(kText, big), {"message:" + big}},
      {"fragments with a ping between them",
       serverFrame(kTextStart, "ab") + serverFrame(kPing, "p1") + serverFrame(kContinue, "cd") + serverFrame(kContinue | kLast, "ef"),
       {"ping:p1", "message:abcdef"}},
      {"pongs are skipped", serverFrame(kPong, "x") + serverFrame(kText, "after"), {"message:after"}},
      {"a close with its code", serverFrame(kClose, "\x03\xe8" "bye"), {"close:\x03\xe8" "bye"}},
      {"an empty message", serverFrame(kText, ""), {"message:"}},
      {"text in UTF-8", serverFrame(kText, "\xe4\xbd\xa0\xe5\xa5\xbd \xf0\x9f\x98\x80"), {"message:\xe4\xbd\xa0\xe5\xa5\xbd \xf0\x9f\x98\x80"}},
      {"binary need not be UTF-8", serverFrame(kBinary, "\xff\xfe"), {"message:\xff\xfe"}},
      {"masked", std::string("\x81\x82\x01\x02\x03\x04" "ab", 8), {"error:masked frame from the server"}},
      {"reserved bits", serverFrame(0xc1, "x"), {"error:reserved bits set in a frame from the server"}},
      {"unknown data opcode", serverFrame(0x83, "x"), {"error:unknown frame type from the server"}},
      {"unknown control opcode", serverFrame(0x8b, "x"), {"error:unknown frame type from the server"}},
      {"fragmented ping", serverFrame(0x09, "x"), {"error:fragmented control frame from the server"}},
      {"long ping", serverFrame(kPing, std::string(126, 'p')), {"error:control frame from the server too long"}},
      {"continuation first", serverFrame(kContinue | kLast, "x"), {"error:continuation frame with no message"}},
      {"new message inside fragments", serverFrame(kTextStart, "a") + serverFrame(kText, "b"), {"error:new message inside a fragmented one"}},
      {"text not UTF-8", serverFrame(kText, "a\xc0\x80"), {"error:text message from the server is not UTF-8"}},
      {"a character cut between fragments", serverFrame(kTextStart, "a\xe4") + serverFrame(kContinue | kLast, "\xbd\xa0"),
       {"message:a\xe4\xbd\xa0"}},
      {"fragmented text not UTF-8", serverFrame(kTextStart, "a\xe4") + serverFrame(kContinue | kLast, "z"),
       {"error:text message from the server is not UTF-8"}},
      {"a close body of one byte", serverFrame(kClose, "\x03"), {"error:bad close frame from the server"}},
  };
  for (const auto& c : cases) EXPECT_EQ(events(c.bytes), c.expected) << c.what;
}

TEST(WebSocketReader, RefusesMessagesOverTheLimitBeforeTheirBytesArrive) {
  // The head alone is enough: the limit holds for one frame and for a message's fragments together.
  const std::string head = serverFrame(kText, std::string(200, 'x')).substr(0, 4);
  EXPECT_EQ(events(head, 100), std::vector<std::string>{"error:message from the server too big"});
  EXPECT_EQ(events(serverFrame(kTextStart, std::string(60, 'a')) + serverFrame(kContinue | kLast, std::string(60, 'b')), 100),
            std::vector<std::string>{"error:message from the server too big"});
  EXPECT_EQ(events(serverFrame(kText, std::string(100, 'x')), 100), std::vector<std::string>{"message:" + std::string(100, 'x')});
}

TEST(WebSocketReader, AMessageSplitAcrossReadsArrivesWholeAndBytesBehindItWait) {
  const std::string bytes = serverFrame(kText, std::string(300, 'a')) + serverFrame(kText, "second");
  for (std::size_t cut = 1; cut < bytes.size(); cut += 7) {
    WebSocketReader reader(1024);
    std::vector<std::string> got;
    for (const std::string& piece : {bytes.substr(0, cut), bytes.substr(cut)}) {
      reader.append(piece);
      for (Event e; (e = reader.next()) != Event::NeedMore;) {
        ASSERT_EQ(e, Event::Message) << cut;
        got.emplace_back(reader.payload());
      }
    }
    EXPECT_EQ(got, (std::vector<std::string>{std::string(300, 'a'), "second"})) << cut;
    EXPECT_FALSE(reader.buffered());
  }
  WebSocketReader reader(1024);
  reader.append(bytes.substr(0, bytes.size() - 1));
  ASSERT_EQ(reader.next(), Event::Message);
  EXPECT_TRUE(reader.buffered());  // the part of the second
}

TEST(WebSocketFrames, ClientFramesAreMaskedAndFinal) {
  for (std::size_t size : {0, 5, 125, 126, 65535, 65536}) {
    const std::string payload(size, 'z');
    std::string frame;
    net::appendClientFrame(frame, WebSocketOpcode::Text, payload);
    ASSERT_EQ(static_cast<unsigned char>(frame[0]), 0x81);
    const unsigned char b1 = static_cast<unsigned char>(frame[1]);
    ASSERT_TRUE(b1 & 0x80) << size;
    const std::size_t lengthBytes = (b1 & 0x7f) == 127 ? 8 : (b1 & 0x7f) == 126 ? 2 : 0;
    std::uint64_t length = b1 & 0x7f;
    if (lengthBytes) {
      length = 0;
      for (std::size_t i = 0; i < lengthBytes; ++i) length = (length << 8) | static_cast<unsigned char>(frame[2 + i]);
    }
    EXPECT_EQ(length, size);
    const std::size_t maskAt = 2 + lengthBytes;
    ASSERT_EQ(frame.size(), maskAt + 4 + size);
    std::string unmasked = frame.substr(maskAt + 4);
    for (std::size_t i = 0; i < unmasked.size(); ++i) unmasked[i] = static_cast<char>(unmasked[i] ^ frame[maskAt + (i & 3)]);
    EXPECT_EQ(unmasked, payload) << size;
  }
  EXPECT_EQ(net::closePayload(1000), std::string("\x03\xe8", 2));
  EXPECT_EQ(net::closePayload(0), "");
}

TEST(WebSocketFrames, Utf8ValidationFollowsTheStandard) {
  struct Case {
    std::string text;
    bool valid;
  };
  const std::vector<Case> cases = {
      {"plain ASCII long enough for the wordwise path", true},
      {"\xc3\xa9", true},           {"\xe2\x82\xac", true},        {"\xf4\x8f\xbf\xbf", true},
      {"\xc0\x80", false},          {"\xc1\xbf", false},           {"\xe0\x80\x80", false},  // overlong
      {"\xed\xa0\x80", false},                                                              // surrogate
      {"\xf4\x90\x80\x80", false},  {"\xf5\x80\x80\x80", false},                           // past U+10FFFF
      {"\x80", false},              {"abcdefgh\xe2\x82", false},   {"\xe2\x28\xa1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(net::isValidUtf8(c.text), c.valid) << c.text;
}

}  // namespace
