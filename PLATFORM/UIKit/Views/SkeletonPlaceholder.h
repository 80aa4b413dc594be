#pragma once
// Skeleton placeholders for a list while its first content loads: started and ended per table or
// collection view; a started view shows grey bars over a shimmer of its visible area. A list may
// be given the shape of its rows (blocks repeated once per row height from where the rows start);
// without one it shows generic bars. The view owns its placeholder layer and shape. Main thread
// only.

#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Views/View.h"

#include <vector>

namespace ui {

struct SkeletonRowShape {
  double rowHeight = 64;
  std::vector<Rect> blocks;  // in row coordinates
  double cornerRadius = 4;
  double top = 0;  // where the rows start in the list's content (below a table header)
};

void startSkeleton(View& list);
void endSkeleton(View& list);
bool isSkeletonActive(const View& list);

// The shape later skeletons of `list` take (a running one keeps its own).
void setSkeletonRowShape(View& list, SkeletonRowShape shape);
const SkeletonRowShape* skeletonRowShape(const View& list);
// The shape of `row` laid out at `size`: one block per visible label, image view and button
// inside it; a label without text counts as one line of its font, 40 % of the row wide when it
// has no width of its own (reaching left from a right-aligned one's edge).
SkeletonRowShape skeletonRowShapeOf(View& row, Size size);

}  // namespace ui
