#include "support/OneShotHttpServer.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <sys/socket.h>

#include <optional>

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
  {
    std::lock_guard lock(connectionMutex_);
    if (connection_) ::shutdown(connection_->native_handle(), SHUT_RDWR);
  }
  thread_.join();
  boost::system::error_code ec;
  acceptor_.close(ec);
}

std::string OneShotHttpServer::base() const {
  return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port());
}

std::string OneShotHttpServer::url(const std::string& path) const { return base() + path; }

void OneShotHttpServer::answer(const std::string& path, Answer answer) {
  std::lock_guard lock(mutex_);
  answers_[path] = std::move(answer);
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
    {
      std::lock_guard lock(connectionMutex_);
      if (stopping_) return;
      connection_ = &socket;
    }
    struct Forget {
      OneShotHttpServer& server;
      ~Forget() {
        std::lock_guard lock(server.connectionMutex_);
        server.connection_ = nullptr;
      }
    } forget{*this};
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
    http::read(socket, buffer, request, ec);
    if (ec) continue;
    const std::string target(request.target());
    std::optional<Answer> own;
    {
      std::unique_lock lock(mutex_);
      targets_.push_back(target);
      const auto auth = request.find(http::field::authorization);
      authorizations_.emplace_back(auth == request.end() ? std::string() : std::string(auth->value()));
      if (const auto it = answers_.find(target.substr(0, target.find('?'))); it != answers_.end()) own = it->second;
      released_.wait(lock, [this] { return !holding_; });
    }
    // Writes pieces until the client hangs up.
    const auto stream = [&](const std::string& head, bool chunked) {
      asio::write(socket, asio::buffer(head), ec);
      const std::string piece(64 * 1024, '\x47');  // MPEG-TS sync bytes
      const std::string chunk = chunked ? "10000\r\n" + piece + "\r\n" : piece;
      while (!ec && !stopping_) {
        asio::write(socket, asio::buffer(chunk), ec);
        if (!ec) streamed_ += piece.size();
      }
    };
    if (own && own->kind == Kind::Endless) {
      stream("HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nTransfer-Encoding: chunked\r\n\r\n", true);
    } else if (own && own->kind == Kind::Announced) {
      stream("HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nContent-Length: " + std::to_string(own->size) + "\r\n\r\n",
             false);
    } else {
      http::response<http::string_body> response{own ? http::status::ok : static_cast<http::status>(status_),
                                                 request.version()};
      if (own && own->kind == Kind::Redirect) {
        response.result(http::status::found);
        response.set(http::field::location, own->body);
      } else {
        response.set(http::field::content_type, own ? std::string("application/octet-stream") : contentType_);
        response.body() = own ? own->body : body_;
        if (!own)
          for (const auto& [name, value] : headers_) response.set(name, value);
      }
      response.keep_alive(false);
      response.prepare_payload();
      http::write(socket, response, ec);
    }
    socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
  }
}

}  // namespace testsupport
