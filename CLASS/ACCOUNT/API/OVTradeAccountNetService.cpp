#include "ACCOUNT/API/OVTradeAccountNetService.h"

namespace {

QDLTask send(const char* path, const std::optional<QDLParams>& p, const std::string& method,
             const std::optional<OVModelClass>& modelClass, OVCompletionClosure completion) {
  return OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath(path), p, method, modelClass,
                                         std::move(completion));
}

QDLParams account(const OVTradeAccountNetService::Text& accountId) {
  return QDLParams{{"accountId", accountId.value_or("")}};
}

}  // namespace

QDLTask OVTradeAccountNetService::getMTAccountListWithClassModel(const ModelClass& modelClass,
                                                                 OVCompletionClosure completion) {
  return send("/trade/account/list", std::nullopt, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVTradeAccountNetService::openMTAccountWithLiveStatus(const Text& accountType, const Text& leverage,
                                                              const ModelClass& modelClass,
                                                              OVCompletionClosure completion) {
  QDLParams p{{"accountType", accountType.value_or("")}};
  if (leverage && !leverage->empty()) p["leverage"] = *leverage;
  return send("/trade/account/open", p, OVPOSTMODE, modelClass, std::move(completion));
}

QDLTask OVTradeAccountNetService::getMTAccountOpenInfoWithClassModel(const ModelClass& modelClass,
                                                                     OVCompletionClosure completion) {
  return send("/trade/account/open/info", std::nullopt, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVTradeAccountNetService::getMTAccountCapital(const Text& accountId, const ModelClass& modelClass,
                                                      OVCompletionClosure completion) {
  return send("/trade/account/capital", account(accountId), OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVTradeAccountNetService::getMTAccountPwdByEmailWithAccountID(const Text& accountId,
                                                                      const ModelClass& modelClass,
                                                                      OVCompletionClosure completion) {
  return send("/trade/account/password/sendEmail", account(accountId), OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVTradeAccountNetService::getMTAccountPwdByPhoneWithAccountID(const Text& accountId,
                                                                      const ModelClass& modelClass,
                                                                      OVCompletionClosure completion) {
  return send("/trade/account/password/sendSms", account(accountId), OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVTradeAccountNetService::changeMTAccountPwdWithAccountID(const Text& accountId, const Text& oldPwd,
                                                                  const Text& newPwd, const ModelClass& modelClass,
                                                                  OVCompletionClosure completion) {
  QDLParams p = account(accountId);
  p["oldPassword"] = oldPwd.value_or("");
  p["newPassword"] = newPwd.value_or("");
  return send("/trade/account/password/change", p, OVPUTMODE, modelClass, std::move(completion));
}

QDLTask OVTradeAccountNetService::sendDownloadLinkToEmailWithAccountID(const Text& accountId,
                                                                       OVCompletionClosure completion) {
  return send("/trade/account/mt5/download/email", account(accountId), OVGETMODE, std::nullopt, std::move(completion));
}

QDLTask OVTradeAccountNetService::getKycStatusWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion) {
  return send("/user/info/identity/status", std::nullopt, OVGETMODE, modelClass, std::move(completion));
}
