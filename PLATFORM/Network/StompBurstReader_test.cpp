#include "Network/StompBurstReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using stomp::BurstReader;

const char* stateName(BurstReader::State state) {
  switch (state) {
    case BurstReader::State::Reading: return "reading";
    case BurstReader::State::Stopped: return "stopped";
    case BurstReader::State::Malformed: return "malformed";
  }
  return "?";
}

struct Read {
  std::vector<std::string> frames;  // "COMMAND:body"
  BurstReader::State state = BurstReader::State::Reading;
};

// Reads `bursts` in turn, as the client does: it stops after an ERROR. Each burst lends its bytes
// from a block of its own that is scribbled over and freed as soon as read() returns, as the
// client hands a burst's storage back to the network thread.
Read readBursts(const std::vector<std::string_view>& bursts) {
  BurstReader reader;
  Read out;
  for (std::string_view burst : bursts) {
    auto lent = std::make_unique<std::vector<char>>(burst.begin(), burst.end());
    out.state = reader.read(std::string_view(lent->data(), lent->size()), [&out](const stomp::Frame& frame) {
      out.frames.push_back(frame.command + ":" + frame.body);
      return frame.command != "ERROR";
    });
    std::fill(lent->begin(), lent->end(), '#');
    lent.reset();
  }
  return out;
}

TEST(StompBurstReader, ReadsTheSameFramesWhereverTheBurstsSplitAndNothingAfterAStop) {
  using State = BurstReader::State;
  const std::string message = "MESSAGE\nsubscription:sub-0\nmessage-id:1\n\n{\"s\":1}\0"s;
  const std::string binary = "MESSAGE\nsubscription:sub-0\ncontent-length:3\n\na\0b\0"s;
  const struct {
    const char* label;
    std::string wire;
    std::vector<std::string> frames;
    State state;
  } cases[] = {
      {"a message, an ERROR, heart-beats", message + "ERROR\nmessage:bye\n\n\0\n\r\n\n"s,
       {"MESSAGE:{\"s\":1}", "ERROR:"}, State::Stopped},
      {"an ERROR and heart-beats, then a RECEIPT", "ERROR\n\n\0\n\nRECEIPT\n\n\0"s, {"ERROR:"}, State::Stopped},
      {"an ERROR, then a frame cut short", "ERROR\n\nno\0MESSAGE\nsubscription:sub-0\n\nhal"s, {"ERROR:no"},
       State::Stopped},
      {"an ERROR, then bytes that are no frame", "ERROR\n\n\0bad\n\n\0"s, {"ERROR:"}, State::Stopped},
      {"messages, a body holding a NUL, heart-beats", message + "\r\n\n" + binary + "\nRECEIPT\nreceipt-id:7\n\n\0"s,
       {"MESSAGE:{\"s\":1}", "MESSAGE:a\0b"s, "RECEIPT:"}, State::Reading},
      {"a malformed frame after a message", message + "bad\n\n\0"s + message, {"MESSAGE:{\"s\":1}"}, State::Malformed},
  };
  for (const auto& c : cases) {
    const std::string_view wire = c.wire;
    std::vector<std::vector<std::string_view>> splits;
    for (std::size_t at = 0; at <= wire.size(); ++at) splits.push_back({wire.substr(0, at), wire.substr(at)});
    std::vector<std::string_view> bytes;
    for (std::size_t at = 0; at < wire.size(); ++at) bytes.push_back(wire.substr(at, 1));
    splits.push_back(bytes);
    for (std::size_t i = 0; i < splits.size(); ++i) {
      const bool bytewise = i + 1 == splits.size();
      SCOPED_TRACE(std::string(c.label) + (bytewise ? ", a byte a burst" : ", split at " + std::to_string(i)));
      const Read read = readBursts(splits[i]);
      EXPECT_EQ(read.frames, c.frames);
      EXPECT_STREQ(stateName(read.state), stateName(c.state));
    }
  }
}

}  // namespace
