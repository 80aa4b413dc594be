#include "NETWORK/NETWORK/OVNetWorkConfig.h"

#include "CATEGORY/NSObject+JSON.h"
#include "CATEGORY/NSString+Base64.h"
#include "Foundation/Clock.h"
#include "Foundation/JsonCoercion.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Wipe.h"
#include "NETWORK/NETWORK/ENCRYPT/DESEncryptor.h"
#include "NETWORK/NETWORK/ENCRYPT/OVBodyKeyTableSetting.h"
#include "RUNINFO/OVApplicationConfigSetting.h"

#include <cmath>
#include <mutex>

namespace {

std::mutex& cacheMutex() {
  static std::mutex m;
  return m;
}
std::optional<std::string>& cachedGeneralParam() {
  static std::optional<std::string> cached;
  return cached;
}

void observeAdvertisingIdentifier() {
  static std::once_flag once;
  std::call_once(once, [] {
    static foundation::NotificationCenter::Token token = foundation::NotificationCenter::defaultCenter().addObserver(
        "kIDFADidChangeNotification", [](const foundation::Notification&) { OVNetWorkConfig::reset(); });
  });
}

std::string formValue(const boost::json::value& v) {
  if (v.is_string()) return mx_stringByURLEncode(std::string_view(v.get_string()));
  // Lists and objects travel as their JSON text, encoded so the form stays parseable.
  if (v.is_array() || v.is_object()) return mx_stringByURLEncode(mx_JSONString(v).value_or(""));
  return QDLNetWorkManager::parameterText(v);
}

}  // namespace

QDLHeaders OVNetWorkConfig::requestGeneralDeviceInfoHeaderFiled() {
  observeAdvertisingIdentifier();
  std::lock_guard lock(cacheMutex());
  auto& cached = cachedGeneralParam();
  if (!cached) cached = mx_JSONString(OVApplicationConfigSetting::networkDeviceInfoConfig()).value_or("");
  return {{"GeneralParam", *cached}};
}

void OVNetWorkConfig::resetGeneralDeviceInfoHeaderFiled() {
  std::lock_guard lock(cacheMutex());
  cachedGeneralParam().reset();
}

void OVNetWorkConfig::reset() { resetGeneralDeviceInfoHeaderFiled(); }

QDLHeaders OVNetWorkConfig::requestAppAccountHeaderFiled(const std::optional<std::string>& token) {
  if (token && !token->empty()) return {{"Authorization", "Bearer " + *token}};
  return {{"Authorization", ""}};
}

std::string OVNetWorkConfig::serializedArgument(const std::optional<QDLParams>& parms, unsigned method) {
  if (method == 1) {
    std::string text;
    if (!parms) return text;
    for (const auto& [key, value] : *parms) {
      if (!text.empty()) text += '&';
      text.append(key.data(), key.size());
      text += '=';
      text += formValue(value);
    }
    return text;
  }
  if (method == 2) return mx_JSONString(parms ? *parms : QDLParams{}).value_or("");
  return "";
}

QDLParams OVNetWorkConfig::encryptRequestArgument(const std::optional<QDLParams>& parms) {
  return encryptRequestArgument(parms, 1);
}

QDLParams OVNetWorkConfig::encryptRequestArgument(const std::optional<QDLParams>& parms, unsigned method) {
  std::string plaintext = serializedArgument(parms, method);
  const foundation::WipeOnExit wipePlaintext(plaintext);
  return encryptRequestArgumentString(plaintext);
}

std::string OVNetWorkConfig::currentStamp() {
  const double ms = std::round(foundation::Clock::current().secondsSince1970() * 1000);
  return std::to_string(static_cast<std::int64_t>(ms));
}

QDLParams OVNetWorkConfig::encryptRequestArgumentString(std::string_view text) {
  return encryptRequestArgumentString(text, currentStamp());
}

QDLParams OVNetWorkConfig::encryptRequestArgumentString(std::string_view text, const std::string& stamp) {
  return {{"data", DESEncryptor::ov_ecrypt(text, stamp, OVBodyKeyTableSetting::current())}, {"stamp", stamp}};
}

std::optional<std::string> OVNetWorkConfig::urlWithDomian(std::string_view domain, std::string_view path) {
  if (domain.empty() || path.empty()) return std::nullopt;
  std::string url(domain);
  if (path.front() != '/') url += '/';
  url += path;
  return url;
}
