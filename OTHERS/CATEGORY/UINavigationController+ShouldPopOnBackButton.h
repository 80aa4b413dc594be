#pragma once
// Lets any screen veto the navigation bar's back button: the top screen, when it is a
// BackButtonHandlerProtocol, is asked navigationShouldPopOnBackButton and may keep the user on
// it to run its own flow (a confirmation, a step back inside a web page). Installed once for
// every navigation controller; main thread only.

#include "UIKit/Controllers/NavigationController.h"

class BackButtonHandlerProtocol {
 public:
  virtual ~BackButtonHandlerProtocol() = default;
  // False keeps the screen; the default pops as usual.
  virtual bool navigationShouldPopOnBackButton() { return true; }
};

// The bar's question whether to pop an item: approved pops run in a later turn of the main queue
// (animated); a veto brings dimmed bar parts back to full opacity.
bool overloaded_navigationBar_shouldPopItem(ui::NavigationController& nav, ui::NavigationBar& bar,
                                            ui::NavigationItem& item);
// Installs the rule for all navigation controllers; later calls do nothing.
void installShouldPopOnBackButton();
