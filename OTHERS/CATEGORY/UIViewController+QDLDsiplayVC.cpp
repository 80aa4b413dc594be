#include "CATEGORY/UIViewController+QDLDsiplayVC.h"

#include "UIKit/Application/Application.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Application/Window.h"

std::shared_ptr<ui::NavigationController> mx_navigationController(ui::ViewController& controller) {
  if (auto* own = dynamic_cast<ui::NavigationController*>(&controller))
    return std::static_pointer_cast<ui::NavigationController>(own->shared_from_this());
  ui::NavigationController* navigation = controller.navigationController();
  return navigation ? std::static_pointer_cast<ui::NavigationController>(navigation->shared_from_this()) : nullptr;
}

ui::ViewControllerPtr mx_topViewController(const ui::ViewControllerPtr& controller) {
  if (!controller) return nullptr;
  if (auto* navigation = dynamic_cast<ui::NavigationController*>(controller.get()))
    return mx_topViewController(navigation->topViewController());
  if (auto* tabs = dynamic_cast<ui::TabBarController*>(controller.get()))
    return mx_topViewController(tabs->selectedViewController());
  return controller;
}

ui::ViewControllerPtr mx_appRootViewController() {
  ui::Window* key = ui::Application::sharedApplication().keyWindow();
  return key ? key->rootViewController() : nullptr;
}

ui::ViewControllerPtr mx_topViewController() {
  ui::ViewControllerPtr top = mx_topViewController(mx_appRootViewController());
  while (top) {
    ui::ViewControllerPtr presented = top->presentedViewController();
    ui::ViewControllerPtr next = mx_topViewController(presented);
    // A presented screen answers what it presents itself, never its own presenter again.
    if (!next || next == top || presented == top) break;
    top = next;
  }
  return top;
}

std::shared_ptr<ui::NavigationController> mx_appTabSelectNavController() {
  auto* tabs = dynamic_cast<ui::TabBarController*>(mx_appRootViewController().get());
  if (!tabs) return nullptr;
  return std::dynamic_pointer_cast<ui::NavigationController>(tabs->selectedViewController());
}
