#pragma once
// The trading-account service: the account list, opening an account and its application, one
// account's capital, the MT5 password and download link, and the identity status. Unlike the
// trade services it adds no account by itself: operations that act on one take its id. Class
// operations only; completions on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

class OVTradeAccountNetService : public OVBaseNetwork {
 public:
  // Accounts ---

  // GET "/trade/account/list".
  static QDLTask getMTAccountListWithClassModel(const ModelClass& modelClass, OVCompletionClosure completion);
  // POST "/trade/account/open": "accountType" ("LIVE" or "DEMO"), "leverage" only when not empty.
  static QDLTask openMTAccountWithLiveStatus(const Text& accountType, const Text& leverage,
                                             const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/trade/account/open/info".
  static QDLTask getMTAccountOpenInfoWithClassModel(const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/trade/account/capital".
  static QDLTask getMTAccountCapital(const Text& accountId, const ModelClass& modelClass, OVCompletionClosure completion);

  // MT5 password and platform ---

  static QDLTask getMTAccountPwdByEmailWithAccountID(const Text& accountId, const ModelClass& modelClass,
                                                     OVCompletionClosure completion);
  static QDLTask getMTAccountPwdByPhoneWithAccountID(const Text& accountId, const ModelClass& modelClass,
                                                     OVCompletionClosure completion);
  static QDLTask changeMTAccountPwdWithAccountID(const Text& accountId, const Text& oldPwd, const Text& newPwd,
                                                 const ModelClass& modelClass, OVCompletionClosure completion);
  static QDLTask sendDownloadLinkToEmailWithAccountID(const Text& accountId, OVCompletionClosure completion);

  // Identity ---

  // GET "/user/info/identity/status".
  static QDLTask getKycStatusWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
};
