#pragma once
// The signed-in user's read receipts ("/topic/message_read_ack_" + user id): a partner has read the
// user's messages in a conversation; each receipt reaches every listener at once (OVChatPushFeed).
// Connected or renewed only by user and account changes. One instance for the process
// (sharedInstance); main thread.

#include "CHAT/ML/DATA/OVIMMessagePayloadModels.h"
#include "UTIL/SOCKET/OVChatPushFeed.h"
#include "UTIL/SOCKET/OVChatReadAckSocketDelegate.h"

class OVChatReadAckSocket final : public OVChatPushFeed<OVChatReadAckSocket, OVChatReadAckSocketDelegate, OVIMReadAckModel,
                                                        &OVChatReadAckSocketDelegate::socket_onReceiveReadAck> {
 private:
  friend OVChatPushFeed;
  OVChatReadAckSocket() : OVChatPushFeed("/topic/message_read_ack_") {}
};
