#pragma once
// The record of which view receives keyboard input: at most one first responder per view tree
// (per window), kept here rather than in the window so that any root works. View's
// becomeFirstResponder/resignFirstResponder/endEditing go through it, and it tells the software
// keyboard when input moves. Main thread only.

#include "UIKit/Views/View.h"

#include <memory>

namespace ui {

class FirstResponder {
 public:
  // The first responder of the tree that `anyView` belongs to, if any.
  static ViewPtr inTreeOf(const View& anyView);
  // The view that became first responder most recently and still is (keyboard input goes there).
  static ViewPtr current();

 private:
  friend class View;
  static bool become(View& view);
  static bool resign(View& view, bool force);
  static bool isFirst(const View& view);
  static bool endEditingIn(View& subtree, bool force);
  // A first responder that leaves its tree gives up, as it can no longer receive input.
  static void viewWillLeaveTree(View& view);
};

}  // namespace ui
