#pragma once
// Test support: an HTTP/1.1 server on loopback that keeps its connections open and answers every
// request with the same small body, serving each connection on its own thread. It counts the
// connections it accepted, so a test can tell whether a client reused them, and can hold answers
// until a number of requests wait at once (each then on a connection of its own). Thread-safe.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class KeepAliveHttpServer {
 public:
  explicit KeepAliveHttpServer(std::string body);
  ~KeepAliveHttpServer();
  KeepAliveHttpServer(const KeepAliveHttpServer&) = delete;
  KeepAliveHttpServer& operator=(const KeepAliveHttpServer&) = delete;

  std::string url(const std::string& path = "/") const;
  std::size_t acceptedConnections() const;
  // Answers wait until `count` requests wait together (0: answer at once).
  void answerWhenWaiting(std::size_t count);
  // Lets every waiting answer go and answers at once from then on.
  void releaseAnswers();
  // Requests read whose answers are held now.
  std::size_t waitingAnswers() const;
  // Every request read so far, each as "METHOD target body" and " X-Probe" if it had that header.
  std::vector<std::string> requestsSeen() const;

 private:
  void accept();
  void serve(const std::shared_ptr<boost::asio::ip::tcp::socket>& socket);

  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  const std::string body_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool stopping_ = false;                                           // guarded by mutex_
  std::size_t accepted_ = 0;                                        // guarded by mutex_
  std::size_t waitFor_ = 0;                                         // guarded by mutex_
  std::size_t waiting_ = 0;                                         // guarded by mutex_
  std::vector<std::string> seen_;                                   // guarded by mutex_
  std::vector<std::shared_ptr<boost::asio::ip::tcp::socket>> open_;  // guarded by mutex_
  std::vector<std::thread> connections_;                            // guarded by mutex_
  std::thread acceptor_thread_;
};

}  // namespace testsupport
