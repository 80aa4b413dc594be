#pragma once
// Where a sideways strip of items (tabs, chips) rests: its chosen item as near the middle as the
// row allows, moved on so that no item is cut at the strip's start, where the eye begins to
// read, and the chosen one stays whole; near the end the strip is padded past its last item so
// that it can. No state; any thread.

#include "UIKit/Drawing/Geometry.h"

#include <cstddef>
#include <vector>

namespace ui {

struct StripRest {
  double offset = 0;
  double contentWidth = 0;  // the content's width, with any padding at its end
};
// `items` are the items' frames in the strip's content, left to right; `width` is what shows of
// it and `contentWidth` its whole width.
StripRest stripRestShowing(const std::vector<Rect>& items, size_t chosen, double width, double contentWidth);

}  // namespace ui
