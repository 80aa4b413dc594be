#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include "COMMON/OVCommon.h"
#include "COMMON/POPUP/OVPopup.h"
#include "Foundation/Assert.h"
#include "Foundation/Dispatch.h"
#include "Foundation/RunLoop.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "NETWORK/NETWORK/OVNetWorkConfig.h"
#include "NETWORK/NETWORK/OVNetworkJsonManager.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {

bool knownMethod(const std::string& m) { return m == OVGETMODE || m == OVPOSTMODE || m == OVPUTMODE || m == OVDELETEMODE; }

void showAccountRestrictedPopup() {
  auto service = ZUDAlertAction::actionWithTitle(OVLocalizedString("Setting_Service_Title"), 1, [] {
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/service"), nullptr);
  });
  auto cancel = ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, nullptr);
  auto popup = OVPopup::viewWithTitle(OVLocalizedString("Account_Restricted"), OVLocalizedString("Account_Restricted_Desc"),
                                      {service, cancel});
  popup->ov_showAlertPopupOn(OVCommon::currentViewController());
}

// The token the headers carry, read back so the answer can tell whether it still is the session's.
std::string tokenOf(const QDLHeaders& headers) {
  auto it = headers.find("Authorization");
  if (it == headers.end() || it->second.rfind("Bearer ", 0) != 0) return "";
  return it->second.substr(7);
}

}  // namespace

std::optional<std::string> OVBaseNetwork::urlWithSuffixPath(std::string_view path) {
  return urlwWithDomain(OVApplicationRunInfo::sharedManager().settingModel()->frontDomain, path);
}

std::optional<std::string> OVBaseNetwork::urlwWithDomain(std::string_view domain, std::string_view path) {
  return OVNetWorkConfig::urlWithDomian(domain, path);
}

QDLHeaders OVBaseNetwork::generateRequestHeader() {
  QDLHeaders headers = OVNetWorkConfig::requestGeneralDeviceInfoHeaderFiled();
  for (auto& [name, value] : OVNetWorkConfig::requestAppAccountHeaderFiled(OVCustomerManager::sharedManager().token()))
    headers[name] = std::move(value);
  return headers;
}

QDLTask OVBaseNetwork::doRequestWithUrl(const std::optional<std::string>& url, const std::optional<QDLParams>& parms,
                                        const std::string& method, const std::optional<OVModelClass>& modelClass,
                                        OVCompletionClosure completion) {
  OV_ASSERT(url.has_value(), "url can not be nil");
  const unsigned mode = method == OVPOSTMODE || method == OVPUTMODE ? 1 : 0;
  return doRequestWithUrlEncryptMethod(url, parms, generateRequestHeader(), method, modelClass, mode, std::move(completion));
}

QDLTask OVBaseNetwork::doRequestWithUrlEncryptParms(const std::optional<std::string>& url,
                                                    const std::optional<QDLParams>& parms,
                                                    const std::optional<QDLHeaders>& headFiled, const std::string& method,
                                                    const std::optional<OVModelClass>& modelClass, bool encryptParms,
                                                    OVCompletionClosure completion) {
  return doRequestWithUrlEncryptMethod(url, parms, headFiled, method, modelClass, encryptParms ? 1 : 0,
                                       std::move(completion));
}

QDLTask OVBaseNetwork::doRequestWithUrlEncryptMethod(const std::optional<std::string>& url,
                                                     const std::optional<QDLParams>& parms,
                                                     const std::optional<QDLHeaders>& headFiled,
                                                     const std::string& method,
                                                     const std::optional<OVModelClass>& modelClass,
                                                     unsigned encryptMethod, OVCompletionClosure completion) {
  OV_ASSERT(url.has_value(), "url can not be nil");
  if (!knownMethod(method)) {
    // Nothing can be sent; the caller still hears of it, so no loading indicator waits for good.
    dispatch::main().async([completion = std::move(completion)] {
      if (completion) completion(OVResponse::failure());
    });
    return nullptr;
  }
  const std::string sentToken = headFiled ? tokenOf(*headFiled) : std::string();
  auto onDone = [modelClass, completion = std::move(completion), sentToken](std::optional<std::string> body,
                                                                          std::optional<QDLNetWorkError> error) {
    parseOCResponseObject(std::move(body), modelClass, error, completion, sentToken);
  };
  if (encryptMethod == 2) {
    QDLHeaders headers = headFiled.value_or(QDLHeaders{});
    headers["Content-Type"] = "application/json";
    headers["Accept"] = "application/json";
    return OVNetworkJsonManager::sharedInstance().requestWithUrl(
        *url, OVNetWorkConfig::encryptRequestArgument(parms, 2), headers, method, nullptr, std::move(onDone));
  }
  std::optional<QDLParams> body = parms;
  if (encryptMethod == 1) body = OVNetWorkConfig::encryptRequestArgument(parms);
  return QDLNetWorkManager::sharedInstance().requestWithUrl(*url, body, headFiled, method, nullptr, std::move(onDone));
}

void OVBaseNetwork::parseOCResponseObject(std::optional<std::string> responseObject,
                                          const std::optional<OVModelClass>& modelClass,
                                          const std::optional<QDLNetWorkError>& error,
                                          const OVCompletionClosure& completion, const std::string& sentToken) {
  std::shared_ptr<const std::string> raw;
  if (responseObject) raw = std::make_shared<const std::string>(std::move(*responseObject));
  auto response = std::make_shared<OVResponse>(OVResponse::responseResultWithOCResponseObject(raw, error, modelClass));

  if (response->responseCode == 402) {
    // Only an answer to the current session's token ends it: an answer to an old token, or to
    // a request sent while logged out, must not loop through log-out again.
    auto& session = OVCustomerManager::sharedManager();
    const auto current = session.token();
    if (!sentToken.empty() && current && *current == sentToken) session.logout();
  }
  if (response->responseCode == 540) dispatch::main().async(&showAccountRestrictedPopup);
  if (!completion) return;
  if (foundation::isMainThread()) {
    completion(*response);
  } else {
    dispatch::main().async([completion, response] { completion(*response); });
  }
}

QDLParams OVBaseNetwork::assembleAccountWithParms(const std::optional<QDLParams>& parms) {
  QDLParams out;
  const auto& account = OVTradeAccountManager::shardManager().currentAccount();
  if (account && !account->accountId.empty()) out["accountId"] = account->accountId;
  if (parms) {
    for (const auto& [key, value] : *parms) out[key] = value;
  }
  return out;
}
