#include "LIVE/API/OVLiveStreamingNetService.h"

#include "CATEGORY/NSObject+JSON.h"

namespace {

QDLTask request(const char* path, QDLParams parms, const std::string& method, const std::optional<OVModelClass>& modelClass,
                OVCompletionClosure completion) {
  return OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath(path), std::move(parms), method, modelClass,
                                         std::move(completion));
}

}  // namespace

// Lists ---

QDLTask OVLiveStreamingNetService::livingListWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                           OVCompletionClosure completion) {
  return request("/live/livingList", assembleAccountWithParms(std::nullopt), OVGETMODE, modelClass,
                 std::move(completion));
}

QDLTask OVLiveStreamingNetService::broadcastWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                          OVCompletionClosure completion) {
  return request("/live/columnList", QDLParams{}, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVLiveStreamingNetService::playbackListWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                             std::int64_t pageNo, std::int64_t pageSize,
                                                             const std::optional<std::string>& columnId,
                                                             OVCompletionClosure completion) {
  QDLParams parms{{"pageNo", pageNo}, {"pageSize", pageSize}};
  if (columnId) parms["columnId"] = *columnId;
  return request("/live/playbackList", std::move(parms), OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVLiveStreamingNetService::subscribeWithId(std::int64_t columnId, bool flag, OVCompletionClosure completion) {
  return request("/live/orderColumn", QDLParams{{"columnId", columnId}, {"orderFlag", flag}}, OVPOSTMODE, std::nullopt,
                 std::move(completion));
}

// One record ---

QDLTask OVLiveStreamingNetService::recordDetailWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                             std::int64_t recordId, OVCompletionClosure completion) {
  return request("/live/recordDetail", QDLParams{{"recordId", recordId}}, OVGETMODE, modelClass,
                 std::move(completion));
}

QDLTask OVLiveStreamingNetService::addPageviewsWithRecordId(std::int64_t recordId, OVCompletionClosure completion) {
  return request("/live/addPageviews", QDLParams{{"recordId", recordId}}, OVPOSTMODE, std::nullopt,
                 std::move(completion));
}

QDLTask OVLiveStreamingNetService::repeatSupportWithRecordId(const std::optional<std::string>& recordId,
                                                            OVCompletionClosure completion) {
  return request("/live/repeatSupport", QDLParams{{"recordId", recordId.value_or("")}}, OVPOSTMODE, std::nullopt,
                 std::move(completion));
}

QDLTask OVLiveStreamingNetService::uploadLiveInfoWithDirection(const std::string& direction,
                                                              const std::optional<std::string>& recordId,
                                                              const std::string& time, OVCompletionClosure completion) {
  return request("/live/uploadLiveInfo",
                 QDLParams{{"recordId", recordId.value_or("")}, {"direction", direction}, {"time", time}}, OVPOSTMODE,
                 std::nullopt, std::move(completion));
}

// Quiz ---

QDLTask OVLiveStreamingNetService::getQuestionListWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                                const std::optional<std::string>& recordId,
                                                                OVCompletionClosure completion) {
  return request("/live/questionList", QDLParams{{"recordId", recordId.value_or("")}}, OVGETMODE, modelClass,
                 std::move(completion));
}

QDLTask OVLiveStreamingNetService::submitAnswerWithAnswerList(const boost::json::array& answerList,
                                                             const std::optional<std::string>& recordId,
                                                             OVCompletionClosure completion) {
  QDLParams parms{{"recordId", recordId.value_or("")}, {"answerList", mx_JSONString(answerList).value_or("[]")}};
  return request("/live/submitAnswer", std::move(parms), OVPOSTMODE, std::nullopt, std::move(completion));
}

// Watch-time rewards ---

QDLTask OVLiveStreamingNetService::rewardProgressWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                               const std::optional<std::string>& recordId,
                                                               OVCompletionClosure completion) {
  return request("/live/rewardProgress", QDLParams{{"recordId", recordId.value_or("")}}, OVGETMODE, modelClass,
                 std::move(completion));
}

QDLTask OVLiveStreamingNetService::receiveWatchRewardWithRecordId(const std::optional<std::string>& recordId,
                                                                 const std::string& time,
                                                                 OVCompletionClosure completion) {
  return request("/live/receiveWatchReward", QDLParams{{"recordId", recordId.value_or("")}, {"time", time}},
                 OVPOSTMODE, std::nullopt, std::move(completion));
}

// Room chat ---

QDLTask OVLiveStreamingNetService::lastChatListWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                             const std::string& roomId, const std::string& length,
                                                             const std::optional<std::string>&,
                                                             OVCompletionClosure completion) {
  return request("/im/lastList", QDLParams{{"roomId", roomId}, {"length", length}}, OVGETMODE, modelClass,
                 std::move(completion));
}

QDLTask OVLiveStreamingNetService::hosterMessageList(const std::optional<OVModelClass>& modelClass,
                                                    const std::string& roomId, const std::string& length,
                                                    const std::optional<std::string>& msgId,
                                                    OVCompletionClosure completion) {
  QDLParams parms{{"roomId", roomId}, {"length", length}};
  if (msgId && !msgId->empty()) parms["id"] = *msgId;
  return request("/im/houseMasterList", std::move(parms), OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVLiveStreamingNetService::sendChatMsgWithRoomId(const std::string& roomId, const std::string& content,
                                                        OVCompletionClosure completion) {
  return request("/im/sendMsg", QDLParams{{"roomId", roomId}, {"content", content}}, OVPOSTMODE, std::nullopt,
                 std::move(completion));
}

QDLTask OVLiveStreamingNetService::getIsHoster(OVCompletionClosure completion) {
  return request("/im/houseMasterFlag", assembleAccountWithParms(std::nullopt), OVGETMODE, std::nullopt,
                 std::move(completion));
}
