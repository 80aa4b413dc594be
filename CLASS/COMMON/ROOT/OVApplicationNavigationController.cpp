#include "COMMON/ROOT/OVApplicationNavigationController.h"

std::vector<ui::ViewControllerPtr> OVApplicationNavigationController::popToRootViewController(bool animated) {
  if (animated) {
    if (auto top = topViewController()) top->setHidesBottomBarWhenPushed(false);
  }
  return ui::NavigationController::popToRootViewController(animated);
}
