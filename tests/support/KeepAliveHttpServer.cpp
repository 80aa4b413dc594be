#include "support/KeepAliveHttpServer.h"

#include <boost/asio/ip/address.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <sys/socket.h>

namespace testsupport {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

KeepAliveHttpServer::KeepAliveHttpServer(std::string body)
    : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}), body_(std::move(body)) {
  acceptor_thread_ = std::thread([this] { accept(); });
}

KeepAliveHttpServer::~KeepAliveHttpServer() {
  std::vector<std::thread> connections;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Shutting the sockets down wakes the reads and the accept still waiting.
    for (const auto& socket : open_) ::shutdown(socket->native_handle(), SHUT_RDWR);
    ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
  }
  changed_.notify_all();
  acceptor_thread_.join();
  {
    std::lock_guard lock(mutex_);
    connections.swap(connections_);
  }
  for (auto& t : connections) t.join();
  boost::system::error_code ec;
  acceptor_.close(ec);
}

std::string KeepAliveHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + path;
}

std::size_t KeepAliveHttpServer::acceptedConnections() const {
  std::lock_guard lock(mutex_);
  return accepted_;
}

void KeepAliveHttpServer::answerWhenWaiting(std::size_t count) {
  {
    std::lock_guard lock(mutex_);
    waitFor_ = count;
  }
  changed_.notify_all();
}

void KeepAliveHttpServer::releaseAnswers() { answerWhenWaiting(0); }

std::size_t KeepAliveHttpServer::waitingAnswers() const {
  std::lock_guard lock(mutex_);
  return waiting_;
}

std::vector<std::string> KeepAliveHttpServer::requestsSeen() const {
  std::lock_guard lock(mutex_);
  return seen_;
}

void KeepAliveHttpServer::accept() {
  for (;;) {
    auto socket = std::make_shared<asio::ip::tcp::socket>(io_);
    boost::system::error_code ec;
    acceptor_.accept(*socket, ec);
    std::lock_guard lock(mutex_);
    if (ec || stopping_) return;
    ++accepted_;
    open_.push_back(socket);
    connections_.emplace_back([this, socket] { serve(socket); });
  }
}

void KeepAliveHttpServer::serve(const std::shared_ptr<asio::ip::tcp::socket>& socket) {
  beast::flat_buffer buffer;
  for (;;) {
    boost::system::error_code ec;
    http::request<http::string_body> request;
    http::read(*socket, buffer, request, ec);
    if (ec) return;
    {
      std::unique_lock lock(mutex_);
      seen_.push_back(std::string(request.method_string()) + " " + std::string(request.target()) + " " + request.body() +
                      (request.count("X-Probe") ? " X-Probe" : ""));
      ++waiting_;
      changed_.notify_all();
      // Once enough wait together, all of them go, even as the count drops again.
      changed_.wait(lock, [this] { return stopping_ || waitFor_ == 0 || waiting_ >= waitFor_; });
      if (waitFor_ != 0 && waiting_ >= waitFor_) {
        waitFor_ = 0;
        changed_.notify_all();
      }
      --waiting_;
      if (stopping_) return;
    }
    http::response<http::string_body> response{http::status::ok, request.version()};
    response.set(http::field::content_type, "application/json");
    response.keep_alive(request.keep_alive());
    response.body() = body_;
    response.prepare_payload();
    http::write(*socket, response, ec);
    if (ec || !response.keep_alive()) return;
  }
}

}  // namespace testsupport
