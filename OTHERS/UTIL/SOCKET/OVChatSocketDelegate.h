#pragma once
// What a listener of the personal new-message push hears. Optional operations (empty bodies);
// called at once, on the main thread, in registration order.

#include "CHAT/ML/DATA/OVIMMessageDataModel.h"

class OVChatSocketDelegate {
 public:
  virtual ~OVChatSocketDelegate() = default;
  virtual void socket_onReceiveNewMessage(const OVIMMessageDataModel& /*message*/) {}
};
