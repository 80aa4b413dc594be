#include "UTIL/SOCKET/OVChatReadAckSocket.h"

OVChatReadAckSocket& OVChatReadAckSocket::shared() {
  static OVChatReadAckSocket socket;
  return socket;
}
