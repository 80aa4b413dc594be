#include "UIKit/Gestures/ScreenEdgePanGestureRecognizer.h"

#include "UIKit/Views/View.h"

#include <cmath>

namespace ui {

void ScreenEdgePanGestureRecognizer::touchesBegan(const TouchSet& touches, const TouchEvent& event) {
  if (state() == State::Possible && activeTouches().size() == touches.size()) {
    const TouchPtr& t = touches.front();
    auto root = t->rootView();
    Rect screen = root ? root->bounds() : Rect{};
    Point p = t->locationInWindow();
    startedAt_ = RectEdgeNone;
    if (p.x - screen.minX() <= kEdgeWidth) startedAt_ |= RectEdgeLeft;
    if (screen.maxX() - p.x <= kEdgeWidth) startedAt_ |= RectEdgeRight;
    if (p.y - screen.minY() <= kEdgeWidth) startedAt_ |= RectEdgeTop;
    if (screen.maxY() - p.y <= kEdgeWidth) startedAt_ |= RectEdgeBottom;
    if (!(startedAt_ & edges_)) return setState(State::Failed);
  }
  PanGestureRecognizer::touchesBegan(touches, event);
}

bool ScreenEdgePanGestureRecognizer::shouldBeginWithTranslation(Point t) const {
  // Inwards from one of the edges it started at, more than along the edge.
  uint8_t near = startedAt_ & edges_;
  return ((near & RectEdgeLeft) && t.x > std::fabs(t.y)) || ((near & RectEdgeRight) && -t.x > std::fabs(t.y)) ||
         ((near & RectEdgeTop) && t.y > std::fabs(t.x)) || ((near & RectEdgeBottom) && -t.y > std::fabs(t.x));
}

}  // namespace ui
