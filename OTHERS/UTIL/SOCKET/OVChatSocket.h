#pragma once
// Stand-in for the chat core's new-message socket until it lands (see ChatSocketStandIn), with
// its listeners: every message handed to socket_onReceiveNewMessage reaches each of them.
// One instance; main thread.

#include "UTIL/GCDMulticastDelegate.h"
#include "UTIL/SOCKET/ChatSocketStandIn.h"
#include "UTIL/SOCKET/OVChatSocketDelegate.h"

#include <memory>

class OVChatSocket : public ChatSocketStandIn {
 public:
  static OVChatSocket& shared();
  static OVChatSocket& sharedInstance() { return shared(); }

  // Listeners (held weakly, called at once) ---
  void addDelegate(const std::shared_ptr<OVChatSocketDelegate>& delegate) { delegates_.addDelegate(delegate, nullptr); }
  void removeDelegate(const std::shared_ptr<OVChatSocketDelegate>& delegate) { delegates_.removeDelegate(delegate); }

  // A new message arrived: hands it to every listener.
  void socket_onReceiveNewMessage(const OVIMMessageDataModel& message) {
    delegates_.call(&OVChatSocketDelegate::socket_onReceiveNewMessage, message);
  }

 private:
  OVChatSocket() = default;
  GCDMulticastDelegate<OVChatSocketDelegate> delegates_;
};
