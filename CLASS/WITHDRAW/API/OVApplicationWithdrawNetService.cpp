#include "WITHDRAW/API/OVApplicationWithdrawNetService.h"

#include "WITHDRAW/ML/OVApplicationWithdrawInfoModel.h"

namespace {

using Text = OVApplicationWithdrawNetService::Text;

QDLTask send(const char* path, const std::optional<QDLParams>& p, const std::string& method,
             const std::optional<OVModelClass>& modelClass, OVCompletionClosure completion) {
  return OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath(path), p, method, modelClass,
                                         std::move(completion));
}

void addWhenGiven(QDLParams& p, const char* key, const Text& value) {
  if (value) p[key] = *value;
}

void addWhenNotEmpty(QDLParams& p, const char* key, const std::string& value) {
  if (!value.empty()) p[key] = value;
}

QDLParams zotaAccountParms(const Text& bankId, const Text& bankAccountNumber, const Text& verifyCode,
                           const Text& bankAccountType, const Text& bankBranch, const Text& bankRouteringNumber,
                           const Text& nameInKatakana) {
  QDLParams p{{"bankId", bankId.value_or("")},
              {"bankAccountNumber", bankAccountNumber.value_or("")},
              {"verifyCode", verifyCode.value_or("")}};
  addWhenGiven(p, "nameInKatakana", nameInKatakana);
  addWhenGiven(p, "bankAccountType", bankAccountType);
  addWhenGiven(p, "bankBranch", bankBranch);
  addWhenGiven(p, "bankRoutingNumber", bankRouteringNumber);
  return p;
}

}  // namespace

