#pragma once
// One personal chat topic of the signed-in user ("prefix" + user id) on a connection of its own to
// the front push endpoint: connects, subscribes with the user's ids after every completed
// connection, follows account changes, and hands every frame's body to its subclass. The base of
// the new-message and read-receipt subscribers, one process-wide instance each, never released.
// Main thread only; every closure runs there.

#include "UTIL/SOCKET/OVWebSocket.h"

#include <memory>
#include <string>

class OVChatPushSubscriber {
 public:
  OVChatPushSubscriber(const OVChatPushSubscriber&) = delete;
  OVChatPushSubscriber& operator=(const OVChatPushSubscriber&) = delete;
  virtual ~OVChatPushSubscriber();

  // Connection ---
  // Signed in with a user id: a new connection replaces (and so closes) the current one; its
  // every completed attempt subscribes. Signed out: nothing.
  void connect();
  // Connected: the topic again, for the current user, on the same connection; otherwise connect.
  void reconnect();
  // Releases the topic; the connection stays open.
  void unsubscribe();
  // Releases the topic and closes the connection: a leaving user's pushes end with the session.
  void unsubscribeAndDisconnect();

  // The current trading account changed.
  void onMTAccountManagerCurrentAccountChanged() { reconnect(); }

  // State ---
  const std::shared_ptr<OVWebSocket>& webSocket() const { return webSocket_; }
  // The current subscription's handle; empty when none.
  const std::string& identifier() const { return identifier_; }
  // The signed-in user's topic; empty when nobody with a user id is signed in.
  std::string topic() const;

  // Receiving: one frame's body, inside the delivery.
  virtual void p_onReceiveBody(const std::string& body) = 0;

 protected:
  explicit OVChatPushSubscriber(std::string topicPrefix) : topicPrefix_(std::move(topicPrefix)) {}
  // Follows the current trading account with the shared instance.
  static void followAccountChanges(const std::shared_ptr<OVChatPushSubscriber>& subscriber);

 private:
  void p_onSubAction();
  void dropConnection();

  std::string topicPrefix_;
  std::shared_ptr<OVWebSocket> webSocket_;
  std::string identifier_;
};
