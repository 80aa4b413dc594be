#pragma once
// The pair of pill buttons with which a master is watched and no longer watched: "watch" with a
// plus on the main colour, "watched" in grey; 58 × 19, the title shrinking to fit. The caller
// places them and shows one at a time. Main thread only.

#include "UIKit/Views/Button.h"

#include <functional>
#include <memory>

struct OVMasterWatchButtons {
  std::shared_ptr<ui::Button> watchB, watchedB;
};

OVMasterWatchButtons ov_makeMasterWatchButtons(std::function<void()> watch, std::function<void()> unwatch);
// Once the watch button has its 58 × 19 frame: the plus 4 points before the title, centred.
void ov_arrangeMasterWatchButton(ui::Button& watchB);
