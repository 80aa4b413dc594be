#pragma once
// Questions about the device and the application bundle: the extra paddings of phones with a safe
// area (layout code everywhere), the hardware model (the request header's "model"), versions and
// names, and a first-launch test. Class operations only; main thread.

#include <string>

class QDLDeviceInfo {
 public:
  QDLDeviceInfo() = delete;

  // Safe area ---
  // A phone whose window has a bottom safe-area inset.
  static bool hasSafeArea();
  // The window's top inset minus the 20-point status bar; 0 without a safe area (may be -20).
  static double iPhoneXOffStatusBarPadding();
  static double iPhoneXOffBottomPadding();
  static double safeAreaTopAdapter(double value) { return value + iPhoneXOffStatusBarPadding(); }
  static double safeAreaBottomAdapter(double value) { return value + iPhoneXOffBottomPadding(); }

  // Bundle and device ---
  static std::string appBundleName();
  static std::string appBundleID();
  static std::string appVersion();
  static std::string appBuildVersion();
  // The machine field of uname(); "" when empty.
  static std::string phoneModel();
  // The operating system's release text.
  static std::string systemVersion();
  // Yes on the first call of an installation, no afterwards.
  static bool isFirstLaunch();
};
