#pragma once
// Test support: waits for a popup of one kind to be listed and presented, as a sheet that slides
// in after a tap. Main thread.

#include "support/ListedPopups.h"

#include "Foundation/RunLoop.h"

#include <memory>

namespace testsupport {

// Runs the main loop until a popup of kind T is listed and presented, then lets it slide in;
// answers it, or null when none came within 10 s.
template <class T>
std::shared_ptr<T> presentedPopup() {
  std::shared_ptr<T> found;
  auto& loop = foundation::RunLoop::main();
  const bool came = loop.runUntil(
      [&] {
        auto list = listedPopups<T>();
        if (!list.empty()) found = list.front();
        return found && found->popupController();
      },
      10);
  if (!came) return nullptr;
  loop.runUntil([] { return false; }, 0.5);
  return found;
}

}  // namespace testsupport
