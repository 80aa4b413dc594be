#pragma once
// The process-wide popup list: a popup is shown when added and listed until its presenter has
// disappeared; then the first listed popup is asked to show again, so a popup whose screen was
// busy comes up once the one in front hides. Made before any popup shows; main thread only.

#include <memory>
#include <vector>

class OVBasePopup;

class OVApplicationBaseAlertGroup {
 public:
  static OVApplicationBaseAlertGroup& shared();
  OVApplicationBaseAlertGroup(const OVApplicationBaseAlertGroup&) = delete;
  OVApplicationBaseAlertGroup& operator=(const OVApplicationBaseAlertGroup&) = delete;

  // Shows the popup at once, then lists it; what is already listed or on screen is not looked at.
  static void add(const std::shared_ptr<OVBasePopup>& popup);
  // Unlists every entry of the popup, then asks the first one left to show.
  static void remove(const std::shared_ptr<OVBasePopup>& popup);

  std::vector<std::shared_ptr<OVBasePopup>> tasks;

 private:
  OVApplicationBaseAlertGroup() = default;
};
