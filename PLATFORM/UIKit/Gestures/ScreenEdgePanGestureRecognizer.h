#pragma once
// A pan that starts at an edge of the screen (the root view's bounds) and moves inwards: the back
// swipe from the left edge. Fails for touches that start away from its edges. Owned by its view;
// main thread only.

#include "UIKit/Gestures/PanGestureRecognizer.h"

#include <cstdint>

namespace ui {

enum RectEdge : uint8_t {
  RectEdgeNone = 0,
  RectEdgeTop = 1 << 0,
  RectEdgeLeft = 1 << 1,
  RectEdgeBottom = 1 << 2,
  RectEdgeRight = 1 << 3,
  RectEdgeAll = 0x0F,
};

class ScreenEdgePanGestureRecognizer : public PanGestureRecognizer {
 public:
  // How far from the edge a touch may start.
  static constexpr double kEdgeWidth = 20;

  using PanGestureRecognizer::PanGestureRecognizer;

  uint8_t edges() const { return edges_; }
  void setEdges(uint8_t e) { edges_ = e; }

 protected:
  void touchesBegan(const TouchSet& touches, const TouchEvent& event) override;
  bool shouldBeginWithTranslation(Point translation) const override;

 private:
  uint8_t edges_ = RectEdgeNone;
  uint8_t startedAt_ = RectEdgeNone;  // the edges the first finger went down near
};

}  // namespace ui
