#pragma once
// The withdrawal service: channels and their page information and fee rule, the payee checks of
// both channel kinds (EPAY payee details, ZOTA bank account), the preview and the submission, the
// records with detail and undo, the payee forms' account types, banks and saves, and the risk
// amount. Only the page information, the submission and the risk request carry the current
// trading account. An absent value is sent as empty text. Class operations only; completions on
// the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <cstdint>
#include <optional>
#include <string>

struct OVApplicationWithdrawInfoModel;

class OVApplicationWithdrawNetService : public OVBaseNetwork {
 public:
  // Channel and form ---

  // GET "/pay/withdraw/common/channel".
  static QDLTask withdrawChannelWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/pay/withdraw/common/pageInfo" with the current account.
  static QDLTask withdrawalPageInfoWithModelClass(const ModelClass& modelClass, const Text& channelId,
                                                  OVCompletionClosure completion);
  // GET "/pay/withdraw/common/withdrawFeeInfo".
  static QDLTask getFeeInfoWithModelClass(const ModelClass& modelClass, const Text& type, const Text& channelId,
                                          OVCompletionClosure completion);

  // Payee checks: 1001 none on file, 1002 must be updated ---

  // GET "/pay/withdraw/user/check": the EPAY payee details.
  static QDLTask getDrawAccountInfoWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/pay/withdraw/zota/account/check": the ZOTA bank account.
  static QDLTask checkZotaWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);

  // Withdrawing ---

  // GET "/pay/withdraw/common/calcOrder": the preview; "money" as typed.
  static QDLTask calcuteDrawOrderWithMoney(const Text& money, const Text& channelId, const ModelClass& classModel,
                                           OVCompletionClosure completion);
  // POST "/pay/withdraw/common" with the current account; "data" is the withdrawal number.
  // 1003 and 1004: a deposit must come first.
  static QDLTask doDrawWithMoney(const Text& money, const Text& channelId, const ModelClass& classModel,
                                 OVCompletionClosure completion);

  // Records ---

  // GET "/pay/withdraw/common/records".
  static QDLTask getDrawRcordListWithPageNo(int64_t pageNo, int64_t pageSize, const ModelClass& classModel,
                                            OVCompletionClosure completion);
  // GET "/pay/withdraw/common/detail".
  static QDLTask getDrawRcordDetailWithDrawNo(const Text& withdrawNo, const ModelClass& classModel,
                                              OVCompletionClosure completion);
  // PUT "/pay/withdraw/common/cancel".
  static QDLTask cancelWithdrawWithNo(const Text& withdrawNo, OVCompletionClosure completion);

  // EPAY payee ---

  // POST "/pay/withdraw/user/update" when `update`, else "/pay/withdraw/user/add", with the
  // same body: the always-sent fields, the branch only when not empty, the optional fields only
  // when present, and "verifyCode" only with a code. A payee without gender goes as "FEMALE".
  static QDLTask addOrUpdateDrawAccount(const OVApplicationWithdrawInfoModel& model, const Text& verfiCode,
                                        bool update, const ModelClass& classModel, OVCompletionClosure completion);
  // The body `addOrUpdateDrawAccount` sends.
  static QDLParams drawAccountParms(const OVApplicationWithdrawInfoModel& model, const Text& verfiCode);
  // GET "/pay/withdraw/user/accountType".
  static QDLTask getEpayCardAccountTypeWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/pay/withdraw/banks".
  static QDLTask getDrawBankListWithClassModel(const ModelClass& classModel, OVCompletionClosure completion);

  // ZOTA bank account ---

  // GET "/pay/bank/list".
  static QDLTask getZotaBankListWithModelClass(const ModelClass& modelClass, const Text& channel,
                                               const Text& operationType, OVCompletionClosure completion);
  // GET "/pay/withdraw/zota/account/accountType".
  static QDLTask getZotaCardAccountTypeWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
  // POST "/pay/withdraw/zota/account/add": bank, number and code always; katakana name, account
  // type, branch and routing number only when given.
  static QDLTask addZotaWithdrawalBankCardWithId(const Text& bankId, const Text& bankAccountNumber,
                                                 const Text& verifyCode, const Text& bankAccountType,
                                                 const Text& bankBranch, const Text& bankRouteringNumber,
                                                 const Text& nameInKatakana, OVCompletionClosure completion);
  // POST "/pay/withdraw/zota/account/update", as add.
  static QDLTask updateZotaWithdrawalBankCardWithId(const Text& bankId, const Text& bankAccountNumber,
                                                    const Text& verifyCode, const Text& bankAccountType,
                                                    const Text& bankBranch, const Text& bankRouteringNumber,
                                                    const Text& nameInKatakana, OVCompletionClosure completion);
  // GET "/pay/withdraw/zota/account/query".
  static QDLTask getZotaWithdrawalBankCardWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);

  // Account deletion ---

  // GET "/pay/withdraw/risk" with the current account; "data" holds "riskAmount".
  static QDLTask getRiskAmountOnCompletionBlock(OVCompletionClosure completion);
};
