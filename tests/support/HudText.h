#pragma once
// What the HUD on a view says now: its message, or "" while none is up or it only spins.
// Main thread.

#include "UIKit/Views/Label.h"
#include "UIKit/Views/ProgressHUD.h"

#include <string>

namespace testsupport {

inline std::string hudText(const ui::View& on) {
  auto hud = ui::ProgressHUD::forView(on);
  return hud && hud->mode() != ui::ProgressHUD::Mode::Indeterminate ? hud->label()->text() : "";
}

}  // namespace testsupport
