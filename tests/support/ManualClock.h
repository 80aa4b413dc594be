#pragma once
// Test support: installs a foundation::ManualClock as the process clock for one test and restores the
// previous clock afterwards. The main run loop is emptied on both sides, so timers and delayed blocks
// never leak from one test into the next. Main thread only.

#include "Foundation/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

class ScopedManualClock {
 public:
  explicit ScopedManualClock(double secondsSince1970 = foundation::ManualClock::kDefaultSecondsSince1970);
  ~ScopedManualClock();
  ScopedManualClock(const ScopedManualClock&) = delete;
  ScopedManualClock& operator=(const ScopedManualClock&) = delete;

  foundation::ManualClock& clock() { return *clock_; }
  void advance(double seconds) { clock_->advance(seconds); }
  double now() const { return clock_->now(); }

 private:
  std::shared_ptr<foundation::ManualClock> clock_;
  std::shared_ptr<foundation::Clock> previous_;
};

// A fixture for tests that move time by hand: `advance(2.5)` runs what falls due.
class ManualClockTest : public ::testing::Test {
 protected:
  foundation::ManualClock& clock() { return manual_.clock(); }
  void advance(double seconds) { manual_.advance(seconds); }
  double now() const { return manual_.now(); }

 private:
  ScopedManualClock manual_;
};

}  // namespace testsupport
