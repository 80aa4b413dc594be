#pragma once
// Stand-in for the message-centre service until it lands: only the calls the session manager makes. Class operations
// only; completions on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

class OVAdvisoryNetwork : public OVBaseNetwork {
 public:
  // GET "/front/message/unread": whether unread messages exist.
  static QDLTask checkHasUnReadMessageWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                     OVCompletionClosure completion);
  // GET "/front/message/list" of a notification type ("" when none), a page (stand-in: OVAdvisoryNetworkMessageList.cpp).
  static QDLTask getMessageListWithType(const std::string& type, int64_t pageNo, int64_t pageSize,
                                        const std::optional<OVModelClass>& modelClass, OVCompletionClosure completion);
};
