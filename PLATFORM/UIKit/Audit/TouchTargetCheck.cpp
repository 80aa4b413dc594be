// Touch target: a tappable control (or a view with a tap recognizer) whose hit area is under
// 44 × 44 points. The hit area is what hit testing gives it: a small control's frame widened to
// where its neighbours and the window leave room, or the reach of a view that takes touches
// beyond what it draws.
#include "UIKit/Audit/AuditChecks.h"

#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Gestures/TouchWidening.h"
#include "UIKit/Views/Control.h"
#include "UIKit/Views/View.h"

#include <algorithm>
#include <cstdio>

namespace ui {

namespace {

constexpr double kProbe = 1;  // points between probes past the bounds

bool tappable(const View& view) {
  if (auto* control = dynamic_cast<const Control*>(&view)) return control->isEnabled();
  for (const auto& recognizer : view.gestureRecognizers())
    if (recognizer->isEnabled() && dynamic_cast<const TapGestureRecognizer*>(recognizer.get())) return true;
  return false;
}

// How far past the bounds along a line through the centre the view still takes a touch.
double reach(const View& view, Point from, Point step) {
  double gained = 0;
  for (Point p = {from.x + step.x, from.y + step.y}; gained < kSmallestTouchTarget && view.pointInside(p);
       p = {p.x + step.x, p.y + step.y})
    gained += kProbe;
  return gained;
}

}  // namespace

void checkTouchTargets(const AuditTree& tree, std::vector<AuditFinding>& out) {
  const auto& views = tree.views();
  if (views.empty()) return;
  const TouchAreas areas(*views.front().view);
  for (size_t i = tree.firstShown(); i < views.size(); ++i) {
    const AuditedView& v = views[i];
    if (v.visible.isEmpty() || !v.interactive || !tappable(*v.view)) continue;
    const Rect b = v.view->bounds();
    if (b.isEmpty()) continue;
    // Partly scrolled out of sight, its reach is measured once it is scrolled in.
    if (v.clippedByScroll && (v.visible.size.width < v.frame.size.width - 0.5 || v.visible.size.height < v.frame.size.height - 0.5))
      continue;
    const double midX = b.origin.x + b.size.width / 2, midY = b.origin.y + b.size.height / 2;
    // Under a layer that takes every touch (an open menu's catcher), no touch reaches it now.
    const Rect area = areas.areaOf(*v.view);
    if (area.isEmpty()) continue;
    const Size widened = area.size;
    const double width = std::max(widened.width, b.size.width + reach(*v.view, {b.minX(), midY}, {-kProbe, 0}) +
                                                     reach(*v.view, {b.maxX() - kProbe, midY}, {kProbe, 0}));
    const double height = std::max(widened.height, b.size.height + reach(*v.view, {midX, b.minY()}, {0, -kProbe}) +
                                                       reach(*v.view, {midX, b.maxY() - kProbe}, {0, kProbe}));
    if (width >= kSmallestTouchTarget - 0.5 && height >= kSmallestTouchTarget - 0.5) continue;
    char figure[64];
    std::snprintf(figure, sizeof figure, "%.0fx%.0f", width, height);
    out.push_back(makeFinding(AuditKind::TouchTarget, v, figure));
  }
}

}  // namespace ui
