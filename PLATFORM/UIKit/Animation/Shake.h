#pragma once
// The sideways shake that flags a wrong value (form rows, order ticket rows): the view swings
// left and right a number of times and comes back. It runs as a keyed animation of the
// transform, so the view's frame and layout are untouched. Main thread only.

#include "UIKit/Animation/Animation.h"

namespace ui {

class View;

struct ShakeOptions {
  int moves = 5;           // swings, alternating right and left
  double distance = 5;     // points each way
  double interval = 0.03;  // seconds per move
};

// Starts again from the rest position when the view is already shaking; `completion` runs once
// the view is back (false when the shake was cut short).
void shake(View& view, const ShakeOptions& options = {}, AnimationCompletion completion = {});

}  // namespace ui
