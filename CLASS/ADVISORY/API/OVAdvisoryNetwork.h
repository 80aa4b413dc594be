#pragma once
// The message centre's notifications: the types with their summaries, the announcement summary,
// a type's messages and the announcements by pages, and the unread checks. Read-only GET calls
// through the REST client; it shows nothing itself. Class operations only; completions on the
// main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <cstdint>
#include <optional>
#include <string>

class OVAdvisoryNetwork : public OVBaseNetwork {
 public:
  // GET "/front/message/type": the types without the announcements.
  static QDLTask getMessageTypeListWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/front/message/notice/info": the announcement summary.
  static QDLTask getNoticeInfoWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/front/message/list": a page of one type's messages; no type sends "type" empty.
  static QDLTask getMessageListWithType(const std::optional<std::string>& type, std::int64_t pageNo,
                                        std::uint64_t pageSize, const ModelClass& modelClass,
                                        OVCompletionClosure completion);
  // GET "/front/message/notice/list": a page of announcements.
  static QDLTask getNoticeListWithPageNo(std::int64_t pageNo, std::uint64_t pageSize, const ModelClass& modelClass,
                                         OVCompletionClosure completion);
  // GET "/front/message/notice/unread": the unread announcements as decimal text.
  static QDLTask getNoticeUnreadCountWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/front/message/unread": whether any notification is unread.
  static QDLTask checkHasUnReadMessageWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
};
