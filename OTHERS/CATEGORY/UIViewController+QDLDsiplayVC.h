#pragma once
// Finding screens: a controller's navigation stack, the screen on top of a controller or of the
// whole application (through tab bars, navigation stacks and presentations), the key window's
// root and the selected tab's navigation stack. No state; main thread.

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/ViewController.h"

#include <memory>

// The controller itself when it is a navigation controller, else its navigation controller.
std::shared_ptr<ui::NavigationController> mx_navigationController(ui::ViewController& controller);
// A navigation controller's top screen's top screen, a tab bar controller's selected one's, else
// the controller itself; none when a container has no screen to show.
ui::ViewControllerPtr mx_topViewController(const ui::ViewControllerPtr& controller);
// From the key window's root, then through every presentation on top of it.
ui::ViewControllerPtr mx_topViewController();
ui::ViewControllerPtr mx_appRootViewController();
// The selected tab's navigation controller when the root is a tab bar controller; else none.
std::shared_ptr<ui::NavigationController> mx_appTabSelectNavController();
