#pragma once
// The simulated back end's network side: one Boost.Beast listener on 127.0.0.1 serving HTTP (the
// REST service) and WebSocket (the three STOMP endpoints) on one port, plus the quote ticker.
// Everything runs on one I/O thread; the public operations below may be called from any thread.

#include "DemoWorld.h"
#include "Faults.h"
#include "KeyTable.h"
#include "RestApi.h"
#include "StompBroker.h"
#include "StompSession.h"
#include "TlsListener.h"

#include <boost/asio.hpp>

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace sim {

struct ServerOptions {
  std::uint16_t port = 0;  // 0 picks a free port
  KeyTable keyTable{};
  std::uint64_t seed = 1;
  int tickMs = 250;  // quote ticker period; 0 ticks only on demand
  StompSession::HeartBeatOffer heartBeat{};
  std::int64_t tokenLifetimeMs = 24LL * 3600 * 1000;
  std::size_t maxQueuedBytesPerSocket = 8 * 1024 * 1024;  // a reader that falls further behind is dropped
  // Request bodies being read at once, over all connections; a request beyond it is answered 503.
  std::size_t maxBodyBytesInFlight = 64 * 1024 * 1024;
  // PEM files; when both are set a second port serves the same over TLS.
  std::string tlsCertificateFile, tlsKeyFile;
  // Seeds the demo user's live account with positions, a pending order and closed deals.
  bool demoTrades = false;
  // Seeds the demo user's chats and has the second demo user write a few seconds after the demo
  // user starts listening for messages.
  bool demoChat = false;
  // With demoChat: two more private chats of the demo user, for folders and group sends.
  bool demoReceivers = false;
};

struct ServerStats {
  std::uint64_t httpRequests = 0;
  std::uint64_t quotesPublished = 0;
  std::uint64_t messagesDelivered = 0;
  std::uint64_t webSocketSessions = 0;  // now open
  std::uint64_t slowReadersDropped = 0;
};

class Server {
 public:
  explicit Server(ServerOptions options);
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;
  ~Server();

  // Binds and starts listening; returns the port. Throws std::runtime_error when it cannot bind.
  std::uint16_t listen();
  // Runs the I/O loop on the calling thread until stop().
  void run();
  // listen() and run() on a thread of the server's own.
  std::uint16_t startInBackground();
  // Closes the listener and every connection, then ends run(). Safe from any thread and from a signal handler's
  // asio callback; idempotent.
  void stop();
  std::uint16_t port() const { return port_; }
  std::uint16_t tlsPort() const { return tls_ ? tls_->port() : 0; }  // 0 without TLS

  // Runs `f` on the I/O thread and waits for its result (for in-process tests).
  template <class F>
  auto call(F f) -> decltype(f()) {
    std::packaged_task<decltype(f())()> task(std::move(f));
    auto result = task.get_future();
    boost::asio::post(io_, [&task] { task(); });
    return result.get();
  }

  // I/O thread only ---
  DemoWorld& world() { return world_; }
  Faults& faults() { return faults_; }
  RestApi& api() { return api_; }
  StompBroker& broker(Endpoint e);
  ServerStats& stats() { return stats_; }
  const ServerOptions& options() const { return options_; }
  boost::asio::io_context& io() { return io_; }
  void tickQuotes();  // one step of the walk, pushed to the market feed
  // Room for a request body of `bytes` under maxBodyBytesInFlight; released when it has been read.
  bool reserveBodyBytes(std::size_t bytes);
  void releaseBodyBytes(std::size_t bytes) { bodyBytesInFlight_ -= bytes; }
  // Any thread: the room the bodies being read now hold.
  std::size_t bodyBytesInFlight() const { return bodyBytesInFlight_; }

 private:
  void accept();
  void scheduleTick();

  ServerOptions options_;
  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  boost::asio::steady_timer ticker_;
  DemoWorld world_;
  Faults faults_;
  RestApi api_;
  StompBroker market_, front_, im_;
  ServerStats stats_;
  std::uint16_t port_ = 0;
  std::unique_ptr<TlsListener> tls_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  std::promise<void> ranOut_;
  std::future<void> ranOutFuture_ = ranOut_.get_future();
  std::uint64_t sessionCounter_ = 0;
  std::atomic<std::size_t> bodyBytesInFlight_{0};  // written on the I/O thread only

  std::map<std::uint64_t, std::function<void()>> closers_;  // open connections, closed on stop
  std::uint64_t connectionCounter_ = 0;

 public:
  // Connections register how to close them, so that stop() can end them all.
  std::uint64_t track(std::function<void()> closer);
  void untrack(std::uint64_t id) { closers_.erase(id); }
  std::string nextSessionId() { return "sim-" + std::to_string(++sessionCounter_); }

  // Answers kept back by a "hold" fault, sent when released by path ("" releases all).
  void holdAnswer(const std::string& path, std::function<void()> send) { held_.emplace(path, std::move(send)); }
  // `only` >= 0 sends just that one of the path's held answers (0 the oldest).
  std::int64_t releaseHeld(const std::string& path, std::int64_t only = -1);

 private:
  std::multimap<std::string, std::function<void()>> held_;
};

}  // namespace sim
