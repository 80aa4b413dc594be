#pragma once
// Stand-in for the message-centre service until it lands: only the calls the session manager makes. Class operations
// only; completions on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

class OVAdvisoryNetwork : public OVBaseNetwork {
 public:
  // GET "/front/message/unread": whether unread messages exist.
  static QDLTask checkHasUnReadMessageWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                     OVCompletionClosure completion);
};
