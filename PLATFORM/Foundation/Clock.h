#pragma once
// The process clock: a monotonic reading that drives timers and delayed blocks, and wall time as
// seconds since 1970 (what the platform's dates carry). Production uses RealClock; tests install a
// ManualClock (Foundation/ManualClock.h) and move time by hand.

#include <memory>

namespace foundation {

// A source of time. Implementations are thread-safe: any thread may read them.
class Clock {
 public:
  virtual ~Clock() = default;

  // Monotonic seconds from an arbitrary origin; never goes back. Timer fire dates use this scale.
  virtual double now() const = 0;
  // Wall time, seconds since 1970-01-01 00:00:00 UTC. May jump when the device time changes.
  virtual double secondsSince1970() const = 0;
  // True when time moves without anyone advancing it (so the run loop may sleep until a due time).
  virtual bool advancesByItself() const = 0;

  // The clock the run loop, timers and dates read. The real clock unless a test installed another.
  static Clock& current();
  // Installs `clock` as the current clock; an empty pointer restores the real clock. Returns the one
  // installed before (empty for the real clock). Call only while no other thread reads the clock.
  static std::shared_ptr<Clock> setCurrent(std::shared_ptr<Clock> clock);
};

// The system clocks: std::chrono::steady_clock for now(), system_clock for wall time.
class RealClock final : public Clock {
 public:
  double now() const override;
  double secondsSince1970() const override;
  bool advancesByItself() const override { return true; }

  static RealClock& shared();
};

// While one lives, Clock::current() on the thread that made it reads the moment it was made: a
// picture drawn in several passes shows one moment in every pass. For synchronous work only (no
// timer runs meanwhile); other threads keep reading the running clock. Holds may nest.
class HeldTime {
 public:
  HeldTime();
  ~HeldTime();
  HeldTime(const HeldTime&) = delete;
  HeldTime& operator=(const HeldTime&) = delete;

 private:
  class Frozen;
  std::unique_ptr<Frozen> frozen_;
  Clock* previous_;
};

}  // namespace foundation
