#pragma once
// The client's side of WebSocket framing: frames it writes (masked, final) and the server's frames
// cut out of the bytes read from the socket. The reader owns the read buffer, so a message that
// arrives in one frame is handed over as a view into the bytes read, never copied. No sockets here.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace net {

enum class WebSocketOpcode : std::uint8_t { Continuation = 0, Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

// One final frame as a client sends it, masked with a fresh random key, appended to `out`.
void appendClientFrame(std::string& out, WebSocketOpcode opcode, std::string_view payload);
// A close frame's payload: the status code, nothing when it is 0.
std::string closePayload(std::uint16_t code);

// RFC 3629 UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool isValidUtf8(std::string_view text);

class WebSocketReader {
 public:
  enum class Event { NeedMore, Message, Ping, Close, Error };

  explicit WebSocketReader(std::size_t maxMessageBytes) : maxMessageBytes_(maxMessageBytes) {}

  // Room for at least `atLeast` bytes behind those waiting; views handed out before are gone.
  char* space(std::size_t atLeast);
  std::size_t spaceSize() const { return buffer_.size() - end_; }
  void commit(std::size_t bytes) { end_ += bytes; }
  // Feeds `bytes` through space() and commit(), for tests and small writes.
  void append(std::string_view bytes);

  // The next whole message or control frame; pongs are skipped. After an Error the reader stays
  // failed.
  Event next();
  // Message: the whole message (text or binary); Ping: its data; Close: its body (code and reason).
  // Valid until the next call of next(), space() or append().
  std::string_view payload() const { return payload_; }
  const std::string& error() const { return error_; }
  // Bytes read but not yet taken by next() (part of a frame, or frames still to take).
  bool buffered() const { return begin_ < end_; }

 private:
  Event fail(std::string message);

  std::size_t maxMessageBytes_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0, end_ = 0;  // bytes read and not yet taken
  std::string fragments_;           // a fragmented message so far
  bool inFragments_ = false;
  bool fragmentsText_ = false;
  std::string_view payload_;
  bool failed_ = false;
  std::string error_;
};

}  // namespace net
