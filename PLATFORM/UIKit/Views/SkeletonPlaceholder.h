#pragma once
// Skeleton placeholders for a list while its first content loads: started and ended per table or
// collection view; a started view shows grey bars over a shimmer of its visible area. The view
// owns its placeholder layer. Main thread only.

#include "UIKit/Views/View.h"

namespace ui {

void startSkeleton(View& list);
void endSkeleton(View& list);
bool isSkeletonActive(const View& list);

}  // namespace ui
