#pragma once
// Works out what changed in a view tree since its last frame. Each view remembers where it was
// drawn (in root coordinates, clipped by its ancestors); a frame walks only the marked paths
// and damages a changed view's old and new places: its own drawing for a content change, its
// whole subtree for a move, resize, transform, visibility or alpha change, and where removed
// views were. Stateless apart from the views' own records; main thread only.

#include "UIKit/Drawing/DamageRegion.h"

namespace ui {

class View;

class DamageTracker {
 public:
  // Takes the damage of the tree under `root` (laid out already) and clears its marks.
  static DamageRegion collect(View& root);
  // Where the view's own drawing and its subtree were at the last collect (root coordinates).
  static const Rect& shownRect(const View& view);
  static const Rect& shownExtent(const View& view);
  // What the view draws itself, in its bounds coordinates (content, shadow, layers).
  static Rect ownDrawingRect(const View& view);
  // From the view's bounds coordinates into its superview's, as the renderer places it.
  static AffineTransform toSuperview(const View& view);

 private:
  class Walk;
};

}  // namespace ui
