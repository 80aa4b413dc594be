#pragma once
// Rounding chosen corners of a view through a mask layer. The mask is made from the size at the
// time of the call: callers call again after a resize. No state; main thread.

#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Views/View.h"

#include <cstdint>

// Lays the view out first, then masks its bounds with `corners` (RectCorner bits) rounded by the
// radii's width.
void mx_addRoundedCorners(ui::View& view, uint8_t corners, ui::Size radii);
// The same with the path made from `viewRect`, for a final size known before layout.
void mx_addRoundedCorners(ui::View& view, uint8_t corners, ui::Size radii, const ui::Rect& viewRect);
