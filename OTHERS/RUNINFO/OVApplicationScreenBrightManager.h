#pragma once
// The keep-awake watch: while it runs, whenever something else (a video player, a system screen)
// re-enables the application's idle timer, it disables it again, so the screen stays awake as
// the keep-awake setting asks. At most one watch runs. One per process; main thread only.

#include <cstdint>

class OVApplicationScreenBrightManager {
 public:
  static OVApplicationScreenBrightManager& sharedManager();
  OVApplicationScreenBrightManager(const OVApplicationScreenBrightManager&) = delete;
  OVApplicationScreenBrightManager& operator=(const OVApplicationScreenBrightManager&) = delete;
  // Ends the watch and lets the idle timer run again.
  ~OVApplicationScreenBrightManager();

  // Begins watching the idle-timer flag; a running watch adds nothing.
  void startNotifing();
  // Ends the watch; without one it does nothing.
  void endNotifing();
  bool isNotifing() const;

 private:
  OVApplicationScreenBrightManager() = default;
  std::uint64_t observer_ = 0;
};
