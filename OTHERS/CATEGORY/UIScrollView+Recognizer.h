#pragma once
// One rule for every scroll view: its own pan shares a rightward swipe with the full-screen back
// swipe while the content sits at its left edge, so a list at rest never blocks going back.
// Main thread only.

#include "UIKit/Views/ScrollView.h"

// True exactly when the offset x is 0, the recognizer is the view's own pan, and the pan moves
// right.
bool isPanBackAction(ui::ScrollView& scrollView, ui::GestureRecognizer& recognizer);
// Installs the rule for all scroll views, once.
void UIScrollView_Recognizer_load();
