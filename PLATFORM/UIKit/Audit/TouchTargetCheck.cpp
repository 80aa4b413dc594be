// Touch target: a tappable control (or a view with a tap recognizer) whose hit area is under
// 44 × 44 points. The hit area is what hit testing gives it: a small control's frame widened to
// where its neighbours and the window leave room, or the reach of a view that takes touches
// beyond what it draws. What a list or a strip can still scroll into view is measured there: a
// control partly under a bar across the list's end, and a strip's item whose area runs into the
// strip's edge while the strip scrolls on past it.
#include "UIKit/Audit/AuditChecks.h"

#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Gestures/TouchWidening.h"
#include "UIKit/Views/Control.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/View.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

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

bool showsSomething(const View& view, const std::unordered_map<const View*, bool>& draws) {
  if (const auto it = draws.find(&view); it != draws.end() && it->second) return true;
  for (const ViewPtr& child : view.subviews())
    if (showsSomething(*child, draws)) return true;
  return false;
}

bool isAncestorOf(const View* a, const View& view) {
  for (const View* up = &view; up; up = up->superview().get())
    if (up == a) return true;
  return false;
}

// The outermost view of the branch that `hit` lies in and `view` does not (the bar, not its item).
const View* branchOver(const View& view, const View* hit) {
  const View* top = hit;
  for (const View* up = hit; up && !isAncestorOf(up, view); up = up->superview().get()) top = up;
  return top;
}

// Whether `over`, drawn over part of `view`, is a bar across the end of a list that holds the
// view, and the list can still scroll the view out from under it (a tab bar over a list that
// runs on under it, its last rows inset above the bar).
bool barOverListEnd(View& root, const View& view, const View& over) {
  const Rect window = root.bounds();
  const Rect bar = over.convertRectTo(over.bounds(), &root).intersection(window);
  for (auto up = view.superview(); up; up = up->superview()) {
    auto* list = dynamic_cast<const ScrollView*>(up.get());
    if (!list || isAncestorOf(list, over) || !list->isScrollEnabled()) continue;
    const Rect shown = list->convertRectTo(list->bounds(), &root).intersection(window);
    const Rect band = bar.intersection(shown);
    if (band.isEmpty() || band.minX() > shown.minX() + 0.5 || band.maxX() < shown.maxX() - 0.5) continue;
    const double y = list->contentOffset().y;
    if (band.maxY() >= shown.maxY() - 0.5 && y < list->maxContentOffset().y - 0.5) return true;
    if (band.minY() <= shown.minY() + 0.5 && y > list->minContentOffset().y + 0.5) return true;
  }
  return false;
}

// Whether the view's area runs into an edge of its strip past which the strip scrolls on.
bool stripScrollsOnPast(View& root, const AuditedView& v, const Rect& area) {
  if (!v.strip) return false;
  const Rect shown = v.strip->convertRectTo(v.strip->bounds(), &root).intersection(root.bounds());
  const double x = v.strip->contentOffset().x;
  return (area.maxX() >= shown.maxX() - 0.5 && x < v.strip->maxContentOffset().x - 0.5) ||
         (area.minX() <= shown.minX() + 0.5 && x > v.strip->minContentOffset().x + 0.5);
}

enum class Reach { None, Part, Whole };

// Whether a touch on the view can still land in it: not when what is drawn over it takes the
// touches at its centre and its corners (a sheet's dim, a chart over a hidden control, a button
// on that chart over one corner). The user sees the cover there, not the control; a clear view
// that eats its touches stays a finding. `over` is what takes a probe the view misses.
Reach reachedByTouch(View& root, const View& view, const std::unordered_map<const View*, bool>& draws,
                     const View*& over) {
  const Rect b = view.bounds();
  const double in = std::min({1.0, b.size.width / 2, b.size.height / 2});
  const Point probes[] = {{b.midX(), b.midY()},
                          {b.minX() + in, b.minY() + in},
                          {b.maxX() - in, b.minY() + in},
                          {b.minX() + in, b.maxY() - in},
                          {b.maxX() - in, b.maxY() - in}};
  size_t reached = 0;
  over = nullptr;
  for (const Point& p : probes) {
    bool drawnOver = false, lands = false;
    const ViewPtr first = root.hitTest(view.convertPointTo(p, &root));
    for (ViewPtr hit = first; hit; hit = hit->superview()) {
      if (hit.get() == &view) {
        lands = true;
        break;
      }
      if (isAncestorOf(hit.get(), view)) break;
      const auto it = draws.find(hit.get());
      drawnOver = drawnOver || (it != draws.end() && it->second) || (tappable(*hit) && showsSomething(*hit, draws));
    }
    if (lands || !drawnOver) ++reached;
    else if (!over) over = branchOver(view, first.get());
  }
  return reached == 0 ? Reach::None : reached == std::size(probes) ? Reach::Whole : Reach::Part;
}

}  // namespace

void checkTouchTargets(const AuditTree& tree, std::vector<AuditFinding>& out) {
  const auto& views = tree.views();
  if (views.empty()) return;
  const TouchAreas areas(*views.front().view);
  std::unordered_map<const View*, bool> draws;
  for (const AuditedView& v : views) draws.emplace(v.view, v.draws && !v.visible.isEmpty());
  for (size_t i = tree.firstShown(); i < views.size(); ++i) {
    const AuditedView& v = views[i];
    if (v.visible.isEmpty() || !v.interactive || !tappable(*v.view)) continue;
    const Rect b = v.view->bounds();
    if (b.isEmpty()) continue;
    // Partly scrolled out of sight, its reach is measured once it is scrolled in.
    if (v.clippedByScroll && (v.visible.size.width < v.frame.size.width - 0.5 || v.visible.size.height < v.frame.size.height - 0.5))
      continue;
    const double midX = b.origin.x + b.size.width / 2, midY = b.origin.y + b.size.height / 2;
    View& root = *views.front().view;
    // Under a layer that takes every touch (an open menu's catcher), no touch reaches it now; in
    // part under a bar that its list scrolls it out from under, it is measured once scrolled out.
    const Rect area = areas.areaOf(*v.view);
    if (area.isEmpty()) continue;
    const View* over = nullptr;
    const Reach touched = reachedByTouch(root, *v.view, draws, over);
    if (touched == Reach::None || (touched == Reach::Part && over && barOverListEnd(root, *v.view, *over))) continue;
    const Size widened = area.size;
    const double width = std::max(widened.width, b.size.width + reach(*v.view, {b.minX(), midY}, {-kProbe, 0}) +
                                                     reach(*v.view, {b.maxX() - kProbe, midY}, {kProbe, 0}));
    const double height = std::max(widened.height, b.size.height + reach(*v.view, {midX, b.minY()}, {0, -kProbe}) +
                                                       reach(*v.view, {midX, b.maxY() - kProbe}, {0, kProbe}));
    const bool wideEnough = width >= kSmallestTouchTarget - 0.5 || stripScrollsOnPast(root, v, area);
    if (wideEnough && height >= kSmallestTouchTarget - 0.5) continue;
    char figure[64];
    std::snprintf(figure, sizeof figure, "%.0fx%.0f", width, height);
    out.push_back(makeFinding(AuditKind::TouchTarget, v, figure));
  }
}

}  // namespace ui
