#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include "Foundation/Assert.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Log.h"
#include "Foundation/RunLoop.h"
#include "NETWORK/NETWORK/OVAccountRestrictedNotice.h"
#include "NETWORK/NETWORK/OVNetWorkConfig.h"
#include "NETWORK/NETWORK/OVNetworkJsonManager.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "RUNINFO/OVSessionState.h"

namespace {

bool knownMethod(const std::string& m) { return m == OVGETMODE || m == OVPOSTMODE || m == OVPUTMODE || m == OVDELETEMODE; }

// The token the headers carry, read back so the answer can tell whether it still is the session's.
std::string tokenOf(const QDLHeaders& headers) {
  auto it = headers.find("Authorization");
  if (it == headers.end() || it->second.rfind("Bearer ", 0) != 0) return "";
  return it->second.substr(7);
}

// The path of a request address, without scheme, host and query: what the log may name.
std::string pathOf(const std::string& url) {
  std::string_view rest(url);
  if (const auto scheme = rest.find("://"); scheme != std::string_view::npos) {
    rest.remove_prefix(scheme + 3);
    const auto slash = rest.find('/');
    rest = slash == std::string_view::npos ? std::string_view("/") : rest.substr(slash);
  }
  return std::string(rest.substr(0, rest.find_first_of("?#")));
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
  for (auto& [name, value] : OVNetWorkConfig::requestAppAccountHeaderFiled(OVSessionState::token()))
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
  auto onDone = [modelClass, completion = std::move(completion), sentToken, url = *url](
                    std::optional<std::string> body, std::optional<QDLNetWorkError> error) {
    parseOCResponseObject(std::move(body), modelClass, error, completion, sentToken, url);
  };
  if (encryptMethod == 2) {
    QDLHeaders headers = headFiled.value_or(QDLHeaders{});
    headers["Content-Type"] = "application/json";
    headers["Accept"] = "application/json";
    return OVNetworkJsonManager::sharedInstance().requestWithUrl(
        *url, OVNetWorkConfig::encryptRequestArgument(parms, 2), headers, method, nullptr, std::move(onDone));
  }
  if (encryptMethod == 1) {
    return QDLNetWorkManager::sharedInstance().requestWithUrl(*url, OVNetWorkConfig::encryptRequestArgument(parms),
                                                              headFiled, method, nullptr, std::move(onDone));
  }
  return QDLNetWorkManager::sharedInstance().requestWithUrl(*url, parms, headFiled, method, nullptr, std::move(onDone));
}

void OVBaseNetwork::parseOCResponseObject(std::optional<std::string> responseObject,
                                          const std::optional<OVModelClass>& modelClass,
                                          const std::optional<QDLNetWorkError>& error,
                                          const OVCompletionClosure& completion, const std::string& sentToken,
                                          const std::string& url) {
  std::shared_ptr<const std::string> raw;
  if (responseObject) raw = std::make_shared<const std::string>(std::move(*responseObject));
  auto response = std::make_shared<OVResponse>(OVResponse::responseResultWithOCResponseObject(raw, error, modelClass));
  logFailedRequest(url, *response, error);

  if (response->responseCode == 402) {
    // Only an answer to the current session's token ends it: an answer to an old token, or to
    // a request sent while logged out, must not loop through log-out again.
    OVSessionState::sessionEndedForToken(sentToken);
  }
  if (response->responseCode == 540) dispatch::main().async(&OVAccountRestrictedNotice::show);
  if (!completion) return;
  if (foundation::isMainThread()) {
    completion(*response);
  } else {
    dispatch::main().async([completion, response] { completion(*response); });
  }
}

void OVBaseNetwork::logFailedRequest(const std::string& url, const OVResponse& response,
                                    const std::optional<QDLNetWorkError>& error) {
  if (error && error->kind == QDLNetWorkError::Kind::Cancelled) return;
  if (error) {
    foundation::log::warn("request {} failed: {}", pathOf(url), error->description);
  } else if (response.responseCode != 200) {
    foundation::log::warn("request {} failed: code {}", pathOf(url), response.responseCode);
  }
}

QDLParams OVBaseNetwork::assembleAccountWithParms(const std::optional<QDLParams>& parms) {
  QDLParams out;
  if (auto accountId = OVSessionState::currentAccountId(); !accountId.empty()) out["accountId"] = std::move(accountId);
  if (parms) {
    for (const auto& [key, value] : *parms) out[key] = value;
  }
  return out;
}
