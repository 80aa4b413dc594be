#include "support/TouchDriver.h"

namespace testsupport {

TouchDriver::TouchDriver(std::weak_ptr<ui::View> root, foundation::ManualClock& clock)
    : TouchDriver(std::make_unique<ui::TouchDispatcher>(std::move(root)), clock) {}

TouchDriver::TouchDriver(ui::TouchDispatcher& dispatcher, foundation::ManualClock& clock)
    : TouchInjector(dispatcher, [&clock](double seconds) { clock.advance(seconds); }) {}

TouchDriver::TouchDriver(std::unique_ptr<ui::TouchDispatcher> own, foundation::ManualClock& clock)
    : TouchDriver(*own, clock) {
  own_ = std::move(own);
}

}  // namespace testsupport
