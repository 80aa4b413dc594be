#include "UTIL/SOCKET/OVChatPushSubscriber.h"

#include "RUNINFO/OVApplicationRunInfo.h"
#include "RUNINFO/OVSessionState.h"
#include "RUNINFO/OVSetting.h"

namespace {

// The signed-in user's id, or empty when nobody (or a record without an id) is signed in.
std::string signedInUserId() {
  return OVSessionState::isLogin() ? OVSessionState::userId().value_or("") : std::string();
}

}  // namespace

OVChatPushSubscriber::~OVChatPushSubscriber() { dropConnection(); }

void OVChatPushSubscriber::followAccountChanges(const std::shared_ptr<OVChatPushSubscriber>& subscriber) {
  std::weak_ptr<OVChatPushSubscriber> weak = subscriber;
  OVSessionState::followCurrentAccount(weak, [weak] {
    if (auto live = weak.lock()) live->onMTAccountManagerCurrentAccountChanged();
  });
}

std::string OVChatPushSubscriber::topic() const {
  const std::string userId = signedInUserId();
  return userId.empty() ? std::string() : topicPrefix_ + userId;
}

// Connection ---

void OVChatPushSubscriber::connect() {
  if (signedInUserId().empty()) return;
  dropConnection();
  const std::string url = OVApplicationRunInfo::sharedManager().settingModel()->market_socketUrl + "/webSocket/front";
  // The instance is never released, and the connection's closure is cleared before it is.
  webSocket_ = OVWebSocket::initAndConnectWebSocket(
      url, std::nullopt,
      [this](OVWebSocket& socket, const stomp::Headers*, const std::string*, const net::NetworkError* error) {
        if (&socket != webSocket_.get()) return;
        // The connection dropped every subscription before it reported.
        identifier_.clear();
        if (!error && socket.connected()) p_onSubAction();
      });
}

void OVChatPushSubscriber::reconnect() {
  if (webSocket_ && webSocket_->connected()) {
    unsubscribe();
    p_onSubAction();
  } else {
    connect();
  }
}

void OVChatPushSubscriber::unsubscribe() {
  if (webSocket_) webSocket_->unSubscribe(identifier_);
  identifier_.clear();
}

void OVChatPushSubscriber::unsubscribeAndDisconnect() {
  unsubscribe();
  dropConnection();
}

void OVChatPushSubscriber::dropConnection() {
  if (!webSocket_) return;
  webSocket_->connectBlock = nullptr;
  webSocket_->disconnect();
  webSocket_.reset();
  identifier_.clear();
}

// Subscribing ---

void OVChatPushSubscriber::p_onSubAction() {
  const std::string userId = signedInUserId();
  if (userId.empty() || !webSocket_) return;
  const stomp::Headers headers{{"userId", userId}, {"imUserId", OVSessionState::imUserId()}};
  // Not connected: the connection starts a reconnection and this runs again from its closure.
  identifier_ = webSocket_
                    ->subscribeTo(topicPrefix_ + userId, headers,
                                  [this](OVWebSocket&, const stomp::MessageHeaders&, const std::string& body) {
                                    p_onReceiveBody(body);
                                  })
                    .value_or("");
}
