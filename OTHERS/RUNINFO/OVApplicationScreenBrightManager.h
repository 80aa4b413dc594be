#pragma once
// Stand-in for the keep-awake keeper of the application shell until it lands: whether it watches,
// and the application's idle-timer switch it guards. Main thread.

class OVApplicationScreenBrightManager {
 public:
  static OVApplicationScreenBrightManager& sharedManager() {
    static OVApplicationScreenBrightManager manager;
    return manager;
  }
  OVApplicationScreenBrightManager(const OVApplicationScreenBrightManager&) = delete;
  OVApplicationScreenBrightManager& operator=(const OVApplicationScreenBrightManager&) = delete;

  void startNotifing() { notifying_ = true; }
  void endNotifing() { notifying_ = false; }
  bool isNotifyingStandIn() const { return notifying_; }

  // Stand-in for the application's idle timer: disabled keeps the screen awake.
  void setIdleTimerDisabledStandIn(bool disabled) { idleTimerDisabled_ = disabled; }
  bool idleTimerDisabledStandIn() const { return idleTimerDisabled_; }

 private:
  OVApplicationScreenBrightManager() = default;
  bool notifying_ = false;
  bool idleTimerDisabled_ = false;
};
