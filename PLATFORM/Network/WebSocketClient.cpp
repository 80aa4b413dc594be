#include "Network/WebSocketClient.h"

#include "Network/NetworkThread.h"
#include "Network/TlsContext.h"
#include "Network/WebSocketURL.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <deque>
#include <optional>

namespace net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace {

using PlainStream = websocket::stream<beast::tcp_stream>;
using SecureStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

bool isTlsFailure(const beast::error_code& ec) {
  return ec.category() == asio::error::get_ssl_category() || ec == ssl::error::stream_truncated;
}

// One connection over one kind of stream. Everything below runs on the network thread.
template <class Stream>
class Connection final : public WebSocketClient, public std::enable_shared_from_this<Connection<Stream>> {
 public:
  Connection(WebSocketURL url, Options options, Handlers handlers)
      : url_(std::move(url)), options_(std::move(options)), handlers_(std::move(handlers)),
        resolver_(NetworkThread::shared().context()), ws_(makeStream()) {}

  void connect() override {
    asio::post(NetworkThread::shared().context(), [self = this->shared_from_this()] { self->start(); });
  }

  void send(std::string text) override {
    asio::post(NetworkThread::shared().context(), [self = this->shared_from_this(), text = std::move(text)]() mutable {
      if (!self->open_ || self->closing_) return;
      self->queue_.push_back(std::move(text));
      if (self->queue_.size() == 1) self->write();
    });
  }

  void close() override {
    asio::post(NetworkThread::shared().context(), [self = this->shared_from_this()] { self->closeRequested(); });
  }

 private:
  Stream makeStream() {
    if constexpr (std::is_same_v<Stream, SecureStream>) {
      tls_ = options_.tls ? options_.tls : defaultTlsContext();
      return Stream(NetworkThread::shared().context(), *tls_);
    } else {
      return Stream(NetworkThread::shared().context());
    }
  }

  beast::tcp_stream& tcpStream() { return beast::get_lowest_layer(ws_); }

  void start() {
    if (started_) return;
    started_ = true;
    if (closing_) return finish(nullptr);
    tcpStream().expires_after(options_.openTimeout);
    resolver_.async_resolve(url_.host, std::to_string(url_.port),
                            [self = this->shared_from_this()](beast::error_code ec, tcp::resolver::results_type results) {
                              if (ec) return self->fail(NetworkError::Kind::Resolve, "cannot resolve " + self->url_.host + ": " + ec.message());
                              self->connectTo(results);
                            });
  }

  void connectTo(const tcp::resolver::results_type& results) {
    if (closing_) return finish(nullptr);
    tcpStream().async_connect(results, [self = this->shared_from_this()](beast::error_code ec, const tcp::endpoint&) {
      if (ec) return self->fail(NetworkError::Kind::Connect, "cannot connect to " + self->url_.host + ": " + ec.message());
      self->secure();
    });
  }

  void secure() {
    if (closing_) return finish(nullptr);
    if constexpr (std::is_same_v<Stream, SecureStream>) {
      auto& tlsStream = ws_.next_layer();
      // SNI for name-based hosting; the certificate must name the host we asked for.
      if (!isIpLiteral() && !SSL_set_tlsext_host_name(tlsStream.native_handle(), url_.host.c_str()))
        return fail(NetworkError::Kind::Tls, "cannot set the TLS server name");
      tlsStream.set_verify_mode(ssl::verify_peer);
      tlsStream.set_verify_callback(ssl::host_name_verification(url_.host));
      tlsStream.async_handshake(ssl::stream_base::client, [self = this->shared_from_this()](beast::error_code ec) {
        if (ec) return self->fail(NetworkError::Kind::Tls, "TLS handshake with " + self->url_.host + " failed: " + ec.message());
        self->upgrade();
      });
    } else {
      upgrade();
    }
  }

  bool isIpLiteral() const {
    boost::system::error_code ec;
    asio::ip::make_address(url_.host, ec);
    return !ec;
  }

  void upgrade() {
    if (closing_) return finish(nullptr);
    ws_.read_message_max(options_.maxMessageBytes);
    ws_.set_option(websocket::stream_base::decorator([this](websocket::request_type& req) {
      for (const auto& [name, value] : options_.headers) {
        // A line break would start a header of its own (or end the request) on the wire.
        if (name.empty() || (name + value).find_first_of("\r\n") != std::string::npos) continue;
        req.set(name, value);
      }
      if (!options_.subprotocol.empty()) req.set(beast::http::field::sec_websocket_protocol, options_.subprotocol);
    }));
    const bool defaultPort = url_.port == (url_.secure ? 443 : 80);
    const std::string hostHeader = url_.host + (defaultPort ? "" : ":" + std::to_string(url_.port));
    ws_.async_handshake(hostHeader, url_.target, [self = this->shared_from_this()](beast::error_code ec) {
      if (ec) return self->fail(NetworkError::Kind::Handshake, "WebSocket upgrade refused: " + ec.message());
      // From here the STOMP heart-beats watch the connection; Beast's own time-outs stay off.
      self->tcpStream().expires_never();
      websocket::stream_base::timeout t = websocket::stream_base::timeout::suggested(beast::role_type::client);
      t.handshake_timeout = std::chrono::seconds(5);
      self->ws_.set_option(t);
      self->open_ = true;
      if (self->closing_) return self->closeRequested();
      if (self->handlers_.opened) self->handlers_.opened();
      self->read();
    });
  }

