#include "UIKit/Gestures/TouchWidening.h"

#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Views/Control.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/View.h"

#include <algorithm>
#include <limits>

namespace ui {

namespace {

constexpr double kUnseen = 0.01;  // hit testing skips views fainter than this

bool isTapTarget(const View& view) {
  if (dynamic_cast<const Control*>(&view)) return true;
  for (const auto& recognizer : view.gestureRecognizers())
    if (recognizer->isEnabled() && dynamic_cast<const TapGestureRecognizer*>(recognizer.get())) return true;
  return false;
}

bool receives(const View& view) {
  if (!view.isUserInteractionEnabled()) return false;
  auto* control = dynamic_cast<const Control*>(&view);
  return !control || control->isEnabled();
}

Rect fromEdges(double minX, double minY, double maxX, double maxY) {
  return {{minX, minY}, {std::max(0.0, maxX - minX), std::max(0.0, maxY - minY)}};
}

bool holds(const Rect& outer, const Rect& inner) {
  return !outer.isEmpty() && outer.minX() <= inner.minX() && outer.minY() <= inner.minY() &&
         outer.maxX() >= inner.maxX() && outer.maxY() >= inner.maxY();
}

double area(const Rect& r) { return r.isEmpty() ? 0 : r.size.width * r.size.height; }

bool coversWindow(const Rect& frame, const Rect& window) {
  constexpr double slack = 0.5;
  return frame.minX() <= window.minX() + slack && frame.minY() <= window.minY() + slack &&
         frame.maxX() >= window.maxX() - slack && frame.maxY() >= window.maxY() - slack;
}

// A strip that scrolls only sideways (a chip or tab strip) clips what it draws, not where its
// cells reach above and below it; other views that clip cut the reach on every side.
Rect touchClip(const View& view, const Rect& frame, const Rect& clip) {
  auto* scroll = dynamic_cast<const ScrollView*>(&view);
  const bool sideways = scroll && scroll->isScrollEnabled() && !scroll->alwaysBounceVertical() &&
                        scroll->contentSize().height <= scroll->bounds().size.height + 0.5;
  if (!sideways) return clip.intersection(frame);
  const Rect band = fromEdges(frame.minX(), clip.minY(), frame.maxX(), clip.maxY());
  return clip.intersection(band);
}

// Where the gap between a control ending at `low` and one starting at `high` is split, the same
// seen from either: each keeps its need where the gap holds both, the rest split at the middle.
// Where it does not, and one of them could never be whole here, the other keeps its need; else
// the gap is split at its middle (a need is only a first guess at what the far side gives, often
// too large: shared by need, a guess too large would take room its owner does not use).
double splitGap(double low, double high, double lowNeeds, double highNeeds) {
  const double gap = high - low, middle = (low + high) / 2;
  if (lowNeeds + highNeeds <= gap) return std::clamp(middle, low + lowNeeds, high - highNeeds);
  const bool lowFits = lowNeeds <= gap, highFits = highNeeds <= gap;
  if (lowFits && !highFits) return low + lowNeeds;
  if (highFits && !lowFits) return high - highNeeds;
  return middle;
}

double distanceTo(const Rect& r, Point p) {
  const double dx = std::max({r.minX() - p.x, 0.0, p.x - r.maxX()});
  const double dy = std::max({r.minY() - p.y, 0.0, p.y - r.maxY()});
  return dx * dx + dy * dy;
}

}  // namespace

TouchAreas::TouchAreas(View& root) : root_(root), window_(root.bounds()) {
  walk(root, window_, window_, true);
  buryCovered();
  for (Entry& e : entries_)
    if (e.small) e.reach = reachOf(e);
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].small && reachable(i)) entries_[i].alone = cut(i, entries_[i].reach, true);
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].small) entries_[i].area = reachable(i) ? grow(i) : Rect{};
}

void TouchAreas::buryCovered() {
  // A control under a view drawn later that takes every touch over it (segments under a chart
  // shown over them) gets no touch: it neither grows nor takes room from its neighbours. (The
  // audit still weighs it, to find a clear view that eats a visible control's touches.)
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (!e.cuts) continue;
    const Rect mine = e.frame.intersection(e.clip);
    for (size_t k = e.subtreeEnd; k < entries_.size() && !mine.isEmpty(); ++k) {
      const Entry& over = entries_[k];
      if (!over.receives || isAncestor(k, i)) continue;
      // Only a cover the user sees buries: a clear layer that eats the touches over a control the
      // user still sees stays the audit's finding, and one that lets touches through (a toast's
      // host) buries nothing.
      const Point centre{mine.midX(), mine.midY()};
      if (over.view->backgroundColor().alpha > kUnseen && holds(over.frame.intersection(over.clip), mine) &&
          over.view->hitTest(over.view->convertPointFrom(centre, &root_))) {
        e.cuts = e.small = false;
        break;
      }
    }
  }
}

