#include "Host/BackNavigation.h"

#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/TabBarController.h"

namespace host {

namespace {

// The screen presented last (and not on its way out), or none.
ui::ViewControllerPtr topPresented(ui::Window& window) {
  ui::ViewControllerPtr top;
  for (auto c = window.rootViewController(); c;) {
    auto next = c->presentedViewController();
    if (!next || next == c || next->isBeingDismissed()) break;
    top = c = next;
  }
  return top;
}

}  // namespace

bool goBack(ui::Window& window) {
  const auto presented = topPresented(window);
  for (auto c = presented ? presented : window.rootViewController(); c;) {
    if (auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(c)) {
      if (navigation->viewControllers().size() > 1) return navigation->popViewController(true) != nullptr;
      c = navigation->topViewController();
    } else if (auto tabs = std::dynamic_pointer_cast<ui::TabBarController>(c)) {
      c = tabs->selectedViewController();
    } else {
      break;
    }
  }
  return dismissTopPresented(window);
}

bool dismissTopPresented(ui::Window& window) {
  const auto presented = topPresented(window);
  if (!presented) return false;
  presented->dismissViewController(true);
  return true;
}

}  // namespace host
