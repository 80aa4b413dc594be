#pragma once
// Where a floating control may rest without hiding what a view shows: the frames of the texts,
// pictures and controls inside a view, and the nearest place above a wanted one that clears them.
// No state of their own; main thread.

#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Views/View.h"

#include <optional>
#include <vector>

// The frames, in `space`'s coordinates, of the shown texts (non-empty labels), pictures (image
// views holding an image) and switches inside `root`, `root` itself left out; hidden or
// transparent views and what they hold are skipped.
std::vector<ui::Rect> ov_contentFrames(const ui::View& root, const ui::View& space);

// The bottom edge nearest to `box`'s own, at or above it, at which `box` (moved up only) overlaps
// none of `frames`; nullopt when its top would have to rise above `highestTop`.
std::optional<double> ov_clearBottom(const std::vector<ui::Rect>& frames, const ui::Rect& box, double highestTop);
