#include "UTIL/SOCKET/OVChatroomSocket.h"

#include "Foundation/ModelMapping.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "RUNINFO/OVSetting.h"

OVLiveRoomTopicSubscriber::~OVLiveRoomTopicSubscriber() { dropConnection(); }

void OVLiveRoomTopicSubscriber::connect(const std::optional<std::string>& roomId) {
  if (!roomId) return;
  currentRoomId_ = *roomId;
  dropConnection();
  const std::string url = OVApplicationRunInfo::sharedManager().settingModel()->market_socketUrl + "/webSocket/im";
  // The instance lives as long as the process, and the closure is cleared before its socket goes.
  webSocket_ = OVWebSocket::initAndConnectWebSocket(
      url, std::nullopt,
      [this](OVWebSocket& socket, const stomp::Headers*, const std::string*, const net::NetworkError* error) {
        if (&socket != webSocket_.get()) return;
        // Every completed attempt has dropped the connection's subscriptions first.
        identifier_.reset();
        if (!error && socket.connected()) p_onSubAction();
      });
}

void OVLiveRoomTopicSubscriber::unsubscribe(const std::string& roomId) {
  if (roomId.empty() || roomId != currentRoomId_) return;
  if (webSocket_) webSocket_->unSubscribe(identifier_);
  identifier_.reset();
  currentRoomId_.clear();
  dropConnection();
}

void OVLiveRoomTopicSubscriber::resetForTesting() {
  dropConnection();
  currentRoomId_.clear();
  block_ = nullptr;
}

void OVLiveRoomTopicSubscriber::dropConnection() {
  if (!webSocket_) return;
  webSocket_->connectBlock = nullptr;
  webSocket_->disconnect();
  webSocket_.reset();
  identifier_.reset();
}

void OVLiveRoomTopicSubscriber::p_onSubAction() {
  if (currentRoomId_.empty() || !webSocket_) return;
  identifier_ = webSocket_->subscribeTo(
      topic(), [this](OVWebSocket&, const stomp::MessageHeaders&, const std::string& body) {
        auto model = foundation::modelFromJsonText<OVIMModel>(body);
        if (model && block_) block_(*model);
      });
}

OVChatroomSocket& OVChatroomSocket::sharedInstance() {
  static OVChatroomSocket* instance = new OVChatroomSocket;
  return *instance;
}

OVIMroomBlockedSocket& OVIMroomBlockedSocket::sharedInstance() {
  static OVIMroomBlockedSocket* instance = new OVIMroomBlockedSocket;
  return *instance;
}