Rect TouchAreas::reachOf(const Entry& e) {
  // The farthest any 44-point square holding the frame may reach: a square slid off an edge or a
  // neighbour goes up to the whole shortfall past one side.
  const Rect f = e.frame;
  const double dx = std::max(0.0, kSmallestTouchTarget - f.size.width);
  const double dy = std::max(0.0, kSmallestTouchTarget - f.size.height);
  return fromEdges(f.minX() - dx, f.minY() - dy, f.maxX() + dx, f.maxY() + dy).intersection(e.room);
}

void TouchAreas::walk(View& view, const Rect& clip, const Rect& room, bool reachable) {
  if (view.isHidden() || view.alpha() < kUnseen) return;
  const size_t index = entries_.size();
  Entry e{&view, view.convertRectTo(view.bounds(), &root_), clip};
  // Shown whole, a control may reach past an ancestor that only rounds or trims what it draws
  // (a card's corners); a scrolling list or strip hides what lies past it, so it bounds the reach.
  e.room = holds(clip, e.frame) ? room : clip;
  const bool here = reachable && receives(view);
  e.receives = here;
  const bool tapTarget = isTapTarget(view);
  e.takesTouches = here && tapTarget;
  e.cuts = tapTarget;
  e.small = e.takesTouches && index > 0 && !e.frame.isEmpty() &&
            (e.frame.size.width < kSmallestTouchTarget || e.frame.size.height < kSmallestTouchTarget);
  // A view over the whole window that takes touches leaves none for what was drawn before it.
  if (here && index > 0 && coversWindow(e.frame, window_)) blockedBefore_ = index;
  entries_.push_back(e);
  const bool clips = view.clipsToBounds() || view.maskLayer();
  const Rect inner = clips ? touchClip(view, entries_[index].frame, clip) : clip;
  const Rect innerRoom = clips && dynamic_cast<const ScrollView*>(&view) ? touchClip(view, entries_[index].frame, room) : room;
  for (const ViewPtr& child : view.subviews()) walk(*child, inner, innerRoom, here);
  entries_[index].subtreeEnd = entries_.size();
}

Rect TouchAreas::grow(size_t index) const {
  const Entry& e = entries_[index];
  const Rect f = e.frame;
  const double dx = std::max(0.0, kSmallestTouchTarget - f.size.width) / 2;
  const double dy = std::max(0.0, kSmallestTouchTarget - f.size.height) / 2;
  const Rect square = fromEdges(f.minX() - dx, f.minY() - dy, f.maxX() + dx, f.maxY() + dy);
  const Rect centred = cut(index, square.intersection(e.room));
  // Where an edge or a neighbour took part of one side, the square slides toward the other side
  // (a back button flush with the window's edge, a stepper's button beside its field).
  double shiftX = 0, shiftY = 0;
  const double keptLeft = f.minX() - centred.minX(), keptRight = centred.maxX() - f.maxX();
  const double keptTop = f.minY() - centred.minY(), keptBottom = centred.maxY() - f.maxY();
  if (keptLeft < dx - 0.01 && keptRight > dx - 0.01) shiftX = dx - keptLeft;
  if (keptRight < dx - 0.01 && keptLeft > dx - 0.01) shiftX = keptRight - dx;
  if (keptTop < dy - 0.01 && keptBottom > dy - 0.01) shiftY = dy - keptTop;
  if (keptBottom < dy - 0.01 && keptTop > dy - 0.01) shiftY = keptBottom - dy;
  shiftX = std::clamp(shiftX, -dx, dx), shiftY = std::clamp(shiftY, -dy, dy);
  if (shiftX == 0 && shiftY == 0) return centred;
  const Rect slid = cut(index, square.offsetBy(shiftX, shiftY).intersection(e.room));
  return area(slid) > area(centred) + 0.01 ? slid : centred;
}