  void read() {
    ws_.async_read(in_, [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) {
        if (self->closing_) return self->finish(nullptr);
        if (ec == websocket::error::closed) return self->fail(NetworkError::Kind::Socket, "the server closed the connection");
        return self->fail(isTlsFailure(ec) ? NetworkError::Kind::Tls : NetworkError::Kind::Socket,
                          "connection lost: " + ec.message());
      }
      const auto data = self->in_.cdata();
      if (self->handlers_.message && !self->done_) {
        const std::function<bool()> moreWaiting = [raw = self.get()] {
          beast::error_code ec;
          return raw->tcpStream().socket().available(ec) > 0 && !ec;
        };
        self->handlers_.message(std::string_view(static_cast<const char*>(data.data()), data.size()), moreWaiting);
      }
      self->in_.consume(self->in_.size());
      self->read();
    });
  }

  void write() {
    ws_.text(true);
    ws_.async_write(asio::buffer(queue_.front()), [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) {
        self->queue_.clear();
        if (self->closing_) return;
        return self->fail(NetworkError::Kind::Socket, "write failed: " + ec.message());
      }
      self->queue_.pop_front();
      if (!self->queue_.empty()) return self->write();
      if (self->closing_ && self->open_) self->closeHandshake();
    });
  }

  void closeRequested() {
    if (done_) return;
    const bool wasClosing = closing_;
    closing_ = true;
    if (!started_) return;  // start() sees closing_ and reports the end
    if (!open_) {
      // Mid-attempt: cancelling the pending step makes it report the end.
      resolver_.cancel();
      beast::error_code ec;
      tcpStream().socket().cancel(ec);
      return;
    }
    if (!wasClosing && queue_.empty()) closeHandshake();  // else the last write starts it
  }

  void closeHandshake() {
    if (closeSent_) return;
    closeSent_ = true;
    tcpStream().expires_after(std::chrono::seconds(3));
    ws_.async_close(websocket::close_code::normal, [self = this->shared_from_this()](beast::error_code) {
      self->finish(nullptr);
    });
  }

  void fail(NetworkError::Kind kind, std::string message) {
    if (closing_) return finish(nullptr);
    NetworkError error{kind, std::move(message)};
    finish(&error);
  }

  void finish(const NetworkError* error) {
    if (done_) return;
    done_ = true;
    open_ = false;
    queue_.clear();
    beast::error_code ec;
    tcpStream().socket().shutdown(tcp::socket::shutdown_both, ec);
    tcpStream().close();
    auto closed = std::move(handlers_.closed);
    handlers_ = {};
    if (closed) closed(error);
  }

  WebSocketURL url_;
  Options options_;
  Handlers handlers_;
  std::shared_ptr<ssl::context> tls_;  // outlives the stream that refers to it
  tcp::resolver resolver_;
  Stream ws_;
  beast::flat_buffer in_;
  std::deque<std::string> queue_;
  bool started_ = false, open_ = false, closing_ = false, closeSent_ = false, done_ = false;
};

// Reports a refused attempt without touching the network.
class RefusedConnection final : public WebSocketClient, public std::enable_shared_from_this<RefusedConnection> {
 public:
  RefusedConnection(std::string reason, Handlers handlers) : reason_(std::move(reason)), handlers_(std::move(handlers)) {}
  void connect() override {
    asio::post(NetworkThread::shared().context(), [self = shared_from_this()] {
      if (self->done_) return;
      self->done_ = true;
      NetworkError error{NetworkError::Kind::Refused, self->reason_};
      if (self->handlers_.closed) self->handlers_.closed(&error);
      self->handlers_ = {};
    });
  }
  void send(std::string) override {}
  void close() override {}

 private:
  std::string reason_;
  Handlers handlers_;
  bool done_ = false;
};

}  // namespace

std::shared_ptr<WebSocketClient> WebSocketClient::create(std::string url, Options options, Handlers handlers) {
  auto parsed = WebSocketURL::parse(url);
  if (!parsed) return std::make_shared<RefusedConnection>("not a ws or wss URL", std::move(handlers));
  if (auto refusal = transportRefusal(*parsed)) return std::make_shared<RefusedConnection>(*refusal, std::move(handlers));
  if (parsed->secure) return std::make_shared<Connection<SecureStream>>(std::move(*parsed), std::move(options), std::move(handlers));
  return std::make_shared<Connection<PlainStream>>(std::move(*parsed), std::move(options), std::move(handlers));
}

}  // namespace net
