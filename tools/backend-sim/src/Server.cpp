#include "Server.h"

#include "BeastNames.h"
#include "ChatWorld.h"
#include "DemoTrades.h"
#include "FileEndpoints.h"
#include "FormText.h"

#include <chrono>
#include <deque>
#include <iostream>

namespace sim {

using namespace net;

namespace {

constexpr std::size_t kHeaderLimit = 16 * 1024;
constexpr std::size_t kBodyLimit = 8 * 1024 * 1024;
constexpr std::size_t kWsMessageLimit = 2 * 1024 * 1024;

// Runs `next` after the slow-reader pause when that fault is on, else at once.
template <class F>
void afterReadPause(Server& server, asio::steady_timer& timer, F next) {
  const int pause = server.faults().slowReaderMs;
  if (pause <= 0) return next();
  timer.expires_after(std::chrono::milliseconds(pause));
  timer.async_wait([next = std::move(next)](beast::error_code ec) mutable {
    if (!ec) next();
  });
}

// One WebSocket connection carrying one STOMP session.
class WsConnection : public std::enable_shared_from_this<WsConnection> {
 public:
  WsConnection(Server& server, tcp::socket socket, Endpoint endpoint)
      : server_(server), ws_(std::move(socket)), endpoint_(endpoint), beatTimer_(server.io()), checkTimer_(server.io()),
        readPause_(server.io()) {}

  ~WsConnection() {
    server_.untrack(trackId_);
    if (counted_) --server_.stats().webSocketSessions;
  }

  void start(http::request<http::string_body> req) {
    std::weak_ptr<WsConnection> weak = shared_from_this();
    trackId_ = server_.track([weak] {
      if (auto self = weak.lock()) self->teardown();
    });
    ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    ws_.read_message_max(kWsMessageLimit);
    std::string protocol;
    const std::string offered(req[http::field::sec_websocket_protocol]);
    for (const char* p : {"v12.stomp", "v11.stomp", "v10.stomp"})
      if (offered.find(p) != std::string::npos && protocol.empty()) protocol = p;
    ws_.set_option(websocket::stream_base::decorator([protocol](websocket::response_type& res) {
      res.set(http::field::server, "vuvuz-backend-sim");
      if (!protocol.empty()) res.set(http::field::sec_websocket_protocol, protocol);
    }));
    std::optional<std::string> auth;
    if (req.count(http::field::authorization)) auth = std::string(req[http::field::authorization]);

    StompSession::Transport t;
    t.send = [weak](std::string bytes) {
      if (auto self = weak.lock()) self->send(std::move(bytes));
    };
    t.close = [weak] {
      if (auto self = weak.lock()) self->closeAfterWrites();
    };
    t.startHeartBeats = [weak](int sendEvery, int peerWithin) {
      if (auto self = weak.lock()) self->startHeartBeats(sendEvery, peerWithin);
    };
    stomp_ = std::make_shared<StompSession>(endpoint_, server_.broker(endpoint_), server_.world(),
                                            server_.options().heartBeat, std::move(auth), std::move(t),
                                            server_.nextSessionId());
    ++server_.stats().webSocketSessions;
    counted_ = true;
    // The upgrade request must outlive the asynchronous accept.
    upgrade_ = std::move(req);
    ws_.async_accept(upgrade_, [self = shared_from_this()](beast::error_code ec) {
      if (ec) return self->teardown();
      self->lastHeard_ = std::chrono::steady_clock::now();
      self->read();
    });
  }

 private:
  void read() {
    if (closing_) return;
    afterReadPause(server_, readPause_, [self = shared_from_this()] { self->readNow(); });
  }

  void readNow() {
    ws_.async_read(in_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->teardown();
      self->lastHeard_ = std::chrono::steady_clock::now();
      const auto data = self->in_.cdata();
      self->stomp_->onMessage(std::string_view(static_cast<const char*>(data.data()), data.size()));
      self->in_.consume(self->in_.size());
      self->read();
    });
  }