double TouchAreas::needToward(size_t index, Toward toward) const {
  const Entry& e = entries_[index];
  // One partly scrolled out of sight is used once scrolled in: it takes no room from one in sight.
  if (!e.small || !holds(e.clip, e.frame)) return 0;
  const Rect f = e.frame, r = e.reach, a = e.alone;
  const double shortX = std::max(0.0, kSmallestTouchTarget - f.size.width);
  const double shortY = std::max(0.0, kSmallestTouchTarget - f.size.height);
  double need = 0, reach = 0;
  switch (toward) {
    case Toward::Left: need = shortX - (a.maxX() - f.maxX()), reach = f.minX() - r.minX(); break;
    case Toward::Right: need = shortX - (f.minX() - a.minX()), reach = r.maxX() - f.maxX(); break;
    case Toward::Up: need = shortY - (a.maxY() - f.maxY()), reach = f.minY() - r.minY(); break;
    case Toward::Down: need = shortY - (f.minY() - a.minY()), reach = r.maxY() - f.maxY(); break;
  }
  return std::clamp(need, 0.0, std::max(0.0, reach));
}

Rect TouchAreas::cut(size_t index, Rect g, bool even) const {
  const Rect f = entries_[index].frame;
  for (size_t j = 0; j < entries_.size(); ++j) {
    const Entry& t = entries_[j];
    if (j == index || !t.cuts || !reachable(j) || isAncestor(j, index) || isAncestor(index, j)) continue;
    const Rect other = t.frame.intersection(t.clip);
    if (other.isEmpty() || !(t.small ? t.reach : other).intersects(g)) continue;
    if (j < index && hiddenUnder(j, index, g)) continue;
    if (lends(j, index)) continue;
    // How far a small neighbour may reach toward this one, slid or not: the gap beyond that is this
    // one's, so two areas never overlap.
    const Rect tr = t.small ? t.reach : t.frame;
    const double towardLeft = std::max(0.0, t.frame.minX() - tr.minX()), towardRight = std::max(0.0, tr.maxX() - t.frame.maxX());
    const double towardUp = std::max(0.0, t.frame.minY() - tr.minY()), towardDown = std::max(0.0, tr.maxY() - t.frame.maxY());
    // `toward` is the side the neighbour lies on, seen from this control.
    auto split = [&](double mine, double theirs, double theirGrowth, Toward toward, Toward back) {
      const double mineNeeds = even ? 0 : needToward(index, toward);
      const double theirsNeed = even || !t.small ? 0 : needToward(j, back);
      const double middle = even ? (mine + theirs) / 2
                                 : theirs > mine ? splitGap(mine, theirs, mineNeeds, theirsNeed)
                                                 : splitGap(theirs, mine, theirsNeed, mineNeeds);
      return theirs > mine ? std::max(middle, theirs - theirGrowth) : std::min(middle, theirs + theirGrowth);
    };
    const bool right = other.minX() >= f.maxX(), left = other.maxX() <= f.minX();
    const bool below = other.minY() >= f.maxY(), above = other.maxY() <= f.minY();
    if (!right && !left && !below && !above) {
      // Drawn under an ancestor that takes the touches over it (a popup over its dim), it keeps
      // only what lies outside that ancestor.
      if (const Rect shield = j < index ? shieldOver(j, index) : Rect{}; !shield.isEmpty() && holds(shield, f)) {
        g = g.intersection(shield);
        continue;
      }
      // It lies over or under the control: beside the frame, its touches are its own.
      g = fromEdges(other.minX() < f.minX() ? f.minX() : g.minX(), other.minY() < f.minY() ? f.minY() : g.minY(),
                    other.maxX() > f.maxX() ? f.maxX() : g.maxX(), other.maxY() > f.maxY() ? f.maxY() : g.maxY());
      continue;
    }
    // A neighbour on more than one side (a diagonal one) is kept out by the cut that keeps the most.
    Rect best;
    auto consider = [&](const Rect& cut) {
      if (area(cut) > area(best) || best.isEmpty()) best = cut;
    };
    using enum Toward;
    if (right) consider(fromEdges(g.minX(), g.minY(), std::min(g.maxX(), split(f.maxX(), other.minX(), towardLeft, Right, Left)), g.maxY()));
    if (left) consider(fromEdges(std::max(g.minX(), split(f.minX(), other.maxX(), towardRight, Left, Right)), g.minY(), g.maxX(), g.maxY()));
    if (below) consider(fromEdges(g.minX(), g.minY(), g.maxX(), std::min(g.maxY(), split(f.maxY(), other.minY(), towardUp, Down, Up))));
    if (above) consider(fromEdges(g.minX(), std::max(g.minY(), split(f.minY(), other.maxY(), towardDown, Up, Down)), g.maxX(), g.maxY()));
    g = best;
  }
  return g;
}

