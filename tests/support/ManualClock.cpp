#include "support/ManualClock.h"

#include "Foundation/RunLoop.h"

namespace testsupport {

ScopedManualClock::ScopedManualClock(double secondsSince1970)
    : clock_(std::make_shared<foundation::ManualClock>(secondsSince1970)) {
  foundation::RunLoop::main().removeAllWork();
  previous_ = foundation::Clock::setCurrent(clock_);
}

ScopedManualClock::~ScopedManualClock() {
  foundation::RunLoop::main().removeAllWork();
  foundation::Clock::setCurrent(previous_);
}

}  // namespace testsupport
