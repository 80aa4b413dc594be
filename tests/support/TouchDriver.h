#pragma once
// Test support: a finger on a view tree that moves the manual clock between its steps (the
// gestures themselves are UIKit's TouchInjector). Drives a root view through a dispatcher of its
// own, or an existing dispatcher (a window's). Main thread only.

#include "Foundation/ManualClock.h"
#include "UIKit/Gestures/TouchDispatcher.h"
#include "UIKit/Gestures/TouchInjector.h"
#include "UIKit/Views/View.h"

#include <memory>

namespace testsupport {

class TouchDriver : public ui::TouchInjector {
 public:
  TouchDriver(std::weak_ptr<ui::View> root, foundation::ManualClock& clock);
  TouchDriver(ui::TouchDispatcher& dispatcher, foundation::ManualClock& clock);

 private:
  TouchDriver(std::unique_ptr<ui::TouchDispatcher> own, foundation::ManualClock& clock);
  std::unique_ptr<ui::TouchDispatcher> own_;
};

}  // namespace testsupport
