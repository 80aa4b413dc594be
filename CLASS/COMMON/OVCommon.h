#pragma once
// Stand-in for the common screen helpers until the UI kit lands: only the screen now on top,
// which is none while no window exists. Main thread.

#include <memory>

class OVCommon {
 public:
  OVCommon() = delete;
  static std::shared_ptr<void> currentViewController() { return nullptr; }
};
