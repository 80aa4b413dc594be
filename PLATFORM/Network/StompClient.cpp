#include "Network/StompClient.h"

#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Log.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Timer.h"
#include "Network/NetworkThread.h"
#include "Network/StompBurstReader.h"
#include "Network/WebSocketClient.h"
#include "Network/WebSocketURL.h"

#include <boost/asio/steady_timer.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>

namespace stomp {

// The socket's bytes, cut into frames on the main thread: a plain socket's as the main thread
// reads them, a secure one's handed over from the network thread in bursts. Cutting them on the
// network thread cost more processor time than it saved: each frame's strings were written on one
// thread and read on the other, so every header came to the main thread's core as a cache miss,
// and freed frames went back across threads. One buffer of
// bytes read in order costs neither; the main thread's one reused frame stays in its cache.
struct Client::Inbound : std::enable_shared_from_this<Inbound> {
  // A burst is handed over when the socket has nothing more waiting, when this many messages wait,
  // or after kHold at most (bytes waiting may be a partial message or a ping). A feed that sends
  // one message at a time makes every message a burst; waking the main thread for each cost as
  // much processor time again as reading it, so a burst that ends within kSpacing of the last
  // hand-off waits for the end of that span and joins whatever follows it: at most one wake-up
  // a frame at 60 Hz, where a quote is not shown before the next frame anyway. A first message
  // after a quiet spell, and a full batch, go at once.
  static constexpr std::size_t kBatchMessages = 256;
  static constexpr auto kHold = std::chrono::milliseconds(1);
  static constexpr auto kSpacing = std::chrono::milliseconds(16);

  std::weak_ptr<Client> client;
  std::string connectFrame;
  std::weak_ptr<net::WebSocketClient> socket;

  // Network thread ---
  std::optional<boost::asio::steady_timer> holdTimer;
  bool holdArmed = false;
  std::chrono::steady_clock::time_point lastHandOver;
  // The burst being read, outside the lock: a locked operation per message would wait for each
  // write into storage the main thread read last.
  std::string filling;
  std::size_t fillingMessages = 0;

  // Bytes handed over, waiting for the main queue. While one drain is queued, a later burst joins
  // it instead of queueing a block of its own.
  std::mutex mutex;
  std::string pending;       // guarded by mutex
  bool drainQueued = false;  // guarded by mutex
  bool heard = false;        // guarded by mutex; heart-beats alone count as hearing from the server

  // Main thread ---
  BurstReader reader;
  std::string burst;  // the bytes being cut, swapped with `pending` so both keep their storage

  void opened() {
    if (auto s = socket.lock()) s->send(std::move(connectFrame));
  }

  void message(std::string_view bytes, const std::function<bool()>& moreWaiting) {
    // A plain connection is read on the main thread itself: cut at once, nothing to hand over.
    if (foundation::isMainThread()) return cut(client.lock(), bytes);
    filling.append(bytes);
    // One main-thread wake-up per burst, not per message: while more bytes wait the burst is held
    // back a little for the rest of it. The end of a burst goes at once, even while the hold
    // timer runs, unless the last hand-off was less than kSpacing ago.
    if (++fillingMessages >= kBatchMessages) return handOver();
    const auto now = std::chrono::steady_clock::now();
    const auto spacedFrom = lastHandOver + kSpacing;
    // Held for the spacing: the timer hands it over, whatever waits behind it.
    if (holdArmed && now < spacedFrom) return;
    const bool more = moreWaiting();
    if (!more && now >= spacedFrom) return handOver();
    if (!holdArmed) holdUntil(more ? std::max(spacedFrom, now + kHold) : spacedFrom);
  }

  // Hands the burst read so far to the main queue: to the drain queued already, or to a new one.
  void handOver() {
    const bool read = fillingMessages != 0;
    fillingMessages = 0;
    if (read) lastHandOver = std::chrono::steady_clock::now();
    {
      std::lock_guard lock(mutex);
      if (read) {
        if (pending.empty()) std::swap(pending, filling);
        else pending.append(filling);
        heard = true;
      }
      if (!heard || std::exchange(drainQueued, true)) {
        filling.clear();
        return;
      }
    }
    filling.clear();
    dispatch::main().async([inbound = shared_from_this()] { inbound->drain(); });
  }

  void holdUntil(std::chrono::steady_clock::time_point due) {
    holdArmed = true;
    if (!holdTimer) holdTimer.emplace(net::NetworkThread::shared().context());
    holdTimer->expires_at(due);
    holdTimer->async_wait([inbound = shared_from_this()](const boost::system::error_code&) {
      inbound->holdArmed = false;
      inbound->handOver();
    });
  }

