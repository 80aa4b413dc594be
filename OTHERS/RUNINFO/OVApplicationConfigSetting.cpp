#include "RUNINFO/OVApplicationConfigSetting.h"

#include "Foundation/Clock.h"
#include "Foundation/Date.h"
#include "Foundation/Log.h"
#include "Foundation/TimeZone.h"
#include "Foundation/UserDefaults.h"
#include "CATEGORY/NSString+Common.h"
#include "RUNINFO/OVApplicationIdentifiers.h"
#include "RUNINFO/OVApplicationScreenBrightManager.h"
#include "RUNINFO/OVSessionState.h"
#include "RUNINFO/OVSwitchTable.h"
#include "UIKit/Application/Application.h"
#include "UTIL/LOCALIZED/OVLocalized.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/QDLUtil/UUIDManager.h"

#include <unicode/locid.h>

#include <cmath>
#include <cstdlib>

namespace {

// Reserved names that never resolve: a build reaches no host until its deployment names one.
constexpr const char* kShippedFrontDomain = "https://api.vuvuz.invalid";
constexpr const char* kShippedSocketUrl = "wss://push.vuvuz.invalid";
constexpr const char* kShippedWebDomain = "https://www.vuvuz.invalid/";
constexpr const char* kShippedAppstoreID = "6444000000";

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool isLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "[::1]") return true;
  if (host.rfind("127.", 0) != 0) return false;
  return host.find_first_not_of("0123456789.") == std::string::npos;
}

// A deployment base URL from the environment, checked; the shipped value otherwise.
std::string deploymentURL(const char* variable, const char* shipped, std::string_view secure, std::string_view plain) {
  const char* value = std::getenv(variable);
  if (!value || !*value) return shipped;
  if (OVApplicationConfigSetting::isAcceptedBaseURL(value, secure, plain)) return value;
  foundation::log::error("{} is rejected: a base URL must use {} (plain {} only for a loopback host); keeping {}",
                         variable, secure, plain, shipped);
  return shipped;
}

std::string localeText() {
  const auto language = OVLocalized::sharedInstance().currentLanguage();
  if (!language) return "";
  if (*language == "zh-Hant-TW") return *language;
  return language->substr(0, language->find('-'));
}

double zoneOffsetHours() {
  const int seconds = foundation::TimeZone::defaultTimeZone().secondsFromGMT(foundation::Date::now());
  // Single precision as the back end has always received it, then one decimal place: 5.8 for 5:45.
  const float hours = static_cast<float>(seconds) / 3600.0f;
  return std::round(static_cast<double>(hours) * 10.0) / 10.0;
}

foundation::UserDefaults& defaults() { return foundation::UserDefaults::standardUserDefaults(); }

}  // namespace

bool OVApplicationConfigSetting::isAcceptedBaseURL(std::string_view url, std::string_view secure, std::string_view plain) {
  const auto sep = url.find("://");
  if (sep == std::string_view::npos) return false;
  const std::string scheme = lowered(url.substr(0, sep));
  std::string_view rest = url.substr(sep + 3);
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
  std::string host;
  if (authority.front() == '[') {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return false;
    host = std::string(authority.substr(0, close + 1));
  } else {
    host = lowered(authority.substr(0, authority.find(':')));
  }
  if (host.empty()) return false;
  if (scheme == secure) return true;
  return scheme == plain && isLoopbackHost(host);
}

boost::json::object OVApplicationConfigSetting::settingConfig() {
  return {
      {"appType", p_appType()},
      {"appstoreID", kShippedAppstoreID},
      {"minPwdLength", 8},
      {"maxPwdLength", 24},
      {"phoneLength", 3},
      {"frontDomain", deploymentURL("VUVUZ_FRONT_DOMAIN", kShippedFrontDomain, "https", "http")},
      {"market_socketUrl", deploymentURL("VUVUZ_SOCKET_URL", kShippedSocketUrl, "wss", "ws")},
      {"webDomain", deploymentURL("VUVUZ_WEB_DOMAIN", kShippedWebDomain, "https", "http")},
  };
}

