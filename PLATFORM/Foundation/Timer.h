#pragma once
// A one-shot or repeating timer on the main run loop, in the loop's Default or Tracking mode or both
// (Common). The loop keeps a scheduled timer alive until it is invalidated, so a block that needs its
// owner captures it weakly. Fire dates are on the Clock::now() scale. Main thread only.

#include "Foundation/RunLoop.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

namespace foundation {

class Timer : public std::enable_shared_from_this<Timer> {
 public:
  using Block = std::function<void(Timer&)>;

  // A fire date that is always already due ("fire on the next pass") or never due ("parked").
  static constexpr double distantPast = -std::numeric_limits<double>::infinity();
  static constexpr double distantFuture = std::numeric_limits<double>::infinity();

  // Creation ---
  // Made and added to the main run loop in `mode`; first fires `interval` seconds from now.
  static std::shared_ptr<Timer> scheduledTimerWithTimeInterval(double interval, bool repeats, Block block,
                                                               RunLoopMode mode = RunLoopMode::Default);
  // Made but not scheduled; add it with RunLoop::main().addTimer(timer, mode).
  static std::shared_ptr<Timer> timerWithTimeInterval(double interval, bool repeats, Block block);

  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Control ---
  // Runs the block now. A one-shot timer is then invalidated; a repeating one keeps its schedule.
  void fire();
  // Stops the timer for good and releases the block; safe inside the timer's own block.
  void invalidate();
  bool isValid() const { return valid_; }
  // Moves the next firing: distantPast fires on the next pass, distantFuture parks the timer.
  // A repeating timer keeps its interval from the new date.
  void setFireDate(double date);
  double fireDate() const { return fireDate_; }

  double timeInterval() const { return interval_; }
  bool repeats() const { return repeats_; }

 private:
  friend class RunLoop;
  Timer(double interval, bool repeats, Block block);

  // Called by the loop when the timer is due at `now`.
  void fireFromLoop(double now);

  double interval_;
  bool repeats_;
  std::shared_ptr<const Block> block_;  // shared so a firing keeps it alive through invalidate()
  bool valid_ = true;
  double fireDate_;
  std::uint64_t sequence_ = 0;  // tie-break among equal fire dates: first scheduled first
  std::uint8_t modes_ = 0;      // RunLoopMode bits this timer is scheduled in
  bool scheduled_ = false;
};

}  // namespace foundation
