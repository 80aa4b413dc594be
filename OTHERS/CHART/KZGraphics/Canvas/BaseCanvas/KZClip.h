#pragma once
// The clip a partial frame draws under, as the chart kit's layers and renderers skip what lies
// outside it: Cairo builds and rasterizes a whole path or text however little of it shows.
// Main thread (it reads the drawing context).

#include "UIKit/Drawing/Geometry.h"

#include <optional>
#include <vector>

typedef struct _cairo cairo_t;

// The clip in force as rectangles of the current user space; none where it is not made of
// rectangles there, or where there is none (a whole frame).
std::optional<std::vector<ui::Rect>> kzClipRectangles(cairo_t* cr);
// Whether `box` meets one of the rectangles.
bool kzMeetsAny(const ui::Rect& box, const std::vector<ui::Rect>& rects);
// Whether the rectangles together cover all of `box` (to a millionth of a point).
bool kzCoveredBy(const ui::Rect& box, const std::vector<ui::Rect>& rects);
