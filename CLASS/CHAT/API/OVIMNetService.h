#pragma once
// Stand-in for the chat service until it lands: only the calls the session manager makes. Class operations
// only; completions on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

class OVIMNetService : public OVBaseNetwork {
 public:
  // GET "/chat/lastImUserInfo": the chat identity last used.
  static QDLTask getLastImUserInfoWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                 OVCompletionClosure completion);
  // GET "/chat/defaultCategoryUnreadCount" with "imUserId": the unread chat messages.
  static QDLTask getAllChatsUnreadCountWithImUserId(const std::string& imUserId, OVCompletionClosure completion);
};
