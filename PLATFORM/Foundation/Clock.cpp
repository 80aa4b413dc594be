#include "Foundation/Clock.h"

#include <atomic>
#include <chrono>
#include <utility>

namespace foundation {
namespace {

// The installed clock is kept alive here; readers go through the atomic pointer.
std::shared_ptr<Clock>& installedClock() {
  static std::shared_ptr<Clock> clock;
  return clock;
}

std::atomic<Clock*>& currentPointer() {
  static std::atomic<Clock*> pointer{nullptr};
  return pointer;
}

// The clock a HeldTime froze on this thread, if one lives.
thread_local Clock* heldClock = nullptr;

}  // namespace

class HeldTime::Frozen final : public Clock {
 public:
  explicit Frozen(const Clock& from)
      : now_(from.now()), wall_(from.secondsSince1970()), advances_(from.advancesByItself()) {}
  double now() const override { return now_; }
  double secondsSince1970() const override { return wall_; }
  bool advancesByItself() const override { return advances_; }

 private:
  double now_, wall_;
  bool advances_;
};

HeldTime::HeldTime() : frozen_(std::make_unique<Frozen>(Clock::current())), previous_(heldClock) {
  heldClock = frozen_.get();
}

HeldTime::~HeldTime() { heldClock = previous_; }

Clock& Clock::current() {
  if (heldClock) return *heldClock;
  Clock* clock = currentPointer().load(std::memory_order_acquire);
  return clock ? *clock : RealClock::shared();
}

std::shared_ptr<Clock> Clock::setCurrent(std::shared_ptr<Clock> clock) {
  currentPointer().store(clock.get(), std::memory_order_release);
  return std::exchange(installedClock(), std::move(clock));
}

double RealClock::now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double RealClock::secondsSince1970() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

RealClock& RealClock::shared() {
  static RealClock* clock = new RealClock;  // never destroyed: readable during exit
  return *clock;
}

}  // namespace foundation