  void send(std::string bytes) {
    if (closing_ || dead_) return;
    queuedBytes_ += bytes.size();
    if (queuedBytes_ > server_.options().maxQueuedBytesPerSocket) {
      // A reader this far behind would make us hold its backlog without end.
      ++server_.stats().slowReadersDropped;
      return teardown();
    }
    if (bytes.rfind("MESSAGE", 0) == 0) ++server_.stats().messagesDelivered;
    queue_.push_back(std::move(bytes));
    if (queue_.size() == 1) write();
  }

  void write() {
    ws_.text(validUtf8(queue_.front()));
    ws_.async_write(asio::buffer(queue_.front()), [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->teardown();
      self->queuedBytes_ -= self->queue_.front().size();
      self->queue_.pop_front();
      if (!self->queue_.empty()) return self->write();
      if (self->closing_) self->closeNow();
    });
  }

  void closeAfterWrites() {
    if (closing_) return;
    closing_ = true;
    stomp_->detach();
    if (queue_.empty()) closeNow();
  }

  void closeNow() {
    cancelTimers();
    ws_.async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code) { self->teardown(); });
  }

  void startHeartBeats(int sendEvery, int peerWithin) {
    sendEvery_ = sendEvery;
    peerWithin_ = peerWithin;
    if (sendEvery_ > 0) beat();
    if (peerWithin_ > 0) check();
  }

  void beat() {
    beatTimer_.expires_after(std::chrono::milliseconds(sendEvery_));
    beatTimer_.async_wait([self = shared_from_this()](beast::error_code ec) {
      if (ec || self->closing_ || self->dead_) return;
      if (!self->server_.faults().silentStomp) self->send(std::string(stomp::kHeartBeat));
      self->beat();
    });
  }

  void check() {
    // Twice the negotiated interval, as the client allows the server.
    const auto grace = std::chrono::milliseconds(2 * peerWithin_);
    checkTimer_.expires_after(std::chrono::milliseconds(std::max(5, peerWithin_ / 4)));
    checkTimer_.async_wait([self = shared_from_this(), grace](beast::error_code ec) {
      if (ec || self->closing_ || self->dead_) return;
      if (std::chrono::steady_clock::now() - self->lastHeard_ > grace) {
        self->send(stomp::encode({"ERROR", {{"message", "heart-beat timeout"}}, "nothing heard from the client"}));
        return self->closeAfterWrites();
      }
      self->check();
    });
  }

  void cancelTimers() {
    beatTimer_.cancel();
    checkTimer_.cancel();
    readPause_.cancel();
  }

  void teardown() {
    if (dead_) return;
    dead_ = true;
    cancelTimers();
    if (stomp_) stomp_->detach();
    beast::error_code ec;
    beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ec);
    beast::get_lowest_layer(ws_).close();
  }

  Server& server_;
  websocket::stream<beast::tcp_stream> ws_;
  http::request<http::string_body> upgrade_;
  Endpoint endpoint_;
  beast::flat_buffer in_;
  std::deque<std::string> queue_;
  std::size_t queuedBytes_ = 0;
  std::shared_ptr<StompSession> stomp_;
  asio::steady_timer beatTimer_, checkTimer_, readPause_;
  int sendEvery_ = 0, peerWithin_ = 0;
  std::chrono::steady_clock::time_point lastHeard_ = std::chrono::steady_clock::now();
  bool closing_ = false, dead_ = false, counted_ = false;
  std::uint64_t trackId_ = 0;
};

