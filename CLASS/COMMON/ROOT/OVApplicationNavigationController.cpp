#include "COMMON/ROOT/OVApplicationNavigationController.h"

#include "RUNINFO/OVApplicationThemeManager.h"

void OVApplicationNavigationController::viewDidLoad() {
  ui::NavigationController::viewDidLoad();
  OVApplicationThemeManager::applyDefaultBarAppearance(*navigationBar());
}

std::vector<ui::ViewControllerPtr> OVApplicationNavigationController::popToRootViewController(bool animated) {
  if (animated) {
    if (auto top = topViewController()) top->setHidesBottomBarWhenPushed(false);
  }
  return ui::NavigationController::popToRootViewController(animated);
}
