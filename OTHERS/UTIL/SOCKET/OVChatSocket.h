#pragma once
// The signed-in user's new chat messages ("/topic/new_message_" + user id): every pushed message
// reaches each listener at once (OVChatPushFeed). The application connects it afresh on becoming
// active and drops its topic on resigning; user and account changes renew it. One instance for the
// process (sharedInstance); main thread.

#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "UTIL/SOCKET/OVChatPushFeed.h"
#include "UTIL/SOCKET/OVChatSocketDelegate.h"

class OVChatSocket final : public OVChatPushFeed<OVChatSocket, OVChatSocketDelegate, OVIMMessageDataModel,
                                                 &OVChatSocketDelegate::socket_onReceiveNewMessage> {
 private:
  friend OVChatPushFeed;
  OVChatSocket() : OVChatPushFeed("/topic/new_message_") {}
};
