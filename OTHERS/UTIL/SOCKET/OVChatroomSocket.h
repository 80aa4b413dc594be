#pragma once
// The two push subscribers of the open live room, each on a connection of its own to the
// live-room endpoint ("/webSocket/im"): `OVChatroomSocket` hands on every new message of the
// room ("/topic/new_message_" + room id), `OVIMroomBlockedSocket` every message moderation took
// out ("/topic/message_blocked_" + room id). Each holds at most one subscription, for the room
// it was connected to last, and subscribes it again after every completed connection. One
// process-wide instance each, never released; main thread only, every block runs there.

#include "LIVE/ML/OVIMModel.h"
#include "UTIL/SOCKET/OVWebSocket.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class OVLiveRoomTopicSubscriber {
 public:
  using MessageBlock = std::function<void(const OVIMModel&)>;

  OVLiveRoomTopicSubscriber(const OVLiveRoomTopicSubscriber&) = delete;
  OVLiveRoomTopicSubscriber& operator=(const OVLiveRoomTopicSubscriber&) = delete;
  virtual ~OVLiveRoomTopicSubscriber();

  // Connection ---
  // No room: nothing changes. Otherwise the room is recorded and a new connection replaces
  // (and so closes) the current one; its topic is subscribed once that connection is up.
  void connect(const std::optional<std::string>& roomId);
  // Leaving `roomId`: only when it is the recorded room, its subscription goes, the room is
  // forgotten and the connection closes, so neither a late leave of an older room nor a
  // reconnection brings a left room back.
  void unsubscribe(const std::string& roomId);

  // State ---
  const std::shared_ptr<OVWebSocket>& webSocket() const { return webSocket_; }
  const std::string& currentRoomId() const { return currentRoomId_; }
  const std::optional<std::string>& identifier() const { return identifier_; }
  std::string topic() const { return topicPrefix_ + currentRoomId_; }

  // Tests: closes the connection and forgets the room and the block.
  void resetForTesting();

 protected:
  explicit OVLiveRoomTopicSubscriber(std::string topicPrefix) : topicPrefix_(std::move(topicPrefix)) {}
  MessageBlock block_;

 private:
  void p_onSubAction();
  void dropConnection();

  std::string topicPrefix_;
  std::shared_ptr<OVWebSocket> webSocket_;
  std::string currentRoomId_;
  std::optional<std::string> identifier_;
};

class OVChatroomSocket final : public OVLiveRoomTopicSubscriber {
 public:
  static OVChatroomSocket& sharedInstance();
  // The one receiver of the room's new messages; setting it replaces the previous one.
  void setNewMessageBlock(MessageBlock block) { block_ = std::move(block); }

 private:
  OVChatroomSocket() : OVLiveRoomTopicSubscriber("/topic/new_message_") {}
};

class OVIMroomBlockedSocket final : public OVLiveRoomTopicSubscriber {
 public:
  static OVIMroomBlockedSocket& sharedInstance();
  // The one receiver of the room's blocked messages; setting it replaces the previous one.
  void setBlockedMessageBlock(MessageBlock block) { block_ = std::move(block); }

 private:
  OVIMroomBlockedSocket() : OVLiveRoomTopicSubscriber("/topic/message_blocked_") {}
};
