#include "UTIL/SOCKET/OVWebSocket.h"

#include "Foundation/Clock.h"
#include "Foundation/Log.h"
#include "Foundation/Timer.h"
#include "UIKit/Application/ApplicationNotifications.h"

#include <algorithm>
#include <mutex>

namespace ovlog = foundation::log;

namespace {
std::mutex tokenMutex;
OVWebSocket::TokenProvider& tokenProvider() {
  static OVWebSocket::TokenProvider provider;
  return provider;
}
}  // namespace

void OVWebSocket::setTokenProvider(TokenProvider provider) {
  std::lock_guard lock(tokenMutex);
  tokenProvider() = std::move(provider);
}

std::shared_ptr<OVWebSocket> OVWebSocket::initAndConnectWebSocket(std::string url, std::optional<stomp::Headers> headers,
                                                                  ConnectBlock connectBlock) {
  std::shared_ptr<OVWebSocket> socket(new OVWebSocket(std::move(url), std::move(headers), std::move(connectBlock)));
  socket->createAndConnectWebSocket();
  std::weak_ptr<OVWebSocket> weak = socket;
  auto& center = foundation::NotificationCenter::defaultCenter();
  socket->activeToken_ = center.addObserver(ui::UIApplicationDidBecomeActiveNotification, [weak](const foundation::Notification&) {
    if (auto self = weak.lock()) self->reconnect();
  });
  socket->reachabilityToken_ = center.addObserver(net::kReachabilityChangedNotification, [weak](const foundation::Notification& n) {
    if (auto self = weak.lock()) self->p_handleReachlibityChange(n);
  });
  // Every open connection says goodbye while the application ends, not only the one whose owner
  // happens to go first; none starts again after.
  socket->terminateToken_ = center.addObserver(ui::UIApplicationWillTerminateNotification, [weak](const foundation::Notification&) {
    if (auto self = weak.lock()) self->p_closeForGood();
  });
  if (socket->reachability_) socket->reachability_->startNotifier();  // none where the platform has no monitor
  return socket;
}

OVWebSocket::OVWebSocket(std::string url, std::optional<stomp::Headers> headers, ConnectBlock block)
    : connectBlock(std::move(block)),
      socketUrl_(std::move(url)),
      socketHeaderDic_(std::move(headers)),
      reachability_(net::Reachability::reachabilityForInternetConnection()) {}

std::optional<double> OVWebSocket::nextAttemptDue() const {
  if (!reconnectTimer_ || !reconnectTimer_->isValid()) return std::nullopt;
  return reconnectTimer_->fireDate();
}

OVWebSocket::~OVWebSocket() {
  if (reconnectTimer_) reconnectTimer_->invalidate();
  activeToken_.reset();
  reachabilityToken_.reset();
  terminateToken_.reset();
  if (reachability_) reachability_->stopNotifier();
  if (stompClient_) stompClient_->disconnect();
  stompClient_.reset();
}

// Connecting ---

void OVWebSocket::createAndConnectWebSocket() {
  if (connected() || isConnecting_) return;
  ovlog::info("======socket connecting {}", socketUrl_);
  const stomp::Headers headers = socketHeaderDic_.value_or(stomp::Headers{});
  stompClient_ = stomp::Client::create(socketUrl_, headers, true);
  stompClient_->setListener(weak_from_this());

  stomp::Headers connectHeaders = headers;
  TokenProvider provider;
  {
    std::lock_guard lock(tokenMutex);
    provider = tokenProvider();
  }
  const std::string token = provider ? provider() : std::string();
  if (!token.empty() && !connectHeaders.count("Authorization")) connectHeaders["Authorization"] = "Bearer " + token;

  std::weak_ptr<OVWebSocket> weak = weak_from_this();
  const stomp::Client* client = stompClient_.get();
  stompClient_->connect(connectHeaders, [weak, client](const stomp::Frame* frame, const net::NetworkError* error) {
    if (auto self = weak.lock()) self->attemptEnded(client, frame, error);
  });
  isConnecting_ = true;
}

void OVWebSocket::attemptEnded(const stomp::Client* client, const stomp::Frame* frame, const net::NetworkError* error) {
  if (client != stompClient_.get()) return;  // an attempt of a client already dropped
  auto keepAlive = shared_from_this();
  isConnecting_ = false;
  unSubscribeeAll();
  const bool isConnected = connected();
  if (onStatusChangeBlock) onStatusChangeBlock(isConnected, error);
  if (connectBlock) {
    if (!error && frame) {
      stomp::Headers headers;
      for (const auto& [k, v] : frame->headers) headers.try_emplace(k, v);
      connectBlock(*this, &headers, &frame->body, nullptr);
    } else {
      connectBlock(*this, nullptr, nullptr, error);
    }
  }
  if (!error && connected()) {
    // Kept until the connection proves itself: one that dies young resumes the schedule.
    backOffBeforeConnection_ = reConnectTime_;
    reConnectTime_ = 0;
    connectedAt_ = foundation::Clock::current().now();
    deliveredSinceConnected_ = false;
    connectionUp_ = true;
    ovlog::info("======socket Connected {}", socketUrl_);
  } else {
    ovlog::warn("======socket Connected Failed With Error---{} ({})", error ? error->message : "not connected", socketUrl_);
  }
}

