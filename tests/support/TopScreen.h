#pragma once
// The screen of one type on top of a navigation stack, once it is there. Main thread.

#include "Foundation/RunLoop.h"
#include "UIKit/Controllers/NavigationController.h"

#include <memory>

namespace testsupport {

// Runs the main loop until such a screen is on top; null when none came within 10 s.
template <class Screen>
std::shared_ptr<Screen> topScreen(const ui::NavigationController& nav) {
  std::shared_ptr<Screen> screen;
  foundation::RunLoop::main().runUntil(
      [&] { return (screen = std::dynamic_pointer_cast<Screen>(nav.topViewController())) != nullptr; }, 10);
  return screen;
}

}  // namespace testsupport
