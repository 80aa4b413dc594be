#pragma once
// The live-stream REST service: the rooms on air, a record's detail, the recordings list, the
// column subscription, the quiz and the watch-time rewards. Class operations only; completions
// on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <boost/json/array.hpp>

#include <cstdint>
#include <optional>
#include <string>

class OVLiveStreamingNetService : public OVBaseNetwork {
 public:
  // GET "/live/livingList" with the current account's "accountId" when it has one: the rooms on air.
  static QDLTask livingListWithModelClass(const std::optional<OVModelClass>& modelClass, OVCompletionClosure completion);
  // GET "/live/recordDetail" with "recordId" ("" when absent): one record.
  static QDLTask recordDetailWithModelClass(const std::optional<OVModelClass>& modelClass,
                                            const std::optional<std::string>& recordId, OVCompletionClosure completion);
  // GET "/live/playbackList" with "pageNo", "pageSize" and, when given, "columnId" as it is.
  static QDLTask playbackListWithModelClass(const std::optional<OVModelClass>& modelClass, std::int64_t pageNo,
                                            std::int64_t pageSize, const std::optional<std::string>& columnId,
                                            OVCompletionClosure completion);
  // POST "/live/orderColumn" with "columnId" and "orderFlag" (true subscribes).
  static QDLTask subscribeWithId(std::int64_t columnId, bool flag, OVCompletionClosure completion);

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
};
