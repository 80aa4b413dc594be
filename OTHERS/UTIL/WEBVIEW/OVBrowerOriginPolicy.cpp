#include "UTIL/WEBVIEW/OVBrowerOriginPolicy.h"

#include "RUNINFO/OVApplicationRunInfo.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool isLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "[::1]" || host == "::1") return true;
  return host.rfind("127.", 0) == 0 && host.find_first_not_of("0123456789.") == std::string::npos;
}

bool isSecureEnough(const webkit::SecurityOrigin& origin) {
  if (origin.host.empty()) return false;
  return origin.protocol == "https" || (origin.protocol == "http" && isLoopbackHost(origin.host));
}

std::vector<webkit::SecurityOrigin> fromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? OVBrowerOriginPolicy::originsFromList(value) : std::vector<webkit::SecurityOrigin>{};
}

bool contains(const std::vector<webkit::SecurityOrigin>& origins, const webkit::SecurityOrigin& origin) {
  return std::find(origins.begin(), origins.end(), origin) != origins.end();
}

}  // namespace

std::vector<webkit::SecurityOrigin> OVBrowerOriginPolicy::originsFromList(std::string_view list) {
  std::vector<webkit::SecurityOrigin> out;
  std::size_t start = 0;
  while (start <= list.size()) {
    const auto comma = list.find(',', start);
    std::string entry(list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    entry.erase(0, entry.find_first_not_of(' '));
    entry.erase(entry.find_last_not_of(' ') + 1);
    if (!entry.empty()) {
      if (entry.find("://") == std::string::npos) entry = "https://" + entry;
      auto origin = webkit::SecurityOrigin::fromURL(entry);
      if (!origin.host.empty()) out.push_back(std::move(origin));
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return out;
}

std::vector<webkit::SecurityOrigin> OVBrowerOriginPolicy::brokerOrigins() {
  std::vector<webkit::SecurityOrigin> origins;
  if (const auto setting = OVApplicationRunInfo::sharedManager().settingModel()) {
    auto own = webkit::SecurityOrigin::fromURL(setting->webDomain);
    if (!own.host.empty()) origins.push_back(std::move(own));
  }
  for (auto& origin : fromEnvironment("VUVUZ_BROKER_WEB_HOSTS")) origins.push_back(std::move(origin));
  return origins;
}

std::vector<webkit::SecurityOrigin> OVBrowerOriginPolicy::paymentOrigins() {
  return fromEnvironment("VUVUZ_PAYMENT_WEB_HOSTS");
}

std::vector<webkit::SecurityOrigin> OVBrowerOriginPolicy::reachableOrigins(const std::optional<std::string>& openedURL) {
  auto origins = brokerOrigins();
  for (auto& origin : paymentOrigins()) origins.push_back(std::move(origin));
  if (openedURL && isLoadableFromLink(*openedURL)) origins.push_back(webkit::SecurityOrigin::fromURL(*openedURL));
  std::erase_if(origins, [](const webkit::SecurityOrigin& origin) { return !isSecureEnough(origin); });
  return origins;
}

bool OVBrowerOriginPolicy::isBrokerOrigin(const webkit::SecurityOrigin& origin) {
  return isSecureEnough(origin) && contains(brokerOrigins(), origin);
}

bool OVBrowerOriginPolicy::isLoadableFromLink(std::string_view url) {
  return isSecureEnough(webkit::SecurityOrigin::fromURL(url));
}

bool OVBrowerOriginPolicy::isBrokerFrame(const webkit::FrameInfo& frame) {
  return frame.isMainFrame && isBrokerOrigin(frame.securityOrigin);
}

bool OVBrowerOriginPolicy::isPresentationMessage(std::string_view name) {
  // Not "close": a foreign page or frame does not decide when the browser goes.
  static constexpr std::string_view kNames[] = {"toast", "showLoading", "showLoadingDialog", "getTheme", "getAppName",
                                                "getThemeColor"};
  return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

bool OVBrowerOriginPolicy::allowsMessage(std::string_view name, const webkit::FrameInfo& frame) {
  if (isPresentationMessage(name)) return true;
  if (isBrokerFrame(frame)) return true;
  if (name == "rechargeEvent")
    return frame.securityOrigin.protocol == "https" && contains(paymentOrigins(), frame.securityOrigin);
  return false;
}
