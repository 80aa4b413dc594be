#pragma once
// The reach of a small control: a tap that lands beside an enabled control smaller than 44 × 44
// points, on nothing else that takes touches, goes to the control when it falls within the
// control's frame grown to that size about its centre, inside its superview and short of the
// siblings that take touches. Hit testing and the screen audit both measure it here. Main thread only.

#include "UIKit/Drawing/Geometry.h"

namespace ui {

class View;

inline constexpr double kSmallestTouchTarget = 44;

// An enabled, shown control smaller than the least touch target in width or height.
bool widensTouches(const View& view);
// Where `view` takes touches, in its superview's bounds: its frame, grown for a small control.
Rect widenedTouchArea(const View& view);

}  // namespace ui
