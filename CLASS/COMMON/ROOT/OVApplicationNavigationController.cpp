#include "COMMON/ROOT/OVApplicationNavigationController.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/NavigationBar.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVApplicationNavigationController::viewDidLoad() {
  ui::NavigationController::viewDidLoad();
  OVApplicationThemeManager::applyDefaultBarAppearance(*navigationBar());
  // The bare back arrow is read in the user's language.
  navigationBar()->backButton()->setAccessibilityLabel(OVLocalizedString("Btn_Back"));
}

std::vector<ui::ViewControllerPtr> OVApplicationNavigationController::popToRootViewController(bool animated) {
  if (animated) {
    if (auto top = topViewController()) top->setHidesBottomBarWhenPushed(false);
  }
  return ui::NavigationController::popToRootViewController(animated);
}
