#pragma once
// The one REST request pipeline: full URL from the run-time base URL, the two standard headers,
// the body mode (plain, encrypted form text, encrypted JSON text), the send through the HTTP
// wrapper, the envelope and model mapping, the session-ended (402) and account-restricted (540)
// codes, and the caller's completion on the main thread. Services derive from it and add class
// operations only. May be called on any thread; completions run on the main thread.

#include "NETWORK/NETWORK/OVResponse.h"
#include "UTIL/QDLNetWorkManager/QDLNetWorkManager.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

inline const std::string OVGETMODE = "GET";
inline const std::string OVPOSTMODE = "POST";
inline const std::string OVPUTMODE = "PUT";
inline const std::string OVDELETEMODE = "DELETE";

using OVCompletionClosure = std::function<void(const OVResponse&)>;

class OVBaseNetwork {
 public:
  OVBaseNetwork() = delete;

  // What every service's operations take: a text that may be left out, and the model class an
  // answer is parsed into, if any.
  using Text = std::optional<std::string>;
  using ModelClass = std::optional<OVModelClass>;

  // URLs ---

  // The run-time REST base URL joined with `path`; none when either is empty.
  static std::optional<std::string> urlWithSuffixPath(std::string_view path);
  static std::optional<std::string> urlwWithDomain(std::string_view domain, std::string_view path);

  // Requests ---

  // The standard call: POST and PUT encrypt their parameters into "data"/"stamp"; GET and DELETE
  // send them in the query. A missing URL is the caller's bug ("url can not be nil").
  static QDLTask doRequestWithUrl(const std::optional<std::string>& url, const std::optional<QDLParams>& parms,
                                  const std::string& method, const std::optional<OVModelClass>& modelClass,
                                  OVCompletionClosure completion);
  // true: body mode 1, false: mode 0.
  static QDLTask doRequestWithUrlEncryptParms(const std::optional<std::string>& url,
                                              const std::optional<QDLParams>& parms,
                                              const std::optional<QDLHeaders>& headFiled, const std::string& method,
                                              const std::optional<OVModelClass>& modelClass, bool encryptParms,
                                              OVCompletionClosure completion);
  // The core. Body mode 0 sends the parameters as they are, 1 as the encrypted form pair (30 s),
  // 2 as the encrypted JSON pair with JSON content headers (15 s); other values count as 0.
  // A method other than the four exact texts sends nothing and completes at once, queued on the
  // main queue, with the failure envelope.
  static QDLTask doRequestWithUrlEncryptMethod(const std::optional<std::string>& url,
                                               const std::optional<QDLParams>& parms,
                                               const std::optional<QDLHeaders>& headFiled, const std::string& method,
                                               const std::optional<OVModelClass>& modelClass, unsigned encryptMethod,
                                               OVCompletionClosure completion);

  // {"GeneralParam", "Authorization"} for the current session.
  static QDLHeaders generateRequestHeader();

  // The response stage: envelope, mapping, 402 and 540, a warning line for a failure (see
  // logFailedRequest), then the completion. `sentToken` is the token the request carried: 402
  // ends the session only when it is the current one. `url` names the request in the log.
  static void parseOCResponseObject(std::optional<std::string> responseObject, const std::optional<OVModelClass>& modelClass,
                                    const std::optional<QDLNetWorkError>& error, const OVCompletionClosure& completion,
                                    const std::string& sentToken, const std::string& url);
  // One warning line for a request that failed: its path, then the transport's error or the
  // answer's code; never parameters, headers or bodies. Nothing for code 200 or a cancellation.
  static void logFailedRequest(const std::string& url, const OVResponse& response,
                               const std::optional<QDLNetWorkError>& error);

  // A new parameter set with "accountId" of the current trading account (when it has one) under
  // the given parameters, which win.
  static QDLParams assembleAccountWithParms(const std::optional<QDLParams>& parms);
};
