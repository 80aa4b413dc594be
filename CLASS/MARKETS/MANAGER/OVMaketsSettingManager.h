#pragma once
// Stand-in for the quote display settings until the quote list lands: the flags only,
// kept in memory. One shared instance, main thread only.

#include <cstdint>

class OVMaketsSettingManager {
 public:
  static OVMaketsSettingManager& shared();

  bool showColor = false;       // price cells filled with the rise colour, price in white
  bool showUpdateTime = false;  // each quote's update time shown
  int64_t listStyle = 0;        // 0 classic, 1 change, 2 grid, 3 trend

  OVMaketsSettingManager(const OVMaketsSettingManager&) = delete;
  OVMaketsSettingManager& operator=(const OVMaketsSettingManager&) = delete;

 private:
  OVMaketsSettingManager() = default;
};
