#pragma once
// A WebSocket client connection: "wss" with SNI, certificate and host-name checks always on, plain
// "ws" only to this machine. The upgrade goes through Beast's HTTP; the frames are read in large
// blocks and cut by our own reader (WebSocketFrames.h), each message handed over from the bytes
// read. All socket work runs on the NetworkThread; the public operations may be called from any
// thread, and the handlers are called on the network thread (the STOMP client moves what it needs
// to the main queue), `message` on the main thread with Options::readOnMainThread. One object is
// one connection, used once.

#include "Network/NetworkError.h"

#include <boost/asio/ssl/context.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace net {

class WebSocketClient {
 public:
  // Network thread (see readOnMainThread); never called after `closed`.
  struct Handlers {
    std::function<void()> opened;
    // `moreWaiting()`, during the call only: whether bytes already wait behind this message, read
    // or still on the socket (a hint that another follows soon; they may be a partial one or a
    // control frame). Asks the kernel once the bytes read are used up.
    std::function<void(std::string_view message, const std::function<bool()>& moreWaiting)> message;
    // Exactly once per connect(): the attempt failed or the open connection ended. Null when the
    // connection ended because close() was asked for.
    std::function<void(const NetworkError* error)> closed;
  };
  struct Options {
    std::vector<std::pair<std::string, std::string>> headers;  // added to the upgrade request
    std::string subprotocol;                                   // "Sec-WebSocket-Protocol", when set
    std::shared_ptr<boost::asio::ssl::context> tls;            // null: defaultTlsContext()
    std::chrono::milliseconds openTimeout{15000};              // resolve, connect and handshakes
    std::size_t maxMessageBytes = 2 * 1024 * 1024;
    // A plain connection, once open, is read on the main thread while its run loop waits, and
    // `message` is called there (one wake-up a message, no hand-off); writes stay on the network
    // thread; `message` is not called once a block that `closed` posts to the main queue has run.
    // A secure one is read on the network thread whatever this says.
    bool readOnMainThread = false;
  };

  // Creation ---
  static std::shared_ptr<WebSocketClient> create(std::string url, Options options, Handlers handlers);
  WebSocketClient(const WebSocketClient&) = delete;
  WebSocketClient& operator=(const WebSocketClient&) = delete;
  virtual ~WebSocketClient() = default;

  // Connection (any thread) ---
  // Starts the attempt; a second call does nothing.
  virtual void connect() = 0;
  // One text message. Dropped unless the connection is open (also after close()).
  virtual void send(std::string text) = 0;
  // Ends the connection (a close handshake when open) or abandons the attempt.
  virtual void close() = 0;

 protected:
  WebSocketClient() = default;
};

}  // namespace net
