#pragma once
// Test support: a WebSocket server on loopback for exactly one connection, which keeps every
// message the client sends (the CONNECT frame first) and, when given a reply, answers the first one
// with it. Lets a test look at the client's bytes on the wire. Its own thread; the accessors are
// thread-safe.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

namespace testsupport {

class OneShotStompServer {
 public:
  // `firstReply`: what to send after the first message (e.g. a CONNECTED frame); empty sends nothing
  // and closes the connection after that message.
  explicit OneShotStompServer(std::string firstReply = {});
  ~OneShotStompServer();
  OneShotStompServer(const OneShotStompServer&) = delete;
  OneShotStompServer& operator=(const OneShotStompServer&) = delete;

  std::string url(const std::string& path = "/webSocket/front") const;
  std::vector<std::string> received() const;

 private:
  void serve();

  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  std::string firstReply_;
  mutable std::mutex mutex_;
  std::vector<std::string> received_;
  std::thread thread_;
};

}  // namespace testsupport
