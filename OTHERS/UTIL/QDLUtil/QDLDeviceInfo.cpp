#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include "Foundation/Bundle.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/Application/Screen.h"

#include <sys/utsname.h>

namespace {
// The device reports no idiom of its own here, so it counts as a phone.
bool isPhone() { return true; }
}  // namespace

bool QDLDeviceInfo::hasSafeArea() { return isPhone() && ui::Screen::mainScreen().safeAreaInsets().bottom > 0; }

double QDLDeviceInfo::iPhoneXOffStatusBarPadding() {
  if (!isPhone() || !hasSafeArea()) return 0;
  return ui::Screen::mainScreen().safeAreaInsets().top - 20;
}

double QDLDeviceInfo::iPhoneXOffBottomPadding() {
  if (!isPhone() || !hasSafeArea()) return 0;
  return ui::Screen::mainScreen().safeAreaInsets().bottom;
}

std::string QDLDeviceInfo::appBundleName() { return foundation::Bundle::infoValue("CFBundleDisplayName").value_or(""); }
std::string QDLDeviceInfo::appBundleID() { return foundation::Bundle::infoValue("CFBundleIdentifier").value_or(""); }
std::string QDLDeviceInfo::appVersion() { return foundation::Bundle::infoValue("CFBundleShortVersionString").value_or(""); }
std::string QDLDeviceInfo::appBuildVersion() { return foundation::Bundle::infoValue("CFBundleVersion").value_or(""); }

std::string QDLDeviceInfo::phoneModel() {
  utsname name{};
  if (uname(&name) != 0) return "";
  return name.machine;
}

std::string QDLDeviceInfo::systemVersion() {
  utsname name{};
  if (uname(&name) != 0) return "";
  return name.release;
}

bool QDLDeviceInfo::isFirstLaunch() {
  const std::string id = appBundleID();
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  if (defaults.stringForKey(id) == id) return false;
  defaults.setString(id, id);
  return true;
}
