#include "Network/StompClient.h"

#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Log.h"
#include "Foundation/Timer.h"
#include "Network/NetworkThread.h"
#include "Network/WebSocketClient.h"
#include "Network/WebSocketURL.h"

#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <chrono>
#include <mutex>

namespace stomp {

// Decoded frames handed from the network thread to the main thread and back: the frames are kept
// and refilled, so their strings' storage travels with them instead of being allocated on one
// thread and freed on the other.
struct FrameBatch {
  std::vector<Frame> frames;
  std::size_t count = 0;  // frames in use; those past it wait to be refilled

  Frame& next() {
    if (count == frames.size()) frames.emplace_back();
    return frames[count++];
  }
};

// The network thread's half: the decoder that cuts the socket's bytes into frames, and the way back
// to the client on the main queue. Touched by the network thread only, after creation, except for
// the batches under the mutex.
struct Client::Inbound : std::enable_shared_from_this<Inbound> {
  // A burst is handed over when the socket has nothing more waiting, when this many frames wait,
  // or after kHold at most (bytes waiting may be a partial message or a ping).
  static constexpr std::size_t kBatchFrames = 256;
  static constexpr auto kHold = std::chrono::milliseconds(1);

  std::weak_ptr<Client> client;
  Decoder decoder;
  std::string connectFrame;
  std::weak_ptr<net::WebSocketClient> socket;
  std::optional<boost::asio::steady_timer> holdTimer;
  bool holdArmed = false;

  // Frames waiting for the main queue. While one drain is queued, later messages join its batch
  // instead of queueing a block each.
  std::mutex mutex;
  FrameBatch pending;          // guarded by mutex
  FrameBatch spare;            // guarded by mutex; handled frames, back for refilling
  bool drainQueued = false;    // guarded by mutex
  bool heard = false;          // guarded by mutex; heart-beats alone count as hearing from the server

  void opened() {
    if (auto s = socket.lock()) s->send(std::move(connectFrame));
  }

  void message(std::string_view bytes, const std::function<bool()>& moreWaiting) {
    // Decoded from the socket's bytes where they lie: the loop below runs until NeedMore or Error.
    decoder.feedBorrowed(bytes);
    std::size_t waiting;
    bool queued;
    {
      std::lock_guard lock(mutex);
      // Decoding into the pending batch directly: a drain takes it whole, so nothing else moves frames.
      if (pending.count == 0 && pending.frames.empty()) std::swap(pending, spare);
      for (;;) {
        const auto event = decoder.next();
        if (event == Decoder::Event::FrameReady) {
          decoder.takeInto(pending.next());
          continue;
        }
        if (event == Decoder::Event::HeartBeat) continue;
        break;
      }
      heard = true;
      waiting = pending.count;
      queued = drainQueued;
    }
    if (decoder.failed()) {
      handOver();
      dispatch::main().async([weak = client, reason = decoder.error()] {
        if (auto self = weak.lock()) self->fail({net::NetworkError::Kind::Protocol, "malformed frame from the server: " + reason});
      });
      if (auto s = socket.lock()) s->close();
      return;
    }
    // One main-thread wake-up per burst, not per frame: a queued drain takes these frames too, and
    // while more bytes wait the frames are held back a little for the rest of the burst.
    // The end of a burst goes at once, even while the hold timer runs.
    if (queued) return;
    if (waiting >= kBatchFrames || !moreWaiting()) return handOver();
    if (!holdArmed) holdBriefly();
  }

  // Queues one drain for what waits, unless one is queued already.
  void handOver() {
    {
      std::lock_guard lock(mutex);
      if (!heard || std::exchange(drainQueued, true)) return;
    }
    dispatch::main().async([inbound = shared_from_this()] { inbound->drain(); });
  }

  void holdBriefly() {
    holdArmed = true;
    if (!holdTimer) holdTimer.emplace(net::NetworkThread::shared().context());
    holdTimer->expires_after(kHold);
    holdTimer->async_wait([inbound = shared_from_this()](const boost::system::error_code&) {
      inbound->holdArmed = false;
      inbound->handOver();
    });
  }

  // Main thread.
  void drain() {
    FrameBatch batch;
    {
      std::lock_guard lock(mutex);
      std::swap(batch, pending);
      drainQueued = false;
      if (!std::exchange(heard, false)) return;
    }
    if (auto self = client.lock()) self->onFrames(batch.frames, batch.count);
    batch.count = 0;
    std::lock_guard lock(mutex);
    if (spare.frames.size() < batch.frames.size()) std::swap(spare, batch);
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
  return std::shared_ptr<Client>(new Client(std::move(url), std::move(httpHeaders), heartBeating, std::move(options)));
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

void Client::onFrames(std::vector<Frame>& frames, std::size_t count) {
  if (closed_) return;
  lastHeard_ = foundation::Clock::current().now();
  for (std::size_t i = 0; i < count; ++i) {
    const Frame& frame = frames[i];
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
        // The handler may unsubscribe or drop this client; keep both alive through the call.
        auto self = shared_from_this();
        const auto handler = it->second;
        (*handler)(headers, frame.body);
        if (closed_) return;
        break;
      }
      case ClientSession::Incoming::Kind::Error:
        fail({net::NetworkError::Kind::Server, incoming.reason});
        if (completion_) complete(&frame, &*ending_);
        return;
      case ClientSession::Incoming::Kind::ProtocolError:
        fail({net::NetworkError::Kind::Protocol, incoming.reason});
        return;
    }
  }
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
