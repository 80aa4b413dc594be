#pragma once
// What views and constraints tell the layout engine (LayoutEngine.h) as they change, so that it
// solves again only what changed. Views the engine does not track are passed over at once.
// Main thread only.

namespace ui {

class View;
class Constraint;

namespace layout {

enum FrameChange : unsigned { kMoved = 1, kResized = 2, kBoundsOrigin = 4 };

void frameChanged(View& view, unsigned change);
void hierarchyChanged(View& view);
void constraintsChanged(View& view);
void contentChanged(View& view);
void viewDestroyed(View* view);
// The view entered or left a window (any of its ancestors did).
void windowChanged(View& view);
// `structural`: relation, priority or ends changed, not only the constant.
void constraintChanged(Constraint& constraint, bool structural);

}  // namespace layout
}  // namespace ui
