#include "HOME/OTHER/OVSwitchManager.h"

std::vector<OVSwitchManager::Update>& OVSwitchManager::updatesStandIn() {
  static std::vector<Update> updates;
  return updates;
}

std::map<std::uint64_t, bool>& OVSwitchManager::statesStandIn() {
  static std::map<std::uint64_t, bool> states;
  return states;
}

bool OVSwitchManager::switchForType(std::uint64_t type) {
  auto it = statesStandIn().find(type);
  return it != statesStandIn().end() && it->second;
}

void OVSwitchManager::updateSwitchForType(std::uint64_t type, bool on, std::function<void()> completion) {
  updatesStandIn().push_back({type, on});
  statesStandIn()[type] = on;
  if (completion) completion();
}
