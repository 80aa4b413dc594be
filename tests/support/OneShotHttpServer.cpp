#include "support/OneShotHttpServer.h"

#include <boost/asio/ip/address.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <sys/socket.h>

namespace testsupport {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

OneShotHttpServer::OneShotHttpServer(unsigned status, std::string contentType, std::string body)
    : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}),
      status_(status),
      contentType_(std::move(contentType)),
      body_(std::move(body)) {
  thread_ = std::thread([this] { serve(); });
}

OneShotHttpServer::~OneShotHttpServer() {
  stopping_ = true;
  releaseAnswers();
  // Shutting the listening socket down wakes an accept() that is still waiting.
  ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
  thread_.join();
  boost::system::error_code ec;
  acceptor_.close(ec);
}

std::string OneShotHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + path;
}

std::vector<std::string> OneShotHttpServer::targets() const {
  std::lock_guard lock(mutex_);
  return targets_;
}

std::vector<std::string> OneShotHttpServer::authorizations() const {
  std::lock_guard lock(mutex_);
  return authorizations_;
}

void OneShotHttpServer::holdAnswers() {
  std::lock_guard lock(mutex_);
  holding_ = true;
}

void OneShotHttpServer::releaseAnswers() {
  {
    std::lock_guard lock(mutex_);
    holding_ = false;
  }
  released_.notify_all();
}

void OneShotHttpServer::serve() {
  while (!stopping_) {
    boost::system::error_code ec;
    asio::ip::tcp::socket socket(io_);
    acceptor_.accept(socket, ec);
    if (ec) return;
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
    http::read(socket, buffer, request, ec);
    if (ec) continue;
    {
      std::unique_lock lock(mutex_);
      targets_.emplace_back(request.target().data(), request.target().size());
      const auto auth = request.find(http::field::authorization);
      authorizations_.emplace_back(auth == request.end() ? std::string() : std::string(auth->value()));
      released_.wait(lock, [this] { return !holding_; });
    }
    http::response<http::string_body> response{static_cast<http::status>(status_), request.version()};
    response.set(http::field::content_type, contentType_);
    for (const auto& [name, value] : headers_) response.set(name, value);
    response.keep_alive(false);
    response.body() = body_;
    response.prepare_payload();
    http::write(socket, response, ec);
    socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
  }
}

}  // namespace testsupport
