#pragma once
// The built-in configuration: the settings table (deployment base URLs checked here), the default
// region, the device-information dictionary of the request header, a few stored picks and the
// keep-awake choice, and shortcuts to the per-user order switches. Class operations only; main
// thread, except networkDeviceInfoConfig (any thread).

#include "RUNINFO/OVThemeConfig.h"

#include <boost/json/object.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class OVApplicationConfigSetting {
 public:
  OVApplicationConfigSetting() = delete;

  // Tables ---

  static std::string p_appType() { return "VORKAPLENT"; }
  // The eight keys of the settings record. The base URLs come from the deployment
  // ($VUVUZ_FRONT_DOMAIN, $VUVUZ_SOCKET_URL, $VUVUZ_WEB_DOMAIN, else the shipped ones); one that
  // is not https/wss, or plain http/ws to a host other than loopback, is rejected with a log line
  // and the shipped value kept.
  static boost::json::object settingConfig();
  // {"code":"JP","desc": localised "Region_Japan","phoneCode":"81"}.
  static boost::json::object defaultRegionConfig();
  // The 19 keys of the "GeneralParam" header, collected afresh.
  static boost::json::object networkDeviceInfoConfig();
  // True for "https://host..." (or `secure`), or plain "http"/"ws" (`plain`) to a loopback host.
  static bool isAcceptedBaseURL(std::string_view url, std::string_view secure, std::string_view plain);
  // The 36 theme entries by property name, built afresh on each call (OVThemeConfig.cpp).
  static OVThemeConfig themeConfig();

  // Stored picks ---

  static std::optional<std::string> localSelectCacheRegion();
  static std::optional<std::string> localSelectCacheBank();
  // The EPAY bank picker's recent ids, kept apart for each signed-in user.
  static std::optional<std::string> old_localSelectCacheBank();
  static void updateLocalSelectRegion(const std::string& text);
  static void updateLocalSelectBank(const std::string& text);
  static void old_updateLocalSelectBank(const std::string& text);
  static void reset() {}

  // Switches and screen ---

  static bool enableQuickOpen();
  // `completion`, when given, learns whether the back end took the change.
  static void updateQuickOpen(bool on, std::function<void(bool success)> completion = {});
  static bool enableQuickClose();
  static void updateQuickClose(bool on, std::function<void(bool success)> completion = {});
  // Calls `block` at once with the current user record's auto-follow flag (false without one).
  static void enableQuickFollow(const std::function<void(bool)>& block);
  static void updateQuickFollow(bool on, std::function<void()> completionClosure);
  // True when "k_Setting_ScreenBright" holds "ENABLE" or nothing.
  static bool enableScreenBright();
  static void updateScreenBright(bool on);
};
