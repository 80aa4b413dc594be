#include "ADVISORY/API/OVAdvisoryNetwork.h"

namespace {

QDLTask get(const char* path, std::optional<QDLParams> params, const OVAdvisoryNetwork::ModelClass& modelClass,
            OVCompletionClosure completion) {
  return OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath(path), std::move(params), OVGETMODE,
                                         modelClass, std::move(completion));
}

}  // namespace

QDLTask OVAdvisoryNetwork::getMessageTypeListWithModelClass(const ModelClass& modelClass,
                                                            OVCompletionClosure completion) {
  return get("/front/message/type", std::nullopt, modelClass, std::move(completion));
}

QDLTask OVAdvisoryNetwork::getNoticeInfoWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion) {
  return get("/front/message/notice/info", std::nullopt, modelClass, std::move(completion));
}

QDLTask OVAdvisoryNetwork::getMessageListWithType(const std::optional<std::string>& type, std::int64_t pageNo,
                                                  std::uint64_t pageSize, const ModelClass& modelClass,
                                                  OVCompletionClosure completion) {
  return get("/front/message/list", QDLParams{{"pageNo", pageNo}, {"pageSize", pageSize}, {"type", type.value_or("")}},
             modelClass, std::move(completion));
}

QDLTask OVAdvisoryNetwork::getNoticeListWithPageNo(std::int64_t pageNo, std::uint64_t pageSize,
                                                   const ModelClass& modelClass, OVCompletionClosure completion) {
  return get("/front/message/notice/list", QDLParams{{"pageNo", pageNo}, {"pageSize", pageSize}}, modelClass,
             std::move(completion));
}

QDLTask OVAdvisoryNetwork::getNoticeUnreadCountWithModelClass(const ModelClass& modelClass,
                                                              OVCompletionClosure completion) {
  return get("/front/message/notice/unread", std::nullopt, modelClass, std::move(completion));
}

QDLTask OVAdvisoryNetwork::checkHasUnReadMessageWithModelClass(const ModelClass& modelClass,
                                                               OVCompletionClosure completion) {
  return get("/front/message/unread", std::nullopt, modelClass, std::move(completion));
}