// One HTTP connection: keep-alive requests in turn, or the upgrade to a WebSocket.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
 public:
  HttpConnection(Server& server, tcp::socket socket)
      : server_(server), stream_(std::move(socket)), timer_(server.io()) {}
  ~HttpConnection() {
    releaseBody();
    server_.untrack(trackId_);
  }

  void start() {
    std::weak_ptr<HttpConnection> weak = shared_from_this();
    trackId_ = server_.track([weak] {
      if (auto self = weak.lock()) self->close();
    });
    read();
  }

 private:
  void read() {
    afterReadPause(server_, timer_, [self = shared_from_this()] { self->readNow(); });
  }

  void readNow() {
    parser_.emplace();
    parser_->header_limit(kHeaderLimit);
    parser_->body_limit(kBodyLimit);
    stream_.expires_after(std::chrono::seconds(60));
    http::async_read_header(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      self->onHeader(ec);
    });
  }

  // The body's room is taken before it is read: many slow senders of big bodies at once would
  // otherwise fill the memory.
  void onHeader(beast::error_code ec) {
    if (ec) return onRead(ec);
    const std::size_t announced = parser_->content_length() ? static_cast<std::size_t>(*parser_->content_length())
                                  : parser_->chunked()      ? kBodyLimit
                                                            : 0;
    if (announced > kBodyLimit) return answerAndClose(http::status::payload_too_large, "body too large");
    if (announced > 0) {
      if (!server_.reserveBodyBytes(announced)) return answerAndClose(http::status::service_unavailable, "too many request bodies at once");
      reservedBody_ = announced;
    }
    if (parser_->is_done()) return onRead({});
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      self->onRead(ec);
    });
  }

  void releaseBody() {
    server_.releaseBodyBytes(reservedBody_);
    reservedBody_ = 0;
  }

  void onRead(beast::error_code ec) {
    releaseBody();
    if (ec == http::error::header_limit) return answerAndClose(http::status::request_header_fields_too_large, "header too large");
    if (ec == http::error::body_limit) return answerAndClose(http::status::payload_too_large, "body too large");
    if (ec == http::error::end_of_stream || ec) {
      // Truncated or garbled requests end the connection; nothing to answer.
      if (ec && ec != http::error::end_of_stream && ec != beast::error::timeout && ec != asio::error::operation_aborted &&
          ec != asio::error::connection_reset && stream_.socket().is_open() && buffer_.size() > 0)
        return answerAndClose(http::status::bad_request, "malformed request");
      return close();
    }
    auto req = parser_->release();
    if (websocket::is_upgrade(req)) {
      const std::string target(req.target());
      auto endpoint = endpointForPath(target.substr(0, target.find('?')));
      if (!endpoint) return answerAndClose(http::status::not_found, "no such push endpoint");
      stream_.expires_never();
      auto ws = std::make_shared<WsConnection>(server_, stream_.release_socket(), *endpoint);
      ws->start(std::move(req));
      return;
    }
    ++server_.stats().httpRequests;
    HttpIn in;
    in.method = std::string(req.method_string());
    in.target = std::string(req.target());
    if (req.count("GeneralParam")) in.generalParam = std::string(req["GeneralParam"]);
    if (req.count(http::field::authorization)) in.authorization = std::string(req[http::field::authorization]);
    in.contentType = std::string(req[http::field::content_type]);
    in.host = std::string(req[http::field::host]);
    in.body = std::move(req.body());
    HttpOut out = server_.api().handle(in);
    if (out.drop) return close();
    auto res = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(out.status), req.version());
    res->set(http::field::server, "vuvuz-backend-sim");
    res->set(http::field::content_type, out.contentType);
    res->keep_alive(req.keep_alive());
    res->body() = std::move(out.body);
    res->prepare_payload();
    if (out.hold) {
      server_.holdAnswer(out.path, [self = shared_from_this(), res] { self->write(res); });
      return;
    }
    if (out.delayMs > 0) {
      timer_.expires_after(std::chrono::milliseconds(out.delayMs));
      timer_.async_wait([self = shared_from_this(), res](beast::error_code ec) {
        if (!ec) self->write(res);
      });
      return;
    }
    write(res);
  }

  void write(std::shared_ptr<http::response<http::string_body>> res) {
    http::async_write(stream_, *res, [self = shared_from_this(), res](beast::error_code ec, std::size_t) {
      if (ec || !res->keep_alive()) return self->close();
      self->read();
    });
  }

  void answerAndClose(http::status status, const char* message) {
    auto res = std::make_shared<http::response<http::string_body>>(status, 11);
    res->set(http::field::content_type, "application/json");
    res->keep_alive(false);
    res->body() = json::serialize(json::object{{"code", static_cast<int>(status)}, {"msg", message}, {"data", nullptr}});
    res->prepare_payload();
    write(res);
  }

  void close() {
    timer_.cancel();
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ec);
    stream_.close();
  }

  Server& server_;
  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::size_t reservedBody_ = 0;  // this request's share of the server's body room
  asio::steady_timer timer_;
  std::uint64_t trackId_ = 0;
};

}  // namespace

