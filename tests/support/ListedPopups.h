#pragma once
// Test support: the popups of one kind that the popup list holds now (shown, or waiting for a
// screen), in the order they were added, and a way to empty the list between tests. Main thread.

#include "COMPONENT/POPUP/OVApplicationBaseAlertGroup.h"
#include "COMPONENT/POPUP/OVBasePopup.h"

#include <memory>
#include <vector>

namespace testsupport {

template <class T>
std::vector<std::shared_ptr<T>> listedPopups() {
  std::vector<std::shared_ptr<T>> found;
  for (const auto& popup : OVApplicationBaseAlertGroup::shared().tasks)
    if (auto p = std::dynamic_pointer_cast<T>(popup)) found.push_back(std::move(p));
  return found;
}

inline void clearListedPopups() { OVApplicationBaseAlertGroup::shared().tasks.clear(); }

}  // namespace testsupport
