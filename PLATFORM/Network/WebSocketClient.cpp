#include "Network/WebSocketClient.h"

#include "Foundation/RunLoop.h"
#include "Network/NetworkThread.h"
#include "Network/TlsContext.h"
#include "Network/WebSocketFrames.h"
#include "Network/WebSocketMainReader.h"
#include "Network/WebSocketURL.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <deque>
#include <optional>
#include <stdexcept>

namespace net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace {

// A bare socket underneath: a Beast tcp_stream's time-out machinery wraps and re-posts every read,
// which a feed pays per message; the attempt's time-out is a timer of our own instead.
using PlainStream = tcp::socket;
using SecureStream = beast::ssl_stream<tcp::socket>;

constexpr std::size_t kReadBytes = 64 * 1024;
constexpr std::uint16_t kNormalClosure = 1000;
constexpr auto kCloseTimeout = std::chrono::seconds(3);

bool isTlsFailure(const beast::error_code& ec) {
  return ec.category() == asio::error::get_ssl_category() || ec == ssl::error::stream_truncated;
}

std::string base64(const unsigned char* bytes, std::size_t size) {
  std::string out(4 * ((size + 2) / 3), '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes, static_cast<int>(size));
  out.resize(static_cast<std::size_t>(std::max(written, 0)));
  return out;
}

std::string makeUpgradeKey() {
  std::array<unsigned char, 16> nonce{};
  if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) throw std::runtime_error("no random bytes for the WebSocket key");
  return base64(nonce.data(), nonce.size());
}

std::string expectedAccept(const std::string& key) {
  const std::string text = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
  std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
  SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
  return base64(digest.data(), digest.size());
}

// Why an upgrade answer does not open a WebSocket; null when it does.
template <class Fields>
const char* upgradeFault(const http::response_header<Fields>& answer, const std::string& key) {
  if (answer.result() != http::status::switching_protocols) return "the server did not switch protocols";
  if (answer.version() != 11) return "the answer is not HTTP/1.1";
  if (!http::token_list{answer[http::field::connection]}.exists("upgrade")) return "no Connection: upgrade in the answer";
  if (!http::token_list{answer[http::field::upgrade]}.exists("websocket")) return "no Upgrade: websocket in the answer";
  if (answer[http::field::sec_websocket_accept] != expectedAccept(key)) return "the answer's Sec-WebSocket-Accept does not match the key";
  return nullptr;
}

// One connection over one kind of stream, WebSocket framing our own: the socket is read in large
// blocks and each message handed over from the bytes read. Everything below runs on the network
// thread.
template <class Stream>
class Connection final : public WebSocketClient, public std::enable_shared_from_this<Connection<Stream>> {
 public:
  Connection(WebSocketURL url, Options options, Handlers handlers)
      : url_(std::move(url)), options_(std::move(options)), handlers_(std::move(handlers)),
        resolver_(NetworkThread::shared().context()), stream_(makeStream()), openTimer_(NetworkThread::shared().context()),
        reader_(options_.maxMessageBytes) {}

  void connect() override {
    asio::post(NetworkThread::shared().context(), [self = this->shared_from_this()] { self->start(); });
  }

