#pragma once
// Test support: an HTTP server on loopback that gives every request the same canned answer
// (status, content type, body) and keeps the request targets it saw. Lets a test fetch real bytes
// over a socket without the simulated back end. Answers may be held back until the test lets them
// go, to look at what waits for them. Its own thread; accessors are thread-safe.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

namespace testsupport {

class OneShotHttpServer {
 public:
  OneShotHttpServer(unsigned status, std::string contentType, std::string body);
  ~OneShotHttpServer();
  OneShotHttpServer(const OneShotHttpServer&) = delete;
  OneShotHttpServer& operator=(const OneShotHttpServer&) = delete;

  // A header every answer carries (a redirect's "Location"); call before the first request.
  void addHeader(std::string name, std::string value) { headers_.emplace_back(std::move(name), std::move(value)); }
  std::string url(const std::string& path = "/image.png") const;
  std::vector<std::string> targets() const;
  // The "Authorization" header of each request, in order ("" where there was none).
  std::vector<std::string> authorizations() const;
  // Requests are still read and noted; their answers wait for releaseAnswers (or the end).
  void holdAnswers();
  void releaseAnswers();

 private:
  void serve();

  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  unsigned status_;
  std::string contentType_;
  std::string body_;
  std::vector<std::pair<std::string, std::string>> headers_;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool holding_ = false;  // guarded by mutex_
  std::vector<std::string> targets_;
  std::vector<std::string> authorizations_;
  std::thread thread_;
};

}  // namespace testsupport
