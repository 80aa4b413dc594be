#include "UTIL/QDLNetWorkManager/QDLNetWorkManager.h"

#include "Foundation/JsonCoercion.h"
#include "Foundation/PercentEncoding.h"

#include "Foundation/JsonText.h"

#include <fstream>
#include <iterator>

namespace {

const foundation::URLCharacterSet& formCharacters() { return foundation::URLCharacterSet::queryItem(); }

void appendPairs(std::string& out, const std::string& key, const boost::json::value& v) {
  if (v.is_array()) {
    for (const auto& item : v.get_array()) appendPairs(out, key + "[]", item);
    return;
  }
  if (v.is_object()) {
    for (const auto& [sub, item] : v.get_object()) appendPairs(out, key + "[" + std::string(sub) + "]", item);
    return;
  }
  if (!out.empty()) out += '&';
  out += foundation::addingPercentEncoding(key, formCharacters());
  out += '=';
  out += foundation::addingPercentEncoding(QDLNetWorkManager::parameterText(v), formCharacters());
}

bool knownMethod(const std::string& m) { return m == "GET" || m == "POST" || m == "PUT" || m == "DELETE"; }

}  // namespace

QDLNetWorkManager::QDLNetWorkManager() = default;

std::string QDLNetWorkManager::parameterText(const boost::json::value& v) {
  switch (v.kind()) {
    case boost::json::kind::string:
      return std::string(v.get_string());
    case boost::json::kind::bool_:
      return v.get_bool() ? "1" : "0";
    case boost::json::kind::int64:
      return std::to_string(v.get_int64());
    case boost::json::kind::uint64:
      return std::to_string(v.get_uint64());
    case boost::json::kind::double_:
      return foundation::numberText(v.get_double());
    default:
      return {};
  }
}

QDLNetWorkManager& QDLNetWorkManager::sharedInstance() {
  static const std::shared_ptr<QDLNetWorkManager> shared = std::make_shared<QDLNetWorkManager>();
  return *shared;
}

std::string QDLNetWorkManager::formText(const QDLParams& params) {
  std::string out;
  for (const auto& [key, value] : params) appendPairs(out, std::string(key), value);
  return out;
}

void QDLNetWorkManager::setTimeOutInterval(double seconds) { timeOutInterval_.store(seconds); }

void QDLNetWorkManager::setRequestSerializer(QDLRequestSerializer serializer) { serializer_.store(serializer); }

QDLTask QDLNetWorkManager::requestWithUrl(const std::string& url, const std::optional<QDLParams>& parmars,
                                          const std::optional<QDLHeaders>& httpHeadDic, const std::string& method,
                                          QDLProgress progress, QDLCompletion onCompletionHander) {
  if (!knownMethod(method)) return nullptr;
  QDLTransfer t;
  t.method = method;
  t.url = url;
  const bool inQuery = method == "GET" || method == "DELETE";
  if (inQuery) {
    if (parmars && !parmars->empty()) {
      t.url += url.find('?') == std::string::npos ? '?' : '&';
      t.url += formText(*parmars);
    }
    if (method == "GET" && progress) t.progress = std::move(progress);
  } else {
    if (requestSerializer() == QDLRequestSerializer::Json) {
      t.body = parmars ? foundation::jsonText(*parmars) : std::string("{}");
      t.headers.emplace_back("Content-Type", "application/json");
    } else {
      t.body = parmars ? formText(*parmars) : std::string();
      t.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    }
    if (method == "POST" && progress) {
      t.progress = std::move(progress);
      t.uploadProgress = true;
    }
  }
  return send(std::move(t), httpHeadDic, std::move(onCompletionHander));
}

QDLTask QDLNetWorkManager::doUploadWithUrl(const std::string& url, const std::optional<std::string>& fileData,
                                           const std::optional<QDLParams>& parmars,
                                           const std::optional<QDLHeaders>& httpHeadDic, QDLProgress progress,
                                           QDLCompletion onCompletionHander) {
  std::optional<QDLTransfer::Part> file;
  if (fileData) file = QDLTransfer::Part{"file", "upload.png", "image/png", *fileData};
  return upload(url, std::move(file), parmars, httpHeadDic, std::move(progress), std::move(onCompletionHander));
}

QDLTask QDLNetWorkManager::doUploadWithUrlFileURL(const std::string& url, const std::string& fileURL,
                                                  const std::optional<QDLParams>& parmars,
                                                  const std::optional<std::map<std::string, std::string>>& formDataPramars,
                                                  const std::optional<QDLHeaders>& httpHeadDic, QDLProgress progress,
                                                  QDLCompletion onCompletionHander) {
  auto described = [&](const char* key, const char* fallback) {
    if (formDataPramars) {
      auto it = formDataPramars->find(key);
      if (it != formDataPramars->end() && !it->second.empty()) return it->second;
    }
    return std::string(fallback);
  };
  std::optional<QDLTransfer::Part> file;
  std::ifstream in(fileURL, std::ios::binary);
  if (in) {
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.bad()) file = QDLTransfer::Part{described("name", "file"), described("fileName", "upload.png"),
                                            described("mimeType", "image/png"), std::move(bytes)};
  }
  return upload(url, std::move(file), parmars, httpHeadDic, std::move(progress), std::move(onCompletionHander));
}

QDLTask QDLNetWorkManager::upload(const std::string& url, std::optional<QDLTransfer::Part> file,
                                  const std::optional<QDLParams>& parmars, const std::optional<QDLHeaders>& httpHeadDic,
                                  QDLProgress progress, QDLCompletion completion) {
  QDLTransfer t;
  t.method = "POST";
  t.url = url;
  std::vector<QDLTransfer::Part> parts;
  if (parmars) {
    for (const auto& [key, value] : *parmars) parts.push_back({std::string(key), "", "", QDLNetWorkManager::parameterText(value)});
  }
  if (file) parts.push_back(std::move(*file));
  t.multipart = std::move(parts);
  if (progress) {
    t.progress = std::move(progress);
    t.uploadProgress = true;
  }
  return send(std::move(t), httpHeadDic, std::move(completion));
}

QDLTask QDLNetWorkManager::send(QDLTransfer transfer, const std::optional<QDLHeaders>& headers,
                                QDLCompletion completion) {
  if (headers) {
    for (const auto& [name, value] : *headers) {
      // Signed out the header dictionary holds an empty credential: a server gets none at all.
      if (name == "Authorization" && value.empty()) continue;
      // A header given by the caller replaces the encoder's own of the same name.
      std::erase_if(transfer.headers, [&](const auto& h) { return h.first == name; });
      transfer.headers.emplace_back(name, value);
    }
  }
  const double timeout = timeOutInterval();
  transfer.timeoutSeconds = timeout > 0 ? timeout : kDefaultTimeOut;
  transfer.logLine = isLogEnabled();
  std::weak_ptr<QDLNetWorkManager> weak = weak_from_this();
  return QDLTransferEngine::shared().start(
      std::move(transfer), [weak, completion = std::move(completion)](std::optional<std::string> body,
                                                                      std::optional<QDLNetWorkError> error) {
        if (weak.expired() || !completion) return;
        completion(std::move(body), std::move(error));
      });
}