Server::Server(ServerOptions options)
    : options_(options),
      acceptor_(io_),
      ticker_(io_),
      world_(options.seed,
             [] {
               return std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                   .count();
             },
             options.tokenLifetimeMs),
      api_(world_, faults_, options.keyTable) {
  api_.setPublisher([this](const std::string& endpoint, const std::string& destination, const std::string& body) -> std::int64_t {
    auto e = endpointForPath("/webSocket/" + endpoint);
    if (!e) return -1;
    return static_cast<std::int64_t>(broker(*e).publish(destination, body));
  });
  api_.setSocketDropper([this](const std::string& endpoint) -> std::int64_t {
    auto e = endpointForPath("/webSocket/" + endpoint);
    if (!e) return -1;
    return static_cast<std::int64_t>(broker(*e).dropSessions());
  });
  api_.setReleaser([this](const std::string& path, std::int64_t only) { return releaseHeld(path, only); });
  world_.liveRooms().pusher = [this](const std::string& destination, const std::string& body) {
    return im_.publish(destination, body);
  };
  world_.chat().setPusher([this](const std::string& destination, const std::string& body) {
    return front_.publish(destination, body);
  });
  world_.chat().setScheduler([this](int delayMs, std::function<void()> job) {
    // Tracked like a connection, so that stopping the server does not wait for it.
    auto timer = std::make_shared<boost::asio::steady_timer>(io_, std::chrono::milliseconds(delayMs));
    const std::uint64_t id = track([timer] { timer->cancel(); });
    timer->async_wait([this, timer, id, job = std::move(job)](const boost::system::error_code& ec) {
      untrack(id);
      if (!ec) job();
    });
  });
  if (options_.demoChat) world_.chat().seedDemoChats();
  if (options_.demoChat && options_.demoReceivers) world_.chat().seedReceiverChats();
  if (options_.demoTrades && !seedDemoTrades(world_)) std::cerr << "backend-sim: the demo trades were not all placed\n";
}

std::int64_t Server::releaseHeld(const std::string& path, std::int64_t only) {
  std::vector<std::function<void()>> sends;
  std::int64_t index = 0;
  for (auto it = held_.begin(); it != held_.end();) {
    const bool matches = path.empty() || it->first == path;
    if (matches && (only < 0 || index++ == only)) {
      sends.push_back(std::move(it->second));
      it = held_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& send : sends) send();
  return static_cast<std::int64_t>(sends.size());
}

Server::~Server() {
  stop();
  if (!thread_.joinable()) return;
  // Normally the loop ends by itself once the connections are gone; a stuck peer must not keep
  // the caller waiting for ever.
  if (ranOutFuture_.wait_for(std::chrono::seconds(5)) != std::future_status::ready) io_.stop();
  thread_.join();
}

StompBroker& Server::broker(Endpoint e) {
  switch (e) {
    case Endpoint::Market: return market_;
    case Endpoint::Front: return front_;
    case Endpoint::Im: return im_;
  }
  return market_;
}

bool Server::reserveBodyBytes(std::size_t bytes) {
  if (bodyBytesInFlight_ + bytes > options_.maxBodyBytesInFlight) return false;
  bodyBytesInFlight_ += bytes;
  return true;
}

std::uint64_t Server::track(std::function<void()> closer) {
  closers_[++connectionCounter_] = std::move(closer);
  return connectionCounter_;
}

std::uint16_t Server::listen() {
  const tcp::endpoint at(asio::ip::make_address("127.0.0.1"), options_.port);
  beast::error_code ec;
  acceptor_.open(at.protocol(), ec);
  if (!ec) acceptor_.set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) acceptor_.bind(at, ec);
  if (!ec) acceptor_.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(options_.port) + ": " + ec.message());
  port_ = acceptor_.local_endpoint().port();
  if (options_.demoChat) world_.chat().seedDemoPhotos(homePicturesBase("127.0.0.1:" + std::to_string(port_)));
  if (!options_.tlsCertificateFile.empty() || !options_.tlsKeyFile.empty())
    tls_ = std::make_unique<TlsListener>(io_, options_.tlsCertificateFile, options_.tlsKeyFile, port_);
  accept();
  scheduleTick();
  return port_;
}

