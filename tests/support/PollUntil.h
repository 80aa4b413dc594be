#pragma once
// Test support: runs the main run loop until `done()` holds, checking it at least every few
// milliseconds even when nothing is posted (work on other threads that posts nothing back, such
// as a file removed on a background queue). False after `timeoutSeconds` of real time. Main thread.

#include "Foundation/RunLoop.h"

#include <chrono>
#include <functional>

namespace testsupport {

inline bool pollUntil(const std::function<bool()>& done, double timeoutSeconds = 20) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    foundation::RunLoop::main().runUntil(done, 0.005);
  }
  return true;
}

}  // namespace testsupport
