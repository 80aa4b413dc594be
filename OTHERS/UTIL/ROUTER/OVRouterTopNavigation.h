#pragma once
// The navigation stack a route handler pushes on: that of the screen on top, or, when a popup
// without a stack of its own is on top (a home alert), that of the screen beneath it, looking into
// a tab bar's chosen tab. None when no stack is found. Main thread only.

#include "UIKit/Controllers/NavigationController.h"

ui::NavigationController* ovTopNavigationController();