  void send(std::string text) override {
    asio::post(NetworkThread::shared().context(), [self = this->shared_from_this(), text = std::move(text)]() mutable {
      if (!self->open_ || self->closing_) return;
      self->enqueue(WebSocketOpcode::Text, text);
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

  tcp::socket& socket() { return beast::get_lowest_layer(stream_); }

  // The attempt (resolve, connect, handshakes) has options_.openTimeout in all; when it runs out
  // the socket closes under the pending step, which reports the time-out (a connect does not go on
  // to the next address).
  void armOpenTimer() {
    openTimer_.expires_after(options_.openTimeout);
    openTimer_.async_wait([self = this->shared_from_this()](const beast::error_code& ec) {
      if (ec || self->open_ || self->done_) return;
      self->timedOut_ = true;
      self->resolver_.cancel();
      beast::error_code ignored;
      self->socket().close(ignored);
    });
  }

  // Why a step of the attempt failed.
  std::string why(const beast::error_code& ec) const { return timedOut_ ? std::string("timed out") : ec.message(); }

  void start() {
    if (started_) return;
    started_ = true;
    if (closing_) return finish(nullptr);
    armOpenTimer();
    resolver_.async_resolve(url_.host, std::to_string(url_.port),
                            [self = this->shared_from_this()](beast::error_code ec, tcp::resolver::results_type results) {
                              if (ec) return self->fail(NetworkError::Kind::Resolve, "cannot resolve " + self->url_.host + ": " + self->why(ec));
                              self->connectTo(results);
                            });
  }

  void connectTo(const tcp::resolver::results_type& results) {
    if (closing_) return finish(nullptr);
    asio::async_connect(socket(), results, [self = this->shared_from_this()](beast::error_code ec, const tcp::endpoint&) {
      if (ec) return self->fail(NetworkError::Kind::Connect, "cannot connect to " + self->url_.host + ": " + self->why(ec));
      self->secure();
    });
  }

  void secure() {
    if (closing_) return finish(nullptr);
    if constexpr (std::is_same_v<Stream, SecureStream>) {
      // SNI for name-based hosting; the certificate must name the host we asked for.
      if (!isIpLiteral() && !SSL_set_tlsext_host_name(stream_.native_handle(), url_.host.c_str()))
        return fail(NetworkError::Kind::Tls, "cannot set the TLS server name");
      stream_.set_verify_mode(ssl::verify_peer);
      stream_.set_verify_callback(ssl::host_name_verification(url_.host));
      stream_.async_handshake(ssl::stream_base::client, [self = this->shared_from_this()](beast::error_code ec) {
        if (ec) return self->fail(NetworkError::Kind::Tls, "TLS handshake with " + self->url_.host + " failed: " + self->why(ec));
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
    key_ = makeUpgradeKey();
    const bool defaultPort = url_.port == (url_.secure ? 443 : 80);
    request_ = {http::verb::get, url_.target, 11};
    request_.set(http::field::host, url_.host + (defaultPort ? "" : ":" + std::to_string(url_.port)));
    request_.set(http::field::upgrade, "websocket");
    request_.set(http::field::connection, "upgrade");
    request_.set(http::field::sec_websocket_key, key_);
    request_.set(http::field::sec_websocket_version, "13");
    for (const auto& [name, value] : options_.headers) {
      // A line break would start a header of its own (or end the request) on the wire.
      if (name.empty() || (name + value).find_first_of("\r\n") != std::string::npos) continue;
      request_.set(name, value);
    }
    if (!options_.subprotocol.empty()) request_.set(http::field::sec_websocket_protocol, options_.subprotocol);
    http::async_write(stream_, request_, [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->fail(NetworkError::Kind::Handshake, "WebSocket upgrade refused: " + self->why(ec));
      self->readUpgradeAnswer();
    });
  }

  void readUpgradeAnswer() {
    if (closing_) return finish(nullptr);
    answer_.emplace();
    // Bytes read past the answer are the first frames; they stay in upgradeBytes_.
    http::async_read_header(stream_, upgradeBytes_, *answer_, [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->fail(NetworkError::Kind::Handshake, "WebSocket upgrade refused: " + self->why(ec));
      if (const char* fault = upgradeFault(self->answer_->get(), self->key_))
        return self->fail(NetworkError::Kind::Handshake, std::string("WebSocket upgrade refused: ") + fault);
      self->answer_.reset();
      self->opened();
    });
  }

  void opened() {
    // From here the STOMP heart-beats watch the connection.
    openTimer_.cancel();
    if (timedOut_) return fail(NetworkError::Kind::Handshake, "WebSocket upgrade refused: timed out");
    const auto early = upgradeBytes_.cdata();
    const std::string_view earlyBytes(static_cast<const char*>(early.data()), early.size());
    if (!readOnMainThread(earlyBytes)) reader_.append(earlyBytes);
    upgradeBytes_ = {};
    open_ = true;
    if (closing_) closeRequested();
    else if (handlers_.opened) handlers_.opened();
    if (!mainReader_) takeFrames();
  }

  // Hands the reading of a plain connection to the main thread, with the bytes read past the
  // upgrade answer; false when it stays here. The socket leaves the network thread's poll, or every
  // message would wake this thread as well; it is written with plain sends (writeDirect()).
  bool readOnMainThread(std::string_view early) {
    if constexpr (!std::is_same_v<Stream, PlainStream>) {
      return false;
    } else {
      if (!options_.readOnMainThread) return false;
      const int mainFd = ::fcntl(socket().native_handle(), F_DUPFD_CLOEXEC, 0);
      if (mainFd < 0) return false;
      beast::error_code ec;
      const int fd = socket().release(ec);
      if (ec) {
        ::close(mainFd);
        return false;
      }
      rawFd_ = fd;
      auto self = this->shared_from_this();
      auto onNetwork = [self](auto work) { asio::post(NetworkThread::shared().context(), [self, work = std::move(work)]() mutable { work(*self); }); };
      WebSocketMainReader::Events events;
      events.message = std::move(handlers_.message);
      events.ping = [onNetwork](std::string data) {
        onNetwork([data = std::move(data)](Connection& c) {
          if (!c.done_ && !c.closing_) c.enqueue(WebSocketOpcode::Pong, data);
        });
      };
      events.close = [onNetwork](std::string body) {
        onNetwork([body = std::move(body)](Connection& c) {
          if (!c.done_ && !c.ending_) c.closeReceived(body);
        });
      };
      events.lost = [onNetwork](std::string why) {
        onNetwork([why = std::move(why)](Connection& c) {
          if (c.done_) return;
          if (c.closing_) return c.finish(nullptr);
          c.fail(NetworkError::Kind::Socket, "connection lost: " + why);
        });
      };
      mainReader_ = std::make_shared<WebSocketMainReader>(mainFd, options_.maxMessageBytes, std::string(early), std::move(events));
      foundation::RunLoop::main().post([reader = mainReader_] { reader->start(); });
      return true;
    }
  }

  void read() {
    char* at = reader_.space(kReadBytes);
    stream_.async_read_some(asio::buffer(at, reader_.spaceSize()), [self = this->shared_from_this()](beast::error_code ec, std::size_t bytes) {
      if (self->done_) return;
      if (ec) {
        if (self->closing_) return self->finish(nullptr);
        return self->fail(isTlsFailure(ec) ? NetworkError::Kind::Tls : NetworkError::Kind::Socket, "connection lost: " + ec.message());
      }
      self->reader_.commit(bytes);
      self->takeFrames();
    });
  }

  // Every whole message read so far, then the next read.
  void takeFrames() {
    for (;;) {
      if (done_ || ending_) return;
      switch (reader_.next()) {
        case WebSocketReader::Event::NeedMore:
          return read();
        case WebSocketReader::Event::Message:
          // Nothing is handed over once we asked to close.
          if (handlers_.message && !closing_) handlers_.message(reader_.payload(), moreWaiting_);
          break;
        case WebSocketReader::Event::Ping:
          if (!closing_) enqueue(WebSocketOpcode::Pong, reader_.payload());
          break;
        case WebSocketReader::Event::Close:
          return closeReceived(reader_.payload());
        case WebSocketReader::Event::Error:
          return fail(NetworkError::Kind::Socket, "connection lost: " + reader_.error());
      }
    }
  }

  void closeReceived(std::string_view body) {
    if (closeSent_) return endGracefully(std::nullopt);  // the answer to ours
    // The server's close: answered with its own code, then the connection ends.
    std::uint16_t code = 0;
    if (body.size() >= 2) code = static_cast<std::uint16_t>((static_cast<unsigned char>(body[0]) << 8) | static_cast<unsigned char>(body[1]));
    if (closing_) ending_ = std::optional<NetworkError>();
    else ending_ = NetworkError{NetworkError::Kind::Socket, "the server closed the connection"};
    closeSent_ = true;
    armCloseTimer();
    enqueue(WebSocketOpcode::Close, closePayload(code));  // its write's end finishes
  }

  // A peer that never answers a close still lets the connection end.
  void armCloseTimer() {
    closeTimer_.emplace(NetworkThread::shared().context());
    closeTimer_->expires_after(kCloseTimeout);
    closeTimer_->async_wait([self = this->shared_from_this()](const beast::error_code& ec) {
      if (ec) return;
      if (self->ending_ && self->ending_->has_value()) return self->finish(&**self->ending_);
      self->finish(nullptr);
    });
  }

  void enqueue(WebSocketOpcode opcode, std::string_view payload) {
    std::string bytes;
    appendClientFrame(bytes, opcode, payload);
    queue_.push_back(std::move(bytes));
    if (!writing_) write();
  }

  void write() {
    if (rawFd_ >= 0) return writeDirect();
    writing_ = true;
    asio::async_write(stream_, asio::buffer(queue_.front()), [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
      self->writing_ = false;
      if (self->done_) return;
      if (ec) {
        self->queue_.clear();
        if (self->closing_) return self->finish(nullptr);
        if (self->ending_) return self->finish(self->ending_->has_value() ? &**self->ending_ : nullptr);
        return self->fail(NetworkError::Kind::Socket, "write failed: " + ec.message());
      }
      self->queue_.pop_front();
      if (!self->queue_.empty()) return self->write();
      if (self->ending_) self->endGracefully(*self->ending_);
    });
  }

  // The queue written with plain sends on a socket read by the main thread; a full send buffer
  // waits for room.
  void writeDirect() {
    writing_ = true;
    while (!queue_.empty()) {
      const std::string& front = queue_.front();
      const ssize_t sent = ::send(rawFd_, front.data() + sentBytes_, front.size() - sentBytes_, MSG_DONTWAIT | MSG_NOSIGNAL);
      if (sent < 0 && errno == EINTR) continue;
      if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return awaitRoom();
      if (sent < 0) return writeFailed(std::strerror(errno));
      sentBytes_ += static_cast<std::size_t>(sent);
      if (sentBytes_ < front.size()) continue;
      sentBytes_ = 0;
      queue_.pop_front();
    }
    writing_ = false;
    if (ending_) endGracefully(*ending_);
  }

  // Waits, on a duplicate of the socket's descriptor, until it takes more; the duplicate leaves
  // the poll again at once, so only a blocked write costs this thread wake-ups.
  void awaitRoom() {
    const int fd = ::fcntl(rawFd_, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) return writeFailed(std::strerror(errno));
    writeWait_.emplace(NetworkThread::shared().context(), fd);
    writeWait_->async_wait(asio::posix::descriptor_base::wait_write, [self = this->shared_from_this()](const beast::error_code& ec) {
      self->writeWait_.reset();
      if (self->done_) return;
      if (ec) return self->writeFailed(ec.message());
      self->writeDirect();
    });
  }

  void writeFailed(const std::string& why) {
    writing_ = false;
    queue_.clear();
    sentBytes_ = 0;
    if (closing_) return finish(nullptr);
    if (ending_) return finish(ending_->has_value() ? &**ending_ : nullptr);
    fail(NetworkError::Kind::Socket, "write failed: " + why);
  }

  void closeRequested() {
    if (done_) return;
    closing_ = true;
    if (mainReader_) mainReader_->closeAsked();
    if (!started_) return;  // start() sees closing_ and reports the end
    if (!open_) {
      // Mid-attempt: cancelling the pending step makes it report the end.
      resolver_.cancel();
      beast::error_code ec;
      socket().cancel(ec);
      return;
    }
    if (ending_) {  // answering the server's close already; ours ends quietly
      ending_ = std::optional<NetworkError>();
      return;
    }
    if (closeSent_) return;
    closeSent_ = true;
    armCloseTimer();
    enqueue(WebSocketOpcode::Close, closePayload(kNormalClosure));  // behind what is queued
  }

  // Both close frames are out: TLS says goodbye too, then the socket closes.
  void endGracefully(std::optional<NetworkError> error) {
    if (done_) return;
    if constexpr (std::is_same_v<Stream, SecureStream>) {
      if (!writing_ && !shuttingDown_) {
        shuttingDown_ = true;
        stream_.async_shutdown([self = this->shared_from_this(), error = std::move(error)](beast::error_code) {
          self->finish(error ? &*error : nullptr);
        });
        return;
      }
    }
    finish(error ? &*error : nullptr);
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
    if (closeTimer_) closeTimer_->cancel();
    openTimer_.cancel();
    beast::error_code ec;
    socket().shutdown(tcp::socket::shutdown_both, ec);
    socket().close(ec);
    writeWait_.reset();
    if (rawFd_ >= 0) {
      ::shutdown(rawFd_, SHUT_RDWR);
      ::close(rawFd_);
      rawFd_ = -1;
    }
    // The main thread's reader has its own descriptor, which it closes as it stops.
    if (mainReader_) foundation::RunLoop::main().post([reader = std::move(mainReader_)] { reader->stop(); });
    auto closed = std::move(handlers_.closed);
    handlers_ = {};
    if (closed) closed(error);
  }

  WebSocketURL url_;
  Options options_;
  Handlers handlers_;
  std::shared_ptr<ssl::context> tls_;  // outlives the stream that refers to it
  tcp::resolver resolver_;
  Stream stream_;
  asio::steady_timer openTimer_;
  std::string key_;
  http::request<http::empty_body> request_;
  std::optional<http::response_parser<http::empty_body>> answer_;
  beast::flat_buffer upgradeBytes_;
  WebSocketReader reader_;
  // Whether more of the server's bytes wait behind the message being handed over.
  const std::function<bool()> moreWaiting_ = [this] {
    if (reader_.buffered()) return true;
    beast::error_code ec;
    return socket().available(ec) > 0 && !ec;
  };
  std::deque<std::string> queue_;  // whole frames, written in order
  // Read on the main thread (plain connections): the socket released from asio, written here by
  // plain sends, and the reader over there.
  int rawFd_ = -1;
  std::size_t sentBytes_ = 0;  // of queue_.front()
  std::optional<asio::posix::stream_descriptor> writeWait_;
  std::shared_ptr<WebSocketMainReader> mainReader_;
  std::optional<asio::steady_timer> closeTimer_;
  // Set once the server closed: how the connection ends after the answering close frame is out
  // (empty inside: quietly).
  std::optional<std::optional<NetworkError>> ending_;
  bool started_ = false, open_ = false, closing_ = false, closeSent_ = false, writing_ = false, shuttingDown_ = false,
       done_ = false, timedOut_ = false;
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
