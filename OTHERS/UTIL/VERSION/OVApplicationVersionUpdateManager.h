#pragma once
// The update check: asks the back end for the newest and the oldest allowed version and compares
// the application's own with both. Below the oldest: a popup that cannot be closed; below the
// newest: the same popup with a close button; otherwise the given text, if any. Class operations
// only; main thread only.

#include "UTIL/VERSION/OVApplicationVersionModel.h"

#include "UIKit/Controllers/ViewController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class OVApplicationVersionUpdateManager {
 public:
  OVApplicationVersionUpdateManager() = delete;

  // After `delay` seconds asks "/front/common/update", with the loading indicator over the
  // screen's view when `showLoading`; any answer but 200 with a version ends it silently.
  static void checkVersionUpdateOnController(const ui::ViewControllerPtr& controller, std::int64_t delay,
                                             bool showLoading, const std::optional<std::string>& noneUpdateToast);
  // The decision for the application's own version.
  static void p_showVersionAlert(const std::shared_ptr<const OVApplicationVersionModel>& model,
                                 const ui::ViewControllerPtr& controller,
                                 const std::optional<std::string>& noneUpdateToast);
  // The same for a given own version.
  static void p_showVersionAlert(const std::shared_ptr<const OVApplicationVersionModel>& model,
                                 const ui::ViewControllerPtr& controller,
                                 const std::optional<std::string>& noneUpdateToast, const std::string& ownVersion);
  // True when `newVersion` is higher: dotted parts compared as integers, a missing part as 0
  // (so 1.10 is higher than 1.9 and 1.2 equals 1.2.0).
  static bool compareOldVersion(const std::optional<std::string>& oldVersion,
                                const std::optional<std::string>& newVersion);
};
