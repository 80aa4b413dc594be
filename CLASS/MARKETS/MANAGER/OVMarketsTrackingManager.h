#pragma once
// Stand-in for the movers poller until its feature lands: it only remembers that it was started.
// Main thread.

class OVMarketsTrackingManager {
 public:
  static OVMarketsTrackingManager& sharedManager() {
    static OVMarketsTrackingManager manager;
    return manager;
  }
  void startNotifying() { notifying = true; }
  bool notifying = false;
};
