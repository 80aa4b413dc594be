#pragma once
// The application's one gateway to its REST back end: GET, POST, PUT and DELETE with per-request
// headers, parameters form- or JSON-encoded, and multipart uploads, handing back the raw response
// bytes or the error without reading either. Exchanges run in the transfer engine (libcurl, driven
// by its worker or by the thread starting one); completions run on the main queue. The shared
// instance and the JSON-body subclass live for the process; any thread may call them.

#include "UTIL/QDLNetWorkManager/QDLNetWorkError.h"
#include "UTIL/QDLNetWorkManager/QDLTransferEngine.h"
#include "UTIL/QDLNetWorkManager/QDLURLSessionTask.h"

#include <boost/json/object.hpp>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// How parameters become a request: form text (query for GET and DELETE, an
// "application/x-www-form-urlencoded" body otherwise) or a JSON body.
enum class QDLRequestSerializer { Form, Json };

using QDLHeaders = std::map<std::string, std::string>;
using QDLParams = boost::json::object;
// (raw response bytes or none, error or none); exactly one of the two is set.
using QDLCompletion = std::function<void(std::optional<std::string> responseObject, std::optional<QDLNetWorkError> error)>;
// (completed bytes, total bytes); called on the thread driving the transfer (the engine's worker,
// or one starting or cancelling a request).
using QDLProgress = std::function<void(std::int64_t completed, std::int64_t total)>;

class QDLNetWorkManager : public std::enable_shared_from_this<QDLNetWorkManager> {
 public:
  static constexpr double kDefaultTimeOut = 30;

  QDLNetWorkManager();
  virtual ~QDLNetWorkManager() = default;
  QDLNetWorkManager(const QDLNetWorkManager&) = delete;
  QDLNetWorkManager& operator=(const QDLNetWorkManager&) = delete;

  // The process-wide wrapper (form encoding, 30 s).
  static QDLNetWorkManager& sharedInstance();

  // Requests ---

  // Sends `method` ("GET", "POST", "PUT" or "DELETE", compared exactly). Another text sends
  // nothing, answers none and never completes (the REST pipeline answers that case itself).
  QDLTask requestWithUrl(const std::string& url, const std::optional<QDLParams>& parmars,
                         const std::optional<QDLHeaders>& httpHeadDic, const std::string& method,
                         QDLProgress progress, QDLCompletion onCompletionHander);
  // A multipart POST: every field a text part, then the bytes, when given, as the part "file"
  // named "upload.png" of type "image/png".
  QDLTask doUploadWithUrl(const std::string& url, const std::optional<std::string>& fileData,
                          const std::optional<QDLParams>& parmars, const std::optional<QDLHeaders>& httpHeadDic,
                          QDLProgress progress, QDLCompletion onCompletionHander);
  // The same with the file part read from `fileURL` (a local path) when the body is built, named by
  // `formDataPramars` "name", "fileName" and "mimeType" (defaults "file", "upload.png",
  // "image/png"); a file that cannot be read gives a request without a file part.
  QDLTask doUploadWithUrlFileURL(const std::string& url, const std::string& fileURL,
                                 const std::optional<QDLParams>& parmars,
                                 const std::optional<std::map<std::string, std::string>>& formDataPramars,
                                 const std::optional<QDLHeaders>& httpHeadDic, QDLProgress progress,
                                 QDLCompletion onCompletionHander);

  // Settings ---

  void setTimeOutInterval(double seconds);
  double timeOutInterval() const { return timeOutInterval_.load(); }
  void setRequestSerializer(QDLRequestSerializer serializer);
  QDLRequestSerializer requestSerializer() const { return serializer_.load(); }
  // The debug line per finished exchange (URL without its query; never parameters, bodies or
  // header values).
  void logEnable(bool enable) { logEnable_.store(enable); }
  void setLogEnable(bool enable) { logEnable_.store(enable); }
  bool isLogEnabled() const { return logEnable_.load(); }

  // Encoding, shared with tests and the benchmark ---

  // Form text of `params` in their order: "key=value" pairs joined by "&", both percent-encoded;
  // numbers in their shortest decimal text, booleans as 1 and 0, lists as "key[]=" pairs and
  // nested objects as "key[sub]=" pairs.
  static std::string formText(const QDLParams& params);
  // A scalar parameter as text: texts as they are, numbers in their shortest decimal text,
  // booleans as 1 and 0; "" for anything else.
  static std::string parameterText(const boost::json::value& value);

 private:
  // Adds the headers, time-out and log switch, and starts the exchange; the completion holds the
  // wrapper weakly and is dropped when the wrapper is gone.
  QDLTask send(QDLTransfer transfer, const std::optional<QDLHeaders>& headers, QDLCompletion completion);
  QDLTask upload(const std::string& url, std::optional<QDLTransfer::Part> file, const std::optional<QDLParams>& parmars,
                 const std::optional<QDLHeaders>& httpHeadDic, QDLProgress progress, QDLCompletion completion);

  std::atomic<double> timeOutInterval_{0};
  std::atomic<QDLRequestSerializer> serializer_{QDLRequestSerializer::Form};
  std::atomic<bool> logEnable_{true};
};
