#include "Foundation/ManualClock.h"

#include "Foundation/Assert.h"
#include "Foundation/RunLoop.h"

namespace foundation {

ManualClock::ManualClock(double secondsSince1970) : wallOffset_(secondsSince1970) {}

double ManualClock::now() const { return now_.load(); }

double ManualClock::secondsSince1970() const { return now_.load() + wallOffset_.load(); }

void ManualClock::setSecondsSince1970(double secondsSince1970) { wallOffset_.store(secondsSince1970 - now_.load()); }

void ManualClock::advance(double seconds) {
  OV_ASSERT(seconds >= 0, "a manual clock only moves forward");
  OV_ASSERT(&Clock::current() == this, "advance the clock the run loop reads");
  OV_ASSERT(isMainThread(), "advance the clock on the main thread");
  const double target = now_.load() + seconds;
  RunLoop& loop = RunLoop::main();
  loop.runPending();
  // Step from one due time to the next so that each firing sees the clock at its own time; work
  // that a firing makes due earlier than the next step is picked up by nextDueTime() again.
  while (auto due = loop.nextDueTime()) {
    if (*due > target) break;
    if (*due > now_.load()) now_.store(*due);
    loop.runPending();
  }
  now_.store(target);
  loop.runPending();
}

}  // namespace foundation
