#pragma once
// Stand-in for what the chat core's two sockets offer the session until they land: counts the
// calls, so a log-out can be seen to drop the leaving user's subscriptions. Main thread.

class ChatSocketStandIn {
 public:
  ChatSocketStandIn(const ChatSocketStandIn&) = delete;
  ChatSocketStandIn& operator=(const ChatSocketStandIn&) = delete;

  // Subscribes again under the current user, or connects (only while logged in with a user id).
  void reconnect() { ++reconnectCount_; }
  // Drops the subscription and the connection.
  void unsubscribeAndDisconnect() { ++disconnectCount_; }

  int reconnectCountStandIn() const { return reconnectCount_; }
  int disconnectCountStandIn() const { return disconnectCount_; }
  void resetStandIn() { reconnectCount_ = disconnectCount_ = 0; }

 protected:
  ChatSocketStandIn() = default;

 private:
  int reconnectCount_ = 0;
  int disconnectCount_ = 0;
};