boost::json::object OVApplicationConfigSetting::defaultRegionConfig() {
  return {{"code", "JP"}, {"desc", OVLocalizedString("Region_Japan")}, {"phoneCode", "81"}};
}

boost::json::object OVApplicationConfigSetting::networkDeviceInfoConfig() {
  const std::string deviceId = UUIDManager::UUID();
  auto& ids = OVApplicationIdentifiers::shared();
  return {
      {"appType", p_appType()},
      {"apiVersion", "9"},
      {"memberId", "3"},
      {"appVersion", QDLDeviceInfo::appVersion()},
      {"os", "IOS"},
      {"osVersion", QDLDeviceInfo::systemVersion()},
      {"deviceId", deviceId},
      {"aliasId", deviceId},
      {"origin", "IOS"},
      {"appChannel", "appstore"},
      {"channel", "appstore"},
      {"manufacturer", "Apple"},
      {"model", QDLDeviceInfo::phoneModel()},
      {"zoneOffset", zoneOffsetHours()},
      {"locale", localeText()},
      {"sysRegion", std::string(icu::Locale::getDefault().getCountry())},
      {"idfa", ids.idfa()},
      {"idfv", ids.idfv()},
      {"appsflyerId", ids.appsFlyerUID()},
  };
}

std::optional<std::string> OVApplicationConfigSetting::localSelectCacheRegion() {
  return defaults().stringForKey("kRegionCommonSelectCodeCache");
}
std::optional<std::string> OVApplicationConfigSetting::localSelectCacheBank() {
  return defaults().stringForKey("kBankCommonSelectIdCache");
}
std::optional<std::string> OVApplicationConfigSetting::old_localSelectCacheBank() {
  return defaults().stringForKey(appendUserID("kOldBankCommonSelectIdCache"));
}
void OVApplicationConfigSetting::updateLocalSelectRegion(const std::string& text) {
  defaults().setString(text, "kRegionCommonSelectCodeCache");
}
void OVApplicationConfigSetting::updateLocalSelectBank(const std::string& text) {
  defaults().setString(text, "kBankCommonSelectIdCache");
}
void OVApplicationConfigSetting::old_updateLocalSelectBank(const std::string& text) {
  defaults().setString(text, appendUserID("kOldBankCommonSelectIdCache"));
}

bool OVApplicationConfigSetting::enableQuickOpen() { return OVSwitchTable::switchForType(101); }
void OVApplicationConfigSetting::updateQuickOpen(bool on, std::function<void(bool)> completion) {
  OVSwitchTable::updateSwitchForType(101, on, std::move(completion));
}
bool OVApplicationConfigSetting::enableQuickClose() { return OVSwitchTable::switchForType(102); }
void OVApplicationConfigSetting::updateQuickClose(bool on, std::function<void(bool)> completion) {
  OVSwitchTable::updateSwitchForType(102, on, std::move(completion));
}

void OVApplicationConfigSetting::enableQuickFollow(const std::function<void(bool)>& block) {
  if (block) block(OVSessionState::autoFollow());
}

void OVApplicationConfigSetting::updateQuickFollow(bool on, std::function<void()> completionClosure) {
  OVSwitchTable::updateSwitchForType(100, on, [completionClosure = std::move(completionClosure)](bool) {
    if (completionClosure) completionClosure();
  });
}

bool OVApplicationConfigSetting::enableScreenBright() {
  const auto stored = defaults().stringForKey("k_Setting_ScreenBright");
  return !stored || *stored == "ENABLE";
}

void OVApplicationConfigSetting::updateScreenBright(bool on) {
  defaults().setString(on ? "ENABLE" : "DISABLE", "k_Setting_ScreenBright");
  auto& application = ui::Application::sharedApplication();
  auto& keeper = OVApplicationScreenBrightManager::sharedManager();
  if (on) {
    application.setIdleTimerDisabled(true);
    keeper.startNotifing();
  } else {
    // The keeper stops first, so it does not switch the idle timer off again.
    keeper.endNotifing();
    application.setIdleTimerDisabled(false);
  }
}
