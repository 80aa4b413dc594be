#pragma once
// Stand-in for the per-user switch cache until it lands: each type's cached state in memory and
// the calls made to change one, so the configuration shortcuts have a real callee. Main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class OVSwitchManager {
 public:
  OVSwitchManager() = delete;

  static bool switchForType(std::uint64_t type);
  static void updateSwitchForType(std::uint64_t type, bool on, std::function<void()> completion);

  // Stand-in only: the changes asked for, in order.
  struct Update {
    std::uint64_t type;
    bool on;
  };
  static std::vector<Update>& updatesStandIn();
  static std::map<std::uint64_t, bool>& statesStandIn();
};
