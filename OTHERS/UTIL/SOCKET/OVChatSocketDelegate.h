#pragma once
// What a listener of the personal new-message push hears: every pushed message, at once, on the
// main thread, in registration order. A listener must not block.

#include "CHAT/ML/DATA/OVIMMessageDataModel.h"

class OVChatSocketDelegate {
 public:
  virtual ~OVChatSocketDelegate() = default;
  virtual void socket_onReceiveNewMessage(const OVIMMessageDataModel& message) = 0;
};