void Server::run() {
  io_.run();
  ranOut_.set_value();
}

std::uint16_t Server::startInBackground() {
  const auto port = listen();
  thread_ = std::thread([this] { run(); });
  return port;
}

void Server::stop() {
  if (stopping_.exchange(true)) return;
  asio::post(io_, [this] {
    beast::error_code ec;
    acceptor_.close(ec);
    if (tls_) tls_->stop();
    ticker_.cancel();
    auto closers = std::move(closers_);
    closers_.clear();
    for (auto& [id, close] : closers) close();
    // Held answers keep their connections; dropping them closes those too, so a client waiting
    // on one learns at once that the server is gone.
    held_.clear();
    // No io_.stop(): the aborted operations finish on their own and run() returns once the last
    // connection is gone, so every connection is destroyed while the server still exists.
  });
}

void Server::accept() {
  acceptor_.async_accept(asio::make_strand(io_), [this](beast::error_code ec, tcp::socket socket) {
    if (ec) {
      if (ec == asio::error::operation_aborted || !acceptor_.is_open()) return;
      return accept();  // e.g. too many open files: keep serving the others
    }
    std::make_shared<HttpConnection>(*this, std::move(socket))->start();
    accept();
  });
}

void Server::scheduleTick() {
  // A tick that was already due when stop() cancelled the timer must not arm it again.
  if (options_.tickMs <= 0 || stopping_) return;
  ticker_.expires_after(std::chrono::milliseconds(options_.tickMs));
  ticker_.async_wait([this](beast::error_code ec) {
    if (ec || stopping_) return;
    tickQuotes();
    scheduleTick();
  });
}

void Server::tickQuotes() {
  const auto quotes = world_.tick();
  if (faults_.silentStomp) return;
  const auto groups = world_.priceGroups();
  for (const auto& q : quotes) {
    auto body = [](const Quote& x) {
      return json::serialize(json::object{{"s", x.symbol}, {"t", x.timeMs}, {"a", x.ask}, {"b", x.bid}});
    };
    market_.publish("/topic/latest_quotation/" + q.category + "." + q.symbol, body(q));
    for (const auto& g : groups) {
      const Quote gq = world_.quoteOf(*world_.symbol(q.symbol), q.timeMs, g);
      market_.publish("/topic/latest_quotation/group/" + g + "/" + q.category + "." + q.symbol, body(gq));
    }
    ++stats_.quotesPublished;
  }
  for (const auto& r : world_.rates()) {
    const std::string body = json::serialize(json::object{{"c", r.currency}, {"a", r.ask}, {"b", r.bid}});
    market_.publish("/topic/exchange_rate/" + r.currency, body);
    for (const auto& g : groups) market_.publish("/topic/exchange_rate/group/" + g + "/" + r.currency, body);
  }
}

}  // namespace sim
