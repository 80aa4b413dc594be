#pragma once
// A clock that moves only when a test advances it. Advancing runs the main run loop's due timers and
// delayed blocks in time order, each one seeing the clock at its own due time, so a 48-hour countdown
// runs in microseconds. Reads are thread-safe; advance() belongs to the main thread.

#include "Foundation/Clock.h"

#include <atomic>

namespace foundation {

class ManualClock final : public Clock {
 public:
  static constexpr double kDefaultSecondsSince1970 = 1700000000.0;  // 2023-11-14 22:13:20 UTC

  explicit ManualClock(double secondsSince1970 = kDefaultSecondsSince1970);
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;

  double now() const override;
  double secondsSince1970() const override;
  bool advancesByItself() const override { return false; }

  // Moves both readings forward by `seconds` (>= 0) and runs everything on the main run loop that
  // falls due on the way, in time order (ties: first scheduled first), honouring the loop's current
  // mode. Blocks posted with dispatch::main().async meanwhile run at the time they were posted.
  // This clock must be the current one; main thread only.
  void advance(double seconds);

  // Sets wall time alone, like a user changing the device time: no timer fires, now() stays.
  void setSecondsSince1970(double secondsSince1970);

 private:
  std::atomic<double> now_{0.0};
  std::atomic<double> wallOffset_;  // secondsSince1970() - now()
};

}  // namespace foundation
