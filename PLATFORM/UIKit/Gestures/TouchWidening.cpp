#include "UIKit/Gestures/TouchWidening.h"

#include "UIKit/Views/Control.h"
#include "UIKit/Views/View.h"

#include <algorithm>

namespace ui {

namespace {

bool takesTouches(const View& view) {
  if (view.isHidden() || view.alpha() < 0.01 || !view.isUserInteractionEnabled()) return false;
  auto* control = dynamic_cast<const Control*>(&view);
  return !control || control->isEnabled();
}

}  // namespace

bool widensTouches(const View& view) {
  if (!dynamic_cast<const Control*>(&view) || !takesTouches(view) || !view.superview()) return false;
  const Size size = view.frame().size;
  return size.width > 0 && size.height > 0 && (size.width < kSmallestTouchTarget || size.height < kSmallestTouchTarget);
}

Rect widenedTouchArea(const View& view) {
  const Rect frame = view.frame();
  auto parent = view.superview();
  if (!parent || !widensTouches(view)) return frame;
  const double dx = std::max(0.0, kSmallestTouchTarget - frame.size.width) / 2;
  const double dy = std::max(0.0, kSmallestTouchTarget - frame.size.height) / 2;
  double minX = frame.minX() - dx, maxX = frame.maxX() + dx, minY = frame.minY() - dy, maxY = frame.maxY() + dy;
  const Rect room = parent->bounds();
  minX = std::max(minX, room.minX()), maxX = std::min(maxX, room.maxX());
  minY = std::max(minY, room.minY()), maxY = std::min(maxY, room.maxY());
  for (const ViewPtr& sibling : parent->subviews()) {
    if (sibling.get() == &view || !takesTouches(*sibling)) continue;
    const Rect other = sibling->frame();
    if (!other.intersects({{minX, minY}, {maxX - minX, maxY - minY}})) continue;
    // A neighbour beside the control stops the growth on its side; one under or over it (a row's
    // background) is where the control already sits.
    if (other.minX() >= frame.maxX()) maxX = std::min(maxX, other.minX());
    else if (other.maxX() <= frame.minX()) minX = std::max(minX, other.maxX());
    else if (other.minY() >= frame.maxY()) maxY = std::min(maxY, other.minY());
    else if (other.maxY() <= frame.minY()) minY = std::max(minY, other.maxY());
  }
  return {{std::min(minX, frame.minX()), std::min(minY, frame.minY())},
          {std::max(maxX, frame.maxX()) - std::min(minX, frame.minX()), std::max(maxY, frame.maxY()) - std::min(minY, frame.minY())}};
}

}  // namespace ui
