#pragma once
// A frame's damaged part drawn in the process's own memory and put on the window's surface in
// one copy. Drawn straight onto the window's X surface, every fill, clip and run of glyphs was an
// X request of its own, and cairo drew many of them in memory anyway before sending their pixels;
// here the damaged part's box is drawn as the screenshots are and sent once. Main thread.

#include "UIKit/Drawing/DamageRegion.h"

#include <functional>

typedef struct _cairo cairo_t;

namespace host {

// Runs `paint` on a context over memory whose user space is `target`'s, clipped to `region`
// (user-space points, whole ones), and copies what it drew onto `target` within the region.
// The memory holds the region's bounding box at the target's device scale; what `paint` leaves
// untouched inside the region is white. Nothing is drawn for an empty region.
void paintOffscreen(cairo_t* target, const ui::DamageRegion& region, const std::function<void(cairo_t*)>& paint);

}  // namespace host
