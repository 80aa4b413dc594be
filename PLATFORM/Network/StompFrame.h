#pragma once
// STOMP 1.2 frames on the wire: building a frame's bytes and cutting a byte stream back into frames.
// Used by both ends of a STOMP connection (the client's STOMP layer and the simulated back end), so it
// knows nothing of sessions, subscriptions or sockets.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stomp {

// One frame: a command, its headers in wire order, and a body of arbitrary bytes.
// A plain value; copy and move freely, no thread affinity.
struct Frame {
  std::string command;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  // The first occurrence wins when a header repeats.
  std::optional<std::string> header(std::string_view name) const;
  // The same without a copy; null when absent. Valid until the frame changes.
  const std::string* find(std::string_view name) const;
  std::string headerOr(std::string_view name, std::string_view fallback) const;
  Frame& set(std::string name, std::string value);  // replaces an existing header of that name
  Frame& add(std::string name, std::string value);  // appends, even when the name is already present
};

// CONNECT and CONNECTED keep their header bytes as they are; every other frame escapes them.
bool commandEscapesHeaders(std::string_view command);
std::string escapeHeader(std::string_view text);
// Empty optional when the text holds an escape that the protocol does not define.
std::optional<std::string> unescapeHeader(std::string_view text);

// The frame's bytes, NUL included. A non-empty body gets a "content-length" unless it already has one.
std::string encode(const Frame& frame);
// A heart-beat between frames.
inline constexpr std::string_view kHeartBeat = "\n";

// Bounds that keep a hostile peer from growing the decoder without end.
struct Limits {
  std::size_t maxCommandAndHeaderBytes = 16 * 1024;
  std::size_t maxHeaders = 64;
  std::size_t maxBodyBytes = 1024 * 1024;
};

// Incremental decoder: feed() bytes as they arrive, then take events with next() until it says
// NeedMore. After an Error the decoder stays failed and reports the same error; the connection
// should be closed. Not thread-safe: one decoder belongs to one connection.
class Decoder {
 public:
  enum class Event { NeedMore, FrameReady, HeartBeat, Error };

  explicit Decoder(Limits limits = {});

  void feed(std::string_view bytes);
  // The same without copying the bytes in: they must stay valid until next() says NeedMore or
  // Error, which keeps what is left of an unfinished frame, or until keepRest().
  void feedBorrowed(std::string_view bytes);
  // Copies in what is left of borrowed bytes, for a caller that stops taking events before
  // NeedMore; the bytes may go after it.
  void keepRest();
  Event next();

  // Valid after next() returned FrameReady; moved out by take().
  Frame take() { return std::move(frame_); }
  // The same into a frame the caller keeps for reuse: the decoder fills the frame it gets back next
  // time, so a steady stream of frames reuses the strings' storage instead of allocating anew.
  void takeInto(Frame& out);
  const std::string& error() const { return error_; }
  bool failed() const { return failed_; }
  // Bytes of an unfinished frame are waiting (a peer that ends a message mid-frame).
  bool midFrame() const;

 private:
  Event fail(std::string message);
  Event nextEvent();
  std::string_view input() const { return borrowing_ ? borrowed_ : std::string_view(buffer_); }
  // Reads the head's complete lines into frame_, resuming at the first line not yet read; true once
  // the blank line that ends it is read (false: more bytes needed, or failed).
  bool readHead(std::string_view avail);
  // The header lines from `at`, with or without escapes as the command says.
  template <bool kEscaped>
  bool readHeaderLines(std::string_view avail, std::size_t at);
  // After a bad line: the rest of the head, up to its end, where `fault` is reported.
  bool skipHead(std::string_view avail, std::size_t at, const char* fault);
  const char* headSearchEnd(std::string_view avail) const;
  bool waitForHead(std::size_t firstUnreadLine, std::size_t available);
  bool failHead(const char* message);
  bool finishHead(std::size_t headBytes, std::size_t count, std::size_t contentLengthAt);
  Event readBody(std::string_view avail);

  Limits limits_;
  std::string buffer_;
  std::size_t pos_ = 0;  // start of unconsumed bytes in input()
  std::string_view borrowed_;  // the input while borrowing_, instead of buffer_
  bool borrowing_ = false;
  bool haveHead_ = false;
  std::optional<std::size_t> contentLength_;
  std::size_t bodyScanFrom_ = 0;  // where the search for NUL resumes, relative to pos_
  // The head read so far, line by line as its bytes arrive ---
  std::size_t headScanFrom_ = 0;  // the first line not yet read, relative to pos_
  std::size_t headerCount_ = 0;
  bool escapedHead_ = true;  // the command's headers travel escaped
  static constexpr std::size_t kNoHeader = static_cast<std::size_t>(-1);
  std::size_t contentLengthAt_ = kNoHeader;  // an index: slots may move as the list grows
  // The first bad line's fault, reported once the whole head is in (a head over the size limit
  // reports that instead); the rest of the head is only searched for its end.
  const char* headFault_ = nullptr;
  Frame frame_;
  bool failed_ = false;
  std::string error_;
};

}  // namespace stomp
