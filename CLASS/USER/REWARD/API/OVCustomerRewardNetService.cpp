#include "USER/REWARD/API/OVCustomerRewardNetService.h"

namespace {

QDLTask send(const char* path, const std::optional<QDLParams>& parms, const std::string& method,
             const std::optional<OVModelClass>& modelClass, OVCompletionClosure completion) {
  return OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath(path), parms, method, modelClass,
                                         std::move(completion));
}

QDLParams page(int64_t pageNum, int64_t pageSize) { return {{"pageNum", pageNum}, {"pageSize", pageSize}}; }

}  // namespace

QDLTask OVCustomerRewardNetService::getBonusInfoWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                               OVCompletionClosure completion) {
  return send("/activity/bonus/bonusInfo", std::nullopt, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVCustomerRewardNetService::exchangeBonusWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                                OVCompletionClosure completion) {
  return send("/activity/bonus/bonusExchange", std::nullopt, OVPOSTMODE, modelClass, std::move(completion));
}

QDLTask OVCustomerRewardNetService::bonusRecordsWithPageNo(int64_t pageNo, int64_t pageSize,
                                                           const std::optional<OVModelClass>& modelClass,
                                                           OVCompletionClosure completion) {
  return send("/activity/bonus/bonusRecord", page(pageNo, pageSize), OVPOSTMODE, modelClass, std::move(completion));
}

QDLTask OVCustomerRewardNetService::bonusExchangeRecordsWithPageNo(int64_t pageNo, int64_t pageSize,
                                                                   const std::optional<OVModelClass>& modelClass,
                                                                   OVCompletionClosure completion) {
  return send("/activity/bonus/exchangeRecord", page(pageNo, pageSize), OVPOSTMODE, modelClass, std::move(completion));
}

QDLTask OVCustomerRewardNetService::bonusRecommandTaskWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                                     OVCompletionClosure completion) {
  return send("/activity/bonus/recommendTask", std::nullopt, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVCustomerRewardNetService::bonusFriendsHelpDetailWithPageNo(int64_t pageNo, int64_t pageSize,
                                                                     const std::optional<OVModelClass>& ModelClass,
                                                                     OVCompletionClosure completion) {
  return send("/activity/bonus/friendHelpDetail", page(pageNo, pageSize), OVGETMODE, ModelClass,
              std::move(completion));
}
