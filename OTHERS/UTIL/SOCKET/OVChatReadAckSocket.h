#pragma once
// Stand-in for the chat core's read-receipt socket until it lands (see ChatSocketStandIn).
// One instance; main thread.

#include "UTIL/SOCKET/ChatSocketStandIn.h"

class OVChatReadAckSocket : public ChatSocketStandIn {
 public:
  static OVChatReadAckSocket& shared();

 private:
  OVChatReadAckSocket() = default;
};
