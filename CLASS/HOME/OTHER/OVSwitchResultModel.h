#pragma once
// One per-user switch: its type number, its name on the back end and the cached state. A plain
// record held by the switch cache; main thread.

#include <cstdint>
#include <string>

class OVSwitchResultModel {
 public:
  explicit OVSwitchResultModel(std::uint64_t type);

  std::uint64_t type = 0;
  std::string keyString;  // "" for a type the back end does not know
  bool on = false;

  void reset() { on = false; }
  // The back end's name of `type`, "" for any other type.
  static std::string keyForType(std::uint64_t type);
};
