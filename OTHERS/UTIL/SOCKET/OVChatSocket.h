#pragma once
// Stand-in for the chat core's new-message socket until it lands (see ChatSocketStandIn).
// One instance; main thread.

#include "UTIL/SOCKET/ChatSocketStandIn.h"

class OVChatSocket : public ChatSocketStandIn {
 public:
  static OVChatSocket& shared();

 private:
  OVChatSocket() = default;
};