  // Main thread.
  void drain() {
    {
      std::lock_guard lock(mutex);
      std::swap(burst, pending);
      drainQueued = false;
      if (!std::exchange(heard, false)) return;
    }
    cut(client.lock(), burst);
    burst.clear();
  }

  // Hands each whole frame of `bytes` to the client, until it stops reading; a malformed frame
  // ends the connection after the frames before it.
  void cut(const std::shared_ptr<Client>& self, std::string_view bytes) {
    if (!reader.reading()) return;
    if (self && !self->onHeard()) return;
    const auto state = reader.read(bytes, [&self](const Frame& frame) { return !self || self->onFrame(frame); });
    if (state != BurstReader::State::Malformed) return;
    if (self) self->fail({net::NetworkError::Kind::Protocol, "malformed frame from the server: " + reader.error()});
    if (auto s = socket.lock()) s->close();
  }

  void closed(const net::NetworkError* error) {
    std::optional<net::NetworkError> copy;
    if (error) copy = *error;
    // What is still held back goes first, so every frame that arrived is handled before the close.
    if (holdTimer) holdTimer->cancel();
    handOver();
    dispatch::main().async([weak = client, copy = std::move(copy)]() mutable {
      if (auto self = weak.lock()) self->onClosed(std::move(copy));
    });
  }
};

void Subscription::unsubscribe() {
  if (auto client = client_.lock()) client->unsubscribe(identifier_);
}

std::shared_ptr<Client> Client::create(std::string url, Headers httpHeaders, bool heartBeating, Options options) {
  // The client and its counts in one block: every message locks the client, and a feed that
  // wakes the main thread for each one finds both cold.
  struct Made : Client {
    Made(std::string url, Headers httpHeaders, bool heartBeating, Options options)
        : Client(std::move(url), std::move(httpHeaders), heartBeating, std::move(options)) {}
  };
  return std::make_shared<Made>(std::move(url), std::move(httpHeaders), heartBeating, std::move(options));
}

Client::Client(std::string url, Headers httpHeaders, bool heartBeating, Options options)
    : url_(std::move(url)), httpHeaders_(std::move(httpHeaders)), heartBeating_(heartBeating), options_(std::move(options)) {
  if (auto parsed = net::WebSocketURL::parse(url_)) host_ = parsed->host;
}

Client::~Client() {
  stopTimers();
  if (socket_) socket_->close();
}

void Client::connect(const Headers& connectHeaders, ConnectCompletion completion) {
  if (started_) return;
  started_ = true;
  completion_ = std::move(completion);
  Headers frameHeaders = connectHeaders;
  if (!heartBeating_ && !frameHeaders.count("heart-beat")) frameHeaders["heart-beat"] = "0,0";

  auto inbound = std::make_shared<Inbound>();
  inbound->client = weak_from_this();
  inbound->connectFrame = session_.connectFrame(frameHeaders, host_);
  net::WebSocketClient::Options socketOptions;
  for (const auto& header : httpHeaders_) socketOptions.headers.push_back(header);
  socketOptions.subprotocol = "v12.stomp";
  socketOptions.tls = options_.tls;
  socketOptions.readOnMainThread = true;
  net::WebSocketClient::Handlers handlers;
  handlers.opened = [inbound] { inbound->opened(); };
  handlers.message = [inbound](std::string_view bytes, const std::function<bool()>& moreWaiting) { inbound->message(bytes, moreWaiting); };
  handlers.closed = [inbound](const net::NetworkError* error) { inbound->closed(error); };
  socket_ = net::WebSocketClient::create(url_, std::move(socketOptions), std::move(handlers));
  inbound->socket = socket_;
  socket_->connect();
}

void Client::disconnect() {
  if (!socket_ || closed_) return;
  disconnecting_ = true;
  if (connected_) write(ClientSession::disconnectFrame());
  socket_->close();
}

std::shared_ptr<Subscription> Client::subscribe(const std::string& destination, const Headers& headers, MessageHandler handler) {
  // "sub-N" from one counter for the whole process: a handle kept from an earlier connection never
  // names a subscription of a later one.
  static std::atomic<std::uint64_t> counter{0};
  std::string id = "sub-" + std::to_string(counter++);
  handlers_[id] = std::make_shared<const MessageHandler>(std::move(handler));
  write(session_.subscribeFrame(destination, id, headers));
  return std::make_shared<Subscription>(weak_from_this(), id);
}

void Client::unsubscribe(const std::string& identifier) {
  if (!session_.isSubscribed(identifier)) return;
  session_.forget(identifier);
  handlers_.erase(identifier);
  write(ClientSession::unsubscribeFrame(identifier));
}

void Client::send(const std::string& destination, const Headers& headers, std::string body) {
  write(ClientSession::sendFrame(destination, headers, std::move(body)));
}

void Client::write(std::string bytes) {
  if (connected_ && socket_) socket_->send(std::move(bytes));
}

bool Client::onHeard() {
  if (closed_) return false;
  // Only the silence check reads it, and none runs on a connection up without server heart-beats.
  if (!connected_ || session_.heartBeat().expectWithinMs > 0) lastHeard_ = foundation::Clock::current().now();
  return true;
}

bool Client::onFrame(const Frame& frame) {
  if (closed_) return false;
  const auto incoming = session_.handle(frame);
  switch (incoming.kind) {
    case ClientSession::Incoming::Kind::Nothing:
      break;
    case ClientSession::Incoming::Kind::Connected:
      connected_ = true;
      startHeartBeats();
      complete(&frame, nullptr);
      break;
    case ClientSession::Incoming::Kind::Message: {
      auto it = handlers_.find(incoming.subscription);
      if (it == handlers_.end() || !*it->second) break;
      const MessageHeaders headers(frame);
      // The handler may unsubscribe or drop this client: the reader holds the client through the
      // call, and this the handler.
      const auto handler = it->second;
      (*handler)(headers, frame.body);
      return !closed_;
    }
    case ClientSession::Incoming::Kind::Error:
      fail({net::NetworkError::Kind::Server, incoming.reason});
      if (completion_) complete(&frame, &*ending_);
      return false;
    case ClientSession::Incoming::Kind::ProtocolError:
      fail({net::NetworkError::Kind::Protocol, incoming.reason});
      return false;
  }
  return true;
}

void Client::fail(net::NetworkError error) {
  if (ending_ || closed_) return;
  ending_ = std::move(error);
  foundation::log::warn("stomp: closing the connection to {}: {}", host_, ending_->message);
  if (socket_) socket_->close();
}

void Client::onClosed(std::optional<net::NetworkError> error) {
  if (closed_) return;
  closed_ = true;
  connected_ = false;
  stopTimers();
  handlers_.clear();
  // What made us close the socket says more than the close itself; after our own DISCONNECT the
  // server may well close first, which is no failure.
  if (ending_) error = ending_;
  else if (disconnecting_) error.reset();
  if (completion_) {
    net::NetworkError notConnected = error.value_or(net::NetworkError{net::NetworkError::Kind::Socket, "closed before the STOMP connection was up"});
    complete(nullptr, &notConnected);
  }
  auto self = shared_from_this();
  if (auto listener = listener_.lock()) listener->stompClientDidCloseSocket(*this, error ? &*error : nullptr);
}

void Client::complete(const Frame* frame, const net::NetworkError* error) {
  auto completion = std::move(completion_);
  completion_ = nullptr;
  if (completion) completion(frame, error);
}

void Client::startHeartBeats() {
  const auto& hb = session_.heartBeat();
  std::weak_ptr<Client> weak = weak_from_this();
  if (hb.sendEveryMs > 0) {
    beatTimer_ = foundation::Timer::scheduledTimerWithTimeInterval(
        hb.sendEveryMs / 1000.0, true,
        [weak](foundation::Timer&) {
          if (auto self = weak.lock()) self->write(std::string(kHeartBeat));
        },
        foundation::RunLoopMode::Common);
  }
  if (hb.expectWithinMs > 0) armSilenceCheck();
}

void Client::armSilenceCheck() {
  const double grace = 2.0 * session_.heartBeat().expectWithinMs / 1000.0;
  // A little past the grace, so that silence of exactly the grace is still allowed.
  const double due = lastHeard_ + grace + 0.001 - foundation::Clock::current().now();
  std::weak_ptr<Client> weak = weak_from_this();
  silenceTimer_ = foundation::Timer::scheduledTimerWithTimeInterval(
      std::max(due, 0.0), false,
      [weak, grace](foundation::Timer&) {
        auto self = weak.lock();
        if (!self || self->closed_) return;
        if (foundation::Clock::current().now() - self->lastHeard_ > grace)
          return self->fail({net::NetworkError::Kind::HeartBeat, "nothing heard from the server for more than twice its heart-beat"});
        self->armSilenceCheck();
      },
      foundation::RunLoopMode::Common);
}

void Client::stopTimers() {
  if (beatTimer_) beatTimer_->invalidate();
  if (silenceTimer_) silenceTimer_->invalidate();
  beatTimer_.reset();
  silenceTimer_.reset();
}

}  // namespace stomp
