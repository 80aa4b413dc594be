#pragma once
// What a listener of the personal read-receipt push hears: every receipt, at once, on the main
// thread, in registration order. A listener must not block.

#include "CHAT/ML/DATA/OVIMMessagePayloadModels.h"

class OVChatReadAckSocketDelegate {
 public:
  virtual ~OVChatReadAckSocketDelegate() = default;
  virtual void socket_onReceiveReadAck(const OVIMReadAckModel& receipt) = 0;
};
