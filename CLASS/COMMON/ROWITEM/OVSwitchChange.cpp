#include "COMMON/ROWITEM/OVSwitchChange.h"

#include "HOME/OTHER/OVSwitchManager.h"
#include "UIKit/Views/Switch.h"

void ov_sendSwitchChange(const std::shared_ptr<ui::Switch>& control, std::uint64_t type, bool on,
                         std::function<void(bool)> completion) {
  std::weak_ptr<ui::Switch> weak = control;
  OVSwitchManager::updateSwitchForType(type, on, [weak, type, completion = std::move(completion)](bool success) {
    if (auto s = weak.lock(); s && !success) s->setOn(OVSwitchManager::switchForType(type), true);
    if (completion) completion(success);
  });
}
