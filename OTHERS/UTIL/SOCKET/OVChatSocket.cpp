#include "UTIL/SOCKET/OVChatSocket.h"

OVChatSocket& OVChatSocket::shared() {
  static OVChatSocket socket;
  return socket;
}
