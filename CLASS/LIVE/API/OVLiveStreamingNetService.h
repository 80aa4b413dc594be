#pragma once
// The live-stream REST service: the rooms on air, the coming broadcasts, a record's detail, the
// recordings, page views, likes, presence reports, the column subscription, the quiz, the
// watch-time rewards and the room chat. Class operations only, no state; completions on the
// main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <boost/json/array.hpp>

#include <cstdint>
#include <optional>
#include <string>

class OVLiveStreamingNetService : public OVBaseNetwork {
 public:
  // Lists ---
  // GET "/live/livingList" with the current account's "accountId" when it has one: the rooms on air.
  static QDLTask livingListWithModelClass(const std::optional<OVModelClass>& modelClass, OVCompletionClosure completion);
  // GET "/live/columnList": the coming broadcasts of the live columns.
  static QDLTask broadcastWithModelClass(const std::optional<OVModelClass>& modelClass, OVCompletionClosure completion);
  // GET "/live/playbackList" with "pageNo", "pageSize" and, when given, "columnId" as it is.
  static QDLTask playbackListWithModelClass(const std::optional<OVModelClass>& modelClass, std::int64_t pageNo,
                                            std::int64_t pageSize, const std::optional<std::string>& columnId,
                                            OVCompletionClosure completion);
  // POST "/live/orderColumn" with "columnId" and "orderFlag" (true subscribes).
  static QDLTask subscribeWithId(std::int64_t columnId, bool flag, OVCompletionClosure completion);

  // One record ---
  // GET "/live/recordDetail" with "recordId" as a number.
  static QDLTask recordDetailWithModelClass(const std::optional<OVModelClass>& modelClass, std::int64_t recordId,
                                            OVCompletionClosure completion);
  // POST "/live/addPageviews" with "recordId" as a number.
  static QDLTask addPageviewsWithRecordId(std::int64_t recordId, OVCompletionClosure completion);
  // POST "/live/repeatSupport": one like.
  static QDLTask repeatSupportWithRecordId(const std::optional<std::string>& recordId, OVCompletionClosure completion);
  // POST "/live/uploadLiveInfo": "IN", "HEARTBEAT" or "OUT" at `time` (milliseconds as text).
  static QDLTask uploadLiveInfoWithDirection(const std::string& direction, const std::optional<std::string>& recordId,
                                             const std::string& time, OVCompletionClosure completion);

  // Quiz ---
  // GET "/live/questionList" with "recordId" ("" when absent).
  static QDLTask getQuestionListWithModelClass(const std::optional<OVModelClass>& modelClass,
                                               const std::optional<std::string>& recordId,
                                               OVCompletionClosure completion);
  // POST "/live/submitAnswer" with "recordId" and "answerList", the JSON text of the list.
  static QDLTask submitAnswerWithAnswerList(const boost::json::array& answerList,
                                            const std::optional<std::string>& recordId, OVCompletionClosure completion);

  // Watch-time rewards ---
  // GET "/live/rewardProgress" with "recordId" ("" when absent).
  static QDLTask rewardProgressWithModelClass(const std::optional<OVModelClass>& modelClass,
                                              const std::optional<std::string>& recordId,
                                              OVCompletionClosure completion);
  // POST "/live/receiveWatchReward" with "recordId" and "time", the step's minutes as text.
  static QDLTask receiveWatchRewardWithRecordId(const std::optional<std::string>& recordId, const std::string& time,
                                                OVCompletionClosure completion);

  // Room chat ---
  // GET "/im/lastList" with "roomId" and "length"; the server takes no message id here.
  static QDLTask lastChatListWithModelClass(const std::optional<OVModelClass>& modelClass, const std::string& roomId,
                                            const std::string& length, const std::optional<std::string>& msgId,
                                            OVCompletionClosure completion);
  // GET "/im/houseMasterList" with "roomId", "length" and "id" when not empty.
  static QDLTask hosterMessageList(const std::optional<OVModelClass>& modelClass, const std::string& roomId,
                                   const std::string& length, const std::optional<std::string>& msgId,
                                   OVCompletionClosure completion);
  // POST "/im/sendMsg" with "roomId" and "content".
  static QDLTask sendChatMsgWithRoomId(const std::string& roomId, const std::string& content,
                                       OVCompletionClosure completion);
  // GET "/im/houseMasterFlag" with the current account's "accountId"; "data" is true for a host.
  static QDLTask getIsHoster(OVCompletionClosure completion);
};