QDLTask OVApplicationWithdrawNetService::withdrawChannelWithModelClass(const ModelClass& modelClass,
                                                                      OVCompletionClosure completion) {
  return send("/pay/withdraw/common/channel", std::nullopt, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVApplicationWithdrawNetService::withdrawalPageInfoWithModelClass(const ModelClass& modelClass,
                                                                         const Text& channelId,
                                                                         OVCompletionClosure completion) {
  return send("/pay/withdraw/common/pageInfo", assembleAccountWithParms(QDLParams{{"channelId", channelId.value_or("")}}),
              OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVApplicationWithdrawNetService::getFeeInfoWithModelClass(const ModelClass& modelClass, const Text& type,
                                                                 const Text& channelId,
                                                                 OVCompletionClosure completion) {
  const QDLParams p{{"type", type.value_or("")}, {"channelId", channelId.value_or("")}};
  return send("/pay/withdraw/common/withdrawFeeInfo", p, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVApplicationWithdrawNetService::getDrawAccountInfoWithModelClass(const ModelClass& modelClass,
                                                                         OVCompletionClosure completion) {
  return send("/pay/withdraw/user/check", std::nullopt, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVApplicationWithdrawNetService::checkZotaWithModelClass(const ModelClass& modelClass,
                                                                OVCompletionClosure completion) {
  return send("/pay/withdraw/zota/account/check", std::nullopt, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVApplicationWithdrawNetService::calcuteDrawOrderWithMoney(const Text& money, const Text& channelId,
                                                                  const ModelClass& classModel,
                                                                  OVCompletionClosure completion) {
  const QDLParams p{{"money", money.value_or("")}, {"channelId", channelId.value_or("")}};
  return send("/pay/withdraw/common/calcOrder", p, OVGETMODE, classModel, std::move(completion));
}

QDLTask OVApplicationWithdrawNetService::doDrawWithMoney(const Text& money, const Text& channelId,
                                                        const ModelClass& classModel,
                                                        OVCompletionClosure completion) {
  const QDLParams p{{"money", money.value_or("")}, {"channelId", channelId.value_or("")}};
  return send("/pay/withdraw/common", assembleAccountWithParms(p), OVPOSTMODE, classModel, std::move(completion));
}

QDLTask OVApplicationWithdrawNetService::getDrawRcordListWithPageNo(int64_t pageNo, int64_t pageSize,
                                                                   const ModelClass& classModel,
                                                                   OVCompletionClosure completion) {
  const QDLParams p{{"pageNum", pageNo}, {"pageSize", pageSize}};
  return send("/pay/withdraw/common/records", p, OVGETMODE, classModel, std::move(completion));
}

QDLTask OVApplicationWithdrawNetService::getDrawRcordDetailWithDrawNo(const Text& withdrawNo,
                                                                     const ModelClass& classModel,
                                                                     OVCompletionClosure completion) {
  return send("/pay/withdraw/common/detail", QDLParams{{"withdrawNo", withdrawNo.value_or("")}}, OVGETMODE,
              classModel, std::move(completion));
}

QDLTask OVApplicationWithdrawNetService::cancelWithdrawWithNo(const Text& withdrawNo, OVCompletionClosure completion) {
  return send("/pay/withdraw/common/cancel", QDLParams{{"withdrawNo", withdrawNo.value_or("")}}, OVPUTMODE,
              std::nullopt, std::move(completion));
}

QDLParams OVApplicationWithdrawNetService::drawAccountParms(const OVApplicationWithdrawInfoModel& m,
                                                            const Text& verfiCode) {
  // A payee without gender goes as "FEMALE", the value the server takes then.
  QDLParams p{{"address", m.address},   {"bankId", m.bankId},       {"cardBank", m.cardBank},
              {"city", m.city},         {"email", m.email},         {"firstname", m.firstname},
              {"lastname", m.lastname}, {"phone", m.phone},         {"gender", m.gender.empty() ? "FEMALE" : m.gender},
              {"locationId", m.locationId}, {"cardNumber", m.cardNumber}};
  addWhenNotEmpty(p, "branchName", m.branchName);
  addWhenNotEmpty(p, "branchCode", m.branchCode);
  addWhenGiven(p, "verifyCode", verfiCode);
  // Optional fields travel only when the payee has them.
  for (const auto& [key, value] : {std::pair{"birthdayDate", &m.birthdayDate}, {"issueDate", &m.issueDate},
                                   {"expireDate", &m.expireDate}, {"middlename", &m.middlename},
                                   {"postcode", &m.postcode}, {"state", &m.state}, {"cpf", &m.cpf},
                                   {"accountType", &m.accountType}, {"accountTypeDesc", &m.accountTypeDesc}})
    addWhenNotEmpty(p, key, *value);
  return p;
}

QDLTask OVApplicationWithdrawNetService::addOrUpdateDrawAccount(const OVApplicationWithdrawInfoModel& model,
                                                               const Text& verfiCode, bool update,
                                                               const ModelClass& classModel,
                                                               OVCompletionClosure completion) {
  return send(update ? "/pay/withdraw/user/update" : "/pay/withdraw/user/add", drawAccountParms(model, verfiCode),
              OVPOSTMODE, classModel, std::move(completion));
}

QDLTask OVApplicationWithdrawNetService::getEpayCardAccountTypeWithModelClass(const ModelClass& modelClass,
                                                                             OVCompletionClosure completion) {
  return send("/pay/withdraw/user/accountType", std::nullopt, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVApplicationWithdrawNetService::getDrawBankListWithClassModel(const ModelClass& classModel,
                                                                      OVCompletionClosure completion) {
  return send("/pay/withdraw/banks", std::nullopt, OVGETMODE, classModel, std::move(completion));
}

QDLTask OVApplicationWithdrawNetService::getZotaBankListWithModelClass(const ModelClass& modelClass,
                                                                      const Text& channel, const Text& operationType,
                                                                      OVCompletionClosure completion) {
  const QDLParams p{{"channel", channel.value_or("")}, {"operationType", operationType.value_or("")}};
  return send("/pay/bank/list", p, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVApplicationWithdrawNetService::getZotaCardAccountTypeWithModelClass(const ModelClass& modelClass,
                                                                             OVCompletionClosure completion) {
  return send("/pay/withdraw/zota/account/accountType", std::nullopt, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVApplicationWithdrawNetService::addZotaWithdrawalBankCardWithId(
    const Text& bankId, const Text& bankAccountNumber, const Text& verifyCode, const Text& bankAccountType,
    const Text& bankBranch, const Text& bankRouteringNumber, const Text& nameInKatakana,
    OVCompletionClosure completion) {
  return send("/pay/withdraw/zota/account/add",
              zotaAccountParms(bankId, bankAccountNumber, verifyCode, bankAccountType, bankBranch, bankRouteringNumber,
                               nameInKatakana),
              OVPOSTMODE, std::nullopt, std::move(completion));
}

QDLTask OVApplicationWithdrawNetService::updateZotaWithdrawalBankCardWithId(
    const Text& bankId, const Text& bankAccountNumber, const Text& verifyCode, const Text& bankAccountType,
    const Text& bankBranch, const Text& bankRouteringNumber, const Text& nameInKatakana,
    OVCompletionClosure completion) {
  return send("/pay/withdraw/zota/account/update",
              zotaAccountParms(bankId, bankAccountNumber, verifyCode, bankAccountType, bankBranch, bankRouteringNumber,
                               nameInKatakana),
              OVPOSTMODE, std::nullopt, std::move(completion));
}

QDLTask OVApplicationWithdrawNetService::getZotaWithdrawalBankCardWithModelClass(const ModelClass& modelClass,
                                                                                OVCompletionClosure completion) {
  return send("/pay/withdraw/zota/account/query", std::nullopt, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVApplicationWithdrawNetService::getRiskAmountOnCompletionBlock(OVCompletionClosure completion) {
  return send("/pay/withdraw/risk", assembleAccountWithParms(std::nullopt), OVGETMODE, std::nullopt,
              std::move(completion));
}
