#include "LIVE/API/OVLiveStreamingNetService.h"

#include "CATEGORY/NSObject+JSON.h"

QDLTask OVLiveStreamingNetService::livingListWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                           OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/live/livingList"), assembleAccountWithParms(std::nullopt), OVGETMODE,
                          modelClass, std::move(completion));
}

QDLTask OVLiveStreamingNetService::recordDetailWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                             const std::optional<std::string>& recordId,
                                                             OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/live/recordDetail"), QDLParams{{"recordId", recordId.value_or("")}},
                          OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVLiveStreamingNetService::playbackListWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                             std::int64_t pageNo, std::int64_t pageSize,
                                                             const std::optional<std::string>& columnId,
                                                             OVCompletionClosure completion) {
  QDLParams parms{{"pageNo", pageNo}, {"pageSize", pageSize}};
  if (columnId) parms["columnId"] = *columnId;
  return doRequestWithUrl(urlWithSuffixPath("/live/playbackList"), parms, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVLiveStreamingNetService::subscribeWithId(std::int64_t columnId, bool flag, OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/live/orderColumn"), QDLParams{{"columnId", columnId}, {"orderFlag", flag}},
                          OVPOSTMODE, std::nullopt, std::move(completion));
}

QDLTask OVLiveStreamingNetService::getQuestionListWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                                const std::optional<std::string>& recordId,
                                                                OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/live/questionList"), QDLParams{{"recordId", recordId.value_or("")}},
                          OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVLiveStreamingNetService::submitAnswerWithAnswerList(const boost::json::array& answerList,
                                                             const std::optional<std::string>& recordId,
                                                             OVCompletionClosure completion) {
  QDLParams parms{{"recordId", recordId.value_or("")}, {"answerList", mx_JSONString(answerList).value_or("[]")}};
  return doRequestWithUrl(urlWithSuffixPath("/live/submitAnswer"), parms, OVPOSTMODE, std::nullopt,
                          std::move(completion));
}

QDLTask OVLiveStreamingNetService::rewardProgressWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                               const std::optional<std::string>& recordId,
                                                               OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/live/rewardProgress"), QDLParams{{"recordId", recordId.value_or("")}},
                          OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVLiveStreamingNetService::receiveWatchRewardWithRecordId(const std::optional<std::string>& recordId,
                                                                 const std::string& time,
                                                                 OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/live/receiveWatchReward"),
                          QDLParams{{"recordId", recordId.value_or("")}, {"time", time}}, OVPOSTMODE, std::nullopt,
                          std::move(completion));
}
