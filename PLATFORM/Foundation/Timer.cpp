#include "Foundation/Timer.h"

#include "Foundation/Assert.h"
#include "Foundation/Clock.h"

#include <cmath>
#include <utility>

namespace foundation {
namespace {

// The platform's floor for a repeating interval, so a zero interval cannot spin the loop.
constexpr double kMinimumInterval = 0.0001;

}  // namespace

Timer::Timer(double interval, bool repeats, Block block)
    : interval_(interval > kMinimumInterval ? interval : kMinimumInterval),  // also NaN
      repeats_(repeats),
      block_(std::make_shared<const Block>(std::move(block))),
      fireDate_(Clock::current().now() + interval_),
      sequence_(RunLoop::nextSequence()) {}

std::shared_ptr<Timer> Timer::timerWithTimeInterval(double interval, bool repeats, Block block) {
  return std::shared_ptr<Timer>(new Timer(interval, repeats, std::move(block)));
}

std::shared_ptr<Timer> Timer::scheduledTimerWithTimeInterval(double interval, bool repeats, Block block,
                                                            RunLoopMode mode) {
  auto timer = timerWithTimeInterval(interval, repeats, std::move(block));
  RunLoop::main().addTimer(timer, mode);
  return timer;
}

void Timer::setFireDate(double date) {
  if (!valid_) return;
  fireDate_ = std::isnan(date) ? distantFuture : date;
  sequence_ = RunLoop::nextSequence();
}

void Timer::invalidate() {
  if (!valid_) return;
  valid_ = false;
  block_.reset();  // a running block is kept alive by its caller's copy
  if (scheduled_) {
    scheduled_ = false;
    RunLoop::main().removeTimer(this);  // may drop the last owner: touch nothing after this
  }
}

void Timer::fire() {
  if (!valid_) return;
  auto keep = shared_from_this();
  auto block = block_;
  (*block)(*this);
  if (!repeats_) invalidate();
}

void Timer::fireFromLoop(double now) {
  auto block = block_;
  if (repeats_) {
    // The next firing stays on the timer's own grid; firings missed while the loop was busy or in
    // another mode are not made up. Set before the block runs so the block may move or park it.
    double next = now + interval_;
    if (std::isfinite(fireDate_)) {
      next = fireDate_ + interval_;
      if (next <= now) next += std::ceil((now - next) / interval_) * interval_;
      if (next <= now) next += interval_;
    }
    fireDate_ = next;
    sequence_ = RunLoop::nextSequence();
  }
  try {
    (*block)(*this);
  } catch (...) {
    if (!repeats_) invalidate();  // a one-shot left valid would fire again on every pass
    throw;
  }
  if (!repeats_) invalidate();
}

}  // namespace foundation
