#pragma once
// Test support: an HTTP server on loopback that gives every request the same canned answer
// (status, content type, body) and keeps the request targets it saw. Lets a test fetch real bytes
// over a socket without the simulated back end. Answers may be held back until the test lets them
// go, to look at what waits for them; a path may have an answer of its own (a body, a redirect, a
// body that never ends, a size announced and never sent). Its own thread; accessors are thread-safe.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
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
  // A path's own answer, in place of the canned one (the query is left out when matching).
  enum class Kind { Body, Redirect, Endless, Announced };
  struct Answer {
    Kind kind = Kind::Body;
    std::string body;        // the body, or a redirect's target
    std::uint64_t size = 0;  // the size an Announced answer names
  };
  void answer(const std::string& path, Answer answer);
  // Bytes written so far into answers that never end or never complete.
  std::uint64_t bytesStreamed() const { return streamed_.load(); }

  std::string url(const std::string& path = "/image.png") const;
  std::string base() const;  // "http://127.0.0.1:PORT"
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
  std::atomic<std::uint64_t> streamed_{0};
  std::map<std::string, Answer> answers_;  // guarded by mutex_
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool holding_ = false;  // guarded by mutex_
  std::vector<std::string> targets_;
  std::vector<std::string> authorizations_;
  // The connection being read or answered, shut down at the end so that a client that opened one
  // and never asked (a browser's connection opened ahead) does not hold the end until it gives up.
  std::mutex connectionMutex_;
  boost::asio::ip::tcp::socket* connection_ = nullptr;  // guarded by connectionMutex_
  std::thread thread_;
};

}  // namespace testsupport
