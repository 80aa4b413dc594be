#include "COMPONENT/POPUP/OVApplicationBaseAlertGroup.h"

#include "COMPONENT/POPUP/OVBasePopup.h"

#include <algorithm>

namespace {
// Made at load, so the list exists before any popup is shown.
[[maybe_unused]] const bool loaded = (OVApplicationBaseAlertGroup::shared(), true);
}  // namespace

OVApplicationBaseAlertGroup& OVApplicationBaseAlertGroup::shared() {
  static OVApplicationBaseAlertGroup* group = new OVApplicationBaseAlertGroup();
  return *group;
}

void OVApplicationBaseAlertGroup::add(const std::shared_ptr<OVBasePopup>& popup) {
  if (!popup) return;
  popup->show();
  shared().tasks.push_back(popup);
}

void OVApplicationBaseAlertGroup::remove(const std::shared_ptr<OVBasePopup>& popup) {
  auto& tasks = shared().tasks;
  std::erase(tasks, popup);
  if (!tasks.empty()) {
    auto first = tasks.front();
    first->show();
  }
}
