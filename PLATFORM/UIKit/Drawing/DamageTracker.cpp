#include "UIKit/Drawing/DamageTracker.h"

#include "UIKit/Views/View.h"

namespace ui {
namespace {

bool shows(const View& v) { return !v.isHidden() && v.presentationAlpha() > 0; }

}  // namespace

AffineTransform DamageTracker::toSuperview(const View& v) {
  const Rect b = v.presentationBounds();
  const Point c = v.presentationCenter();
  return AffineTransform::translation(-b.origin.x - b.size.width / 2, -b.origin.y - b.size.height / 2)
      .concat(v.presentationTransform())
      .concat(AffineTransform::translation(c.x, c.y));
}

namespace {

Rect clipped(const Rect& r, const Rect& clip) { return r.intersection(clip); }

// The clip the view puts on its subviews, in root coordinates.
Rect clipForSubviews(const View& v, const AffineTransform& toRoot, const Rect& clip) {
  Rect out = clip;
  if (v.clipsToBounds()) out = out.intersection(toRoot.apply(v.presentationBounds()));
  if (const auto& mask = v.maskLayer()) {
    Rect f = mask->frame().isEmpty() ? v.presentationBounds() : mask->frame();
    out = out.intersection(toRoot.apply(mask->path().bounds().offsetBy(f.origin.x, f.origin.y)));
  }
  return out;
}

}  // namespace

Rect DamageTracker::ownDrawingRect(const View& v) {
  const Rect b = v.presentationBounds();
  Rect out = v.contentDrawingRect();
  const View::Shadow& s = v.shadow();
  if (s.opacity > 0 && !s.color.isClear()) {
    Rect shape = s.path ? s.path->bounds() : b;
    double reach = s.radius + 1;
    out = out.unionWith(shape.offsetBy(s.offset.width, s.offset.height).inset({-reach, -reach, -reach, -reach}));
  }
  for (const auto& layer : v.sublayers()) {
    Rect f = layer->frame().isEmpty() ? b : layer->frame();
    out = out.unionWith(layer->drawnBounds(f.size).offsetBy(f.origin.x, f.origin.y));
  }
  return out;
}

const Rect& DamageTracker::shownRect(const View& view) { return view.shownOwn_; }
const Rect& DamageTracker::shownExtent(const View& view) { return view.shownExtent_; }

class DamageTracker::Walk {
 public:
  explicit Walk(DamageRegion& region) : region_(region) {}

  static void clear(View& v) {
    v.needsDisplay_ = false;
    v.geometryChanged_ = false;
    v.dirtyRect_.reset();
    v.subtreeNeedsDisplay_ = false;
  }

  // Nothing of a view that does not show is on screen.
  static void forget(View& v) {
    clear(v);
    v.shownOwn_ = v.shownExtent_ = {};
    for (auto& child : v.subviews_) forget(*child);
  }

  // Records every view of the subtree afresh; returns the subtree's extent.
  static Rect record(View& v, const AffineTransform& toRoot, const Rect& clip) {
    if (!shows(v)) {
      forget(v);
      return {};
    }
    clear(v);
    v.shownOwn_ = clipped(toRoot.apply(DamageTracker::ownDrawingRect(v)), clip);
    Rect extent = v.shownOwn_;
    Rect inner = clipForSubviews(v, toRoot, clip);
    for (auto& child : v.subviews_) extent = extent.unionWith(record(*child, toSuperview(*child).concat(toRoot), inner));
    v.shownExtent_ = extent;
    return extent;
  }

  // Follows the marked paths only.
  Rect walk(View& v, const AffineTransform& toRoot, const Rect& clip) {
    if (v.geometryChanged_) {
      region_.add(v.shownExtent_);
      Rect now = record(v, toRoot, clip);
      region_.add(now);
      return now;
    }
    if (!shows(v)) {
      // Changes under a view that does not show show nowhere.
      forget(v);
      return {};
    }
    if (v.needsDisplay_) {
      Rect own = clipped(toRoot.apply(DamageTracker::ownDrawingRect(v)), clip);
      region_.add(v.shownOwn_);
      region_.add(own);
      v.shownOwn_ = own;
    }
    if (v.dirtyRect_) region_.add(clipped(toRoot.apply(*v.dirtyRect_), clip));
    Rect extent = v.shownExtent_.unionWith(v.shownOwn_);
    if (v.subtreeNeedsDisplay_) {
      Rect inner = clipForSubviews(v, toRoot, clip);
      for (auto& child : v.subviews_)
        if (child->subtreeNeedsDisplay_) extent = extent.unionWith(walk(*child, toSuperview(*child).concat(toRoot), inner));
    }
    clear(v);
    v.shownExtent_ = extent;
    return extent;
  }

 private:
  DamageRegion& region_;
};

DamageRegion DamageTracker::collect(View& root) {
  DamageRegion region;
  for (const Rect& r : root.pendingDamage_) region.add(r);
  root.pendingDamage_.clear();
  const Rect clip = root.presentationBounds();
  if (root.subtreeNeedsDisplay_ || root.geometryChanged_) Walk(region).walk(root, AffineTransform{}, clip);
  return region;
}

}  // namespace ui
