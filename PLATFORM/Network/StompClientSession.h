#pragma once
// The client side of the STOMP 1.2 protocol without a socket or a clock: builds the frames a client
// sends, negotiates heart-beats, and sorts the server's decoded frames into what the client must do
// (connected, a message for a subscription, an error, nothing). The STOMP client drives it on the
// main thread; the fuzz target drives it directly. Not thread-safe.

#include "Network/StompFrame.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stomp {

using Headers = std::map<std::string, std::string>;

// Milliseconds; 0 is "none".
struct HeartBeat {
  int sendEveryMs = 0;       // how often we write something
  int expectWithinMs = 0;    // how often the server promised to write something
  bool operator==(const HeartBeat&) const = default;
};

// "x,y" with two non-negative decimal integers; empty otherwise.
std::optional<std::pair<int, int>> parseHeartBeat(std::string_view text);
// The usual STOMP rule: each direction runs at the larger of what one side can do and the other
// wants, and not at all when either side says 0.
HeartBeat negotiateHeartBeat(std::pair<int, int> ours, std::pair<int, int> theirs);

class ClientSession {
 public:
  static constexpr std::string_view kHeartBeatOffer = "5000,10000";

  enum class State { Idle, Connecting, Connected, Failed };

  struct Incoming {
    enum class Kind { Nothing, Connected, Message, Error, ProtocolError };
    Kind kind = Kind::Nothing;
    // Message: the subscription it belongs to; a view of the frame's header, valid while the frame is.
    std::string_view subscription;
    std::string reason;  // Error and ProtocolError: what to report
  };

  // Frames out ---
  // CONNECT with `given` plus "accept-version" 1.2, "host" and "heart-beat" unless given. A value
  // with a line break cannot travel in CONNECT (its headers are not escaped) and is left out.
  std::string connectFrame(const Headers& given, std::string_view host);
  // The SUBSCRIBE frame of subscription `id`, whose messages handle() reports from now on.
  std::string subscribeFrame(std::string_view destination, const std::string& id, const Headers& extra);
  static std::string unsubscribeFrame(std::string_view id);
  static std::string sendFrame(std::string_view destination, const Headers& extra, std::string body);
  static std::string disconnectFrame();

  // Frames in ---
  // Sorts one decoded frame. A MESSAGE is only reported while connected and for a subscription the
  // session opened; anything before CONNECTED other than ERROR is a protocol error.
  Incoming handle(const Frame& frame);
  // What was negotiated with the CONNECTED frame.
  const HeartBeat& heartBeat() const { return heartBeat_; }
  State state() const { return state_; }
  // Forgets a subscription: its late messages are dropped.
  void forget(const std::string& id);
  bool isSubscribed(const std::string& id) const { return position(id) != kNone; }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t position(std::string_view id) const;
  bool isOpen(std::string_view id);

  State state_ = State::Idle;
  std::pair<int, int> offer_{5000, 10000};
  HeartBeat heartBeat_;
  // A client opens a few subscriptions, and one of them carries nearly every message: a short list
  // searched from the last one that matched.
  std::vector<std::string> subscriptions_;
  std::size_t lastMatched_ = 0;
};

}  // namespace stomp
