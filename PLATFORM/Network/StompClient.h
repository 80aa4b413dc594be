#pragma once
// A STOMP 1.2 client over one WebSocket connection: CONNECT with heart-beats, SUBSCRIBE with
// routing of each MESSAGE to its subscription's handler, UNSUBSCRIBE, SEND and DISCONNECT. A
// plain socket is read by the main thread's run loop itself; a secure one's bytes come from the
// network thread in bursts. Either way they are cut into frames on the main thread; everything
// a caller sees (completions, handlers, the listener) arrives there, and the public operations
// belong to the main thread. Heart-beat timers run on the main run loop's clock. One client is
// one connection attempt.

#include "Network/NetworkError.h"
#include "Network/StompClientSession.h"
#include "Network/StompFrame.h"
#include "Network/StompMessageHeaders.h"

#include <boost/asio/ssl/context.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace foundation {
class Timer;
}
namespace net {
class WebSocketClient;
}

namespace stomp {

class Client;

// Told when the client's socket has closed, for any reason. Held weakly; main thread.
class ClientListener {
 public:
  virtual ~ClientListener() = default;
  // After the connect completion when an attempt fails. `error` is null only after disconnect().
  virtual void stompClientDidCloseSocket(Client& client, const net::NetworkError* error) = 0;
};

// One SUBSCRIBE of one client; knows its identifier. Main thread.
class Subscription {
 public:
  Subscription(std::weak_ptr<Client> client, std::string identifier)
      : client_(std::move(client)), identifier_(std::move(identifier)) {}
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  const std::string& identifier() const { return identifier_; }
  // UNSUBSCRIBE through the client that made it; nothing when that connection is gone.
  void unsubscribe();

 private:
  std::weak_ptr<Client> client_;
  std::string identifier_;
};

class Client : public std::enable_shared_from_this<Client> {
 public:
  // With the CONNECTED frame and no error on success; with the ERROR frame and an error when the
  // server refuses; with neither frame nor success when the socket fails or closes first.
  using ConnectCompletion = std::function<void(const Frame* frame, const net::NetworkError* error)>;
  using MessageHandler = std::function<void(const MessageHeaders& headers, const std::string& body)>;

  struct Options {
    std::shared_ptr<boost::asio::ssl::context> tls;  // null: the system trust store
  };

  // Creation and lifetime ---
  // `httpHeaders` go on the WebSocket upgrade request.
  static std::shared_ptr<Client> create(std::string url, Headers httpHeaders, bool heartBeating, Options options = {});
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  ~Client();

  void setListener(std::weak_ptr<ClientListener> listener) { listener_ = std::move(listener); }

  // Connection ---
  // Once per client; the completion is called once.
  void connect(const Headers& connectHeaders, ConnectCompletion completion);
  bool connected() const { return connected_; }
  // DISCONNECT, then the socket is closed.
  void disconnect();
  const HeartBeat& heartBeat() const { return session_.heartBeat(); }
  const std::string& host() const { return host_; }

  // Frames (dropped while not connected) ---
  std::shared_ptr<Subscription> subscribe(const std::string& destination, const Headers& headers, MessageHandler handler);
  void send(const std::string& destination, const Headers& headers, std::string body);

 private:
  friend class Subscription;
  struct Inbound;

  Client(std::string url, Headers httpHeaders, bool heartBeating, Options options);
  void unsubscribe(const std::string& identifier);
  void write(std::string bytes);
  // Bytes came from the server (frames or heart-beats); false once closed.
  bool onHeard();
  // One frame, which stays the caller's for reuse; false when no later frame is to be read.
  bool onFrame(const Frame& frame);
  void onClosed(std::optional<net::NetworkError> error);
  void fail(net::NetworkError error);
  void complete(const Frame* frame, const net::NetworkError* error);
  void startHeartBeats();
  void armSilenceCheck();
  void stopTimers();

  std::string url_;
  std::string host_;
  Headers httpHeaders_;
  bool heartBeating_;
  Options options_;
  std::shared_ptr<net::WebSocketClient> socket_;
  ClientSession session_;
  ConnectCompletion completion_;
  std::map<std::string, std::shared_ptr<const MessageHandler>, std::less<>> handlers_;  // shared: a call outlives a release
  std::weak_ptr<ClientListener> listener_;
  std::optional<net::NetworkError> ending_;  // why we are closing the socket ourselves
  bool connected_ = false;
  bool started_ = false;
  bool closed_ = false;
  bool disconnecting_ = false;  // disconnect() was called: the close that follows is ours
  double lastHeard_ = 0;
  std::shared_ptr<foundation::Timer> beatTimer_, silenceTimer_;
};

}  // namespace stomp