void OVWebSocket::stompClientDidCloseSocket(stomp::Client& client, const net::NetworkError* error) {
  if (&client != stompClient_.get()) return;
  auto keepAlive = shared_from_this();
  ovlog::info("======socket lost {}: {}", socketUrl_, error ? error->message : "closed");
  // Only a connection that lived or carried messages earns the immediate retry; a server that
  // accepts and then refuses (ERROR after CONNECTED) would otherwise be redialled in a loop.
  if (connectionUp_) {
    const double lived = foundation::Clock::current().now() - connectedAt_;
    if (!deliveredSinceConnected_ && lived < kProvenAfterSeconds) reConnectTime_ = backOffBeforeConnection_;
    connectionUp_ = false;
  }
  unSubscribeeAll();
  if (onStatusChangeBlock) onStatusChangeBlock(false, error);
  reconnect();
}

void OVWebSocket::p_closeForGood() {
  closedForGood_ = true;
  if (reconnectTimer_) reconnectTimer_->invalidate();
  disconnect();
}

void OVWebSocket::reconnect() {
  if (closedForGood_) return;
  if (!reachability_ || !reachability_->isReachable()) return;
  if (connected()) return;
  // One attempt at a time: further triggers (activation, owners subscribing while down) wait for
  // the pending or running one, whose failure schedules the next step of the back-off.
  if (isConnecting_ || (reconnectTimer_ && reconnectTimer_->isValid())) return;
  reConnectTime_ *= 2;
  // The timer holds the wrapper until it fires, as a scheduled block would; a delay of 0 is due
  // at once (a timer's own interval has a floor).
  reconnectTimer_ = foundation::Timer::timerWithTimeInterval(
      reConnectTime_, false, [self = shared_from_this()](foundation::Timer&) { self->createAndConnectWebSocket(); });
  reconnectTimer_->setFireDate(foundation::Clock::current().now() + reConnectTime_);
  foundation::RunLoop::main().addTimer(reconnectTimer_, foundation::RunLoopMode::Common);
  if (reConnectTime_ == 0 || reConnectTime_ > 10) reConnectTime_ = 1;
}

void OVWebSocket::p_handleReachlibityChange(const foundation::Notification& notification) {
  if (!reachability_ || notification.object.get() != static_cast<const void*>(reachability_.get())) return;
  if (reachability_->isReachable() && !connected()) reconnect();
}

void OVWebSocket::disconnect() {
  unSubscribeeAll();
  if (stompClient_) stompClient_->disconnect();
  stompClient_.reset();
  // The dropped client's attempt will never report back; a later attempt must be able to start.
  isConnecting_ = false;
  connectionUp_ = false;
  if (onStatusChangeBlock) onStatusChangeBlock(false, nullptr);
}

// Subscriptions ---

std::optional<std::string> OVWebSocket::subscribeTo(const std::string& topic, MessageHandler messageHandler) {
  return subscribeTo(topic, stomp::Headers{}, std::move(messageHandler));
}

std::optional<std::string> OVWebSocket::subscribeTo(const std::string& topic, const stomp::Headers& headers,
                                                    MessageHandler messageHandler) {
  if (!connected()) {
    reconnect();
    return std::nullopt;
  }
  if (auto task = subTaskWithTopic(topic)) {
    std::string handle = task->reference(std::move(messageHandler));
    ovlog::info("======socket subscribe {} (shared, {} subscribers)", topic, task->count);
    return handle;
  }
  // The STOMP subscription exists before its registry entry; the closure finds the entry through this.
  auto slot = std::make_shared<std::weak_ptr<OVSubscribeTask>>();
  std::weak_ptr<OVWebSocket> weak = weak_from_this();
  auto subscription = stompClient_->subscribe(topic, headers, [weak, slot](const stomp::MessageHeaders& h, const std::string& body) {
    auto self = weak.lock();
    auto task = slot->lock();
    if (self) self->deliveredSinceConnected_ = true;
    if (self && task) task->deliver(*self, h, body);
  });
  auto task = OVSubscribeTask::initWithTopic(topic, std::move(subscription), std::move(messageHandler));
  *slot = task;
  subTaskArray_.push_back(task);
  ovlog::info("======socket subscribe {}", topic);
  return task->taskIdentifer;
}

void OVWebSocket::unSubscribe(const std::optional<std::string>& identifier) {
  if (!identifier || identifier->empty()) return;
  auto task = subTaskWithTaskIdentifer(*identifier);
  if (!task || !task->cancleReference(*identifier)) return;
  ovlog::info("======socket release {} ({} left)", task->topic, task->count);
  if (task->count > 0) return;
  if (task->stompSubTask) task->stompSubTask->unsubscribe();
  subTaskArray_.erase(std::remove(subTaskArray_.begin(), subTaskArray_.end(), task), subTaskArray_.end());
}

void OVWebSocket::unSubscribeeAll() {
  auto tasks = std::move(subTaskArray_);
  subTaskArray_.clear();
  for (const auto& task : tasks)
    if (task->stompSubTask) task->stompSubTask->unsubscribe();
}

void OVWebSocket::sendTo(const std::string& destination, const stomp::Headers& headers, std::string body) {
  if (connected()) stompClient_->send(destination, headers, std::move(body));
}

std::shared_ptr<OVSubscribeTask> OVWebSocket::subTaskWithTopic(const std::string& topic) const {
  for (const auto& task : subTaskArray_)
    if (task->topic == topic) return task;
  return nullptr;
}

std::shared_ptr<OVSubscribeTask> OVWebSocket::subTaskWithTaskIdentifer(const std::string& identifier) const {
  for (const auto& task : subTaskArray_)
    if (task->holds(identifier)) return task;
  return nullptr;
}
