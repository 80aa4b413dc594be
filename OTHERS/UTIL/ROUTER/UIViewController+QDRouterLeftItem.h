#pragma once
// The close button of a screen that the router presented in a navigation container of its own.
// Main thread only.

#include "UIKit/Controllers/ViewController.h"

// Gives the screen's navigation item a "Done" left button that dismisses the container; only
// when that container was presented.
void qdl_addLeftCloseBarButtonForPresentinNavigation(ui::ViewController& controller);
void onClosePageAction(ui::ViewController& controller);