bool TouchAreas::lends(size_t lender, size_t index) const {
  // A view taking taps at least twice the smallest target across (a chart, a card) can spare the
  // edge beside a small control: a touch there is more likely meant for the small one. A control
  // keeps its whole frame, and so does a dim over the whole window that closes a popup.
  const Entry& t = entries_[lender];
  if (!t.takesTouches || dynamic_cast<const Control*>(t.view) || coversWindow(t.frame, window_)) return false;
  const Rect f = entries_[index].frame, o = t.frame;
  const bool beside = o.minX() >= f.maxX() || o.maxX() <= f.minX();
  const bool aboveOrBelow = o.minY() >= f.maxY() || o.maxY() <= f.minY();
  const bool wide = o.size.width >= 2 * kSmallestTouchTarget, tall = o.size.height >= 2 * kSmallestTouchTarget;
  // One small across but long (a column of indicator names) spares an end: the side it is long on.
  if (t.small) return beside != aboveOrBelow && (aboveOrBelow ? tall : wide);
  if (beside || aboveOrBelow) return (!beside || wide) && (!aboveOrBelow || tall);
  // Under the control (drawn before it), it spares the ring around it; over it, nothing.
  return lender < index && wide && tall;
}

Rect TouchAreas::shieldOver(size_t under, size_t index) const {
  for (size_t a = under + 1; a < index; ++a) {
    if (!isAncestor(a, index) || isAncestor(a, under)) continue;
    const Entry& e = entries_[a];
    if (receives(*e.view)) return e.frame.intersection(e.clip);
  }
  return {};
}

bool TouchAreas::hiddenUnder(size_t under, size_t index, const Rect& area) const {
  // Hit testing tries a branch drawn later first: inside the frame of a control's ancestor that
  // takes touches and is drawn after `under` (a popup over its dismissing dim), `under` gets none.
  for (size_t a = under + 1; a < index; ++a) {
    if (!isAncestor(a, index) || isAncestor(a, under)) continue;
    const Entry& e = entries_[a];
    if (receives(*e.view) && holds(e.frame.intersection(e.clip), area)) return true;
  }
  return false;
}

size_t TouchAreas::indexOf(const View* view) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].view == view) return i;
  return entries_.size();
}

Rect TouchAreas::areaOf(const View& view) const {
  const size_t i = indexOf(&view);
  if (i == entries_.size() || !entries_[i].takesTouches || !reachable(i)) return {};
  return entries_[i].small ? entries_[i].area : entries_[i].frame.intersection(entries_[i].clip);
}

ViewPtr TouchAreas::widenedHit(Point p, const ViewPtr& hit) const {
  const size_t h = indexOf(hit.get());
  if (h == entries_.size()) return nullptr;
  size_t chosen = entries_.size();
  double nearest = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& c = entries_[i];
    if (!c.small || !c.area.contains(p) || c.frame.contains(p) || h == i || isAncestor(i, h)) continue;
    // Landing beside the control's own branch, the touch is not the control's when it lands on
    // something that takes it or on a view drawn over the control.
    bool taken = false;
    for (size_t a = h + 1; a-- > 0 && !taken;) {
      if (a != h && !isAncestor(a, h)) continue;
      if (isAncestor(a, i)) break;
      taken = (entries_[a].takesTouches && !lends(a, i)) || (a > i && entries_[a].frame.intersects(c.frame));
    }
    if (taken) continue;
    if (const double d = distanceTo(c.frame, p); d <= nearest) nearest = d, chosen = i;
  }
  if (chosen == entries_.size()) return nullptr;
  View& control = *entries_[chosen].view;
  const Rect f = entries_[chosen].frame;
  const Point inside{std::clamp(p.x, f.minX() + 0.01, f.maxX() - 0.01), std::clamp(p.y, f.minY() + 0.01, f.maxY() - 0.01)};
  return control.hitTest(control.convertPointFrom(inside, &root_));
}

ViewPtr touchHitTest(View& root, Point p) {
  ViewPtr hit = root.hitTest(p);
  if (!hit) return nullptr;
  TouchAreas areas(root);
  if (ViewPtr widened = areas.widenedHit(p, hit)) return widened;
  return hit;
}

}  // namespace ui
