#pragma once
// Reads an open plain connection's frames on the main thread: the main run loop waits on the
// socket with its own work, so a message costs one wake-up and no hand-off between threads. The
// connection keeps writing and closing on the network thread; this side owns a duplicate of the
// descriptor, so the socket's number stays ours until stop(), whatever the other side closed.

#include "Network/WebSocketFrames.h"

#include "Foundation/RunLoopDescriptors.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace net {

class WebSocketMainReader : public std::enable_shared_from_this<WebSocketMainReader> {
 public:
  // Main thread; none is called after stop() or after the reader stopped itself (on close, lost).
  struct Events {
    std::function<void(std::string_view message, const std::function<bool()>& moreWaiting)> message;
    std::function<void(std::string data)> ping;
    // The server's close frame (its body): no later byte is read.
    std::function<void(std::string body)> close;
    // The socket ended or broke, or a frame was wrong: "…" of "connection lost: …".
    std::function<void(std::string why)> lost;
  };

  // Takes `fd` (closed by stop()). `early` are bytes read before, the first frames.
  WebSocketMainReader(int fd, std::size_t maxMessageBytes, std::string early, Events events);
  WebSocketMainReader(const WebSocketMainReader&) = delete;
  WebSocketMainReader& operator=(const WebSocketMainReader&) = delete;
  ~WebSocketMainReader();

  // Main thread: reads the early bytes, then watches the socket.
  void start();
  // Main thread: no more events; the descriptor is closed.
  void stop();
  // Any thread: messages are no longer handed over (we asked to close); control frames still are.
  void closeAsked() { closeAsked_.store(true, std::memory_order_relaxed); }

 private:
  void readable();
  // Every whole frame read so far; false once stopped.
  bool takeFrames();

  int fd_;
  WebSocketReader reader_;
  std::string early_;
  Events events_;
  foundation::WatchId watch_ = 0;
  bool stopped_ = false;
  std::atomic<bool> closeAsked_{false};
  const std::function<bool()> moreWaiting_;
};

}  // namespace net
