#include "UIKit/Views/View.h"

#include "Foundation/Assert.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Layout/LayoutHooks.h"
#include "UIKit/Text/FirstResponder.h"
#include "UIKit/Views/MainThreadCheck.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Application/Window.h"

#include <algorithm>

namespace ui {

View::View() = default;

View::View(const Rect& frame) { setFrame(frame); }

View::~View() {
  if (layoutTracked_) layout::viewDestroyed(this);
  if (animationCount_ > 0) detail::viewDestroyed(this);
  for (auto& layer : layers_) layer->owner_ = nullptr;
  if (mask_) mask_->owner_ = nullptr;
  detachGestureRecognizers();
  // Subviews outliving us (held elsewhere) must not see a dangling superview.
  for (auto& child : subviews_) child->superview_.reset();
}

// Geometry ------------------------------------------------------------------------------

Rect View::frame() const {
  Rect local{-bounds_.size.width / 2, -bounds_.size.height / 2, bounds_.size.width, bounds_.size.height};
  return transform_.apply(local).offsetBy(center_.x, center_.y);
}

void View::setFrame(const Rect& f) {
  // With a transform the frame is only a bounding box: keep the size, move the centre.
  if (transform_.isIdentity()) setBounds({bounds_.origin, f.size});
  setCenter({f.midX(), f.midY()});
}

void View::setBounds(const Rect& b) {
  if (b == bounds_) return;
  detail::willChangeAnimatable(*this, AnimatableProperty::Bounds);
  bool sized = b.size != bounds_.size;
  bool shifted = b.origin != bounds_.origin;
  bounds_ = b;
  if (layoutTracked_) layout::frameChanged(*this, (sized ? unsigned(layout::kResized) : 0u) | (shifted ? unsigned(layout::kBoundsOrigin) : 0u));
  if (sized) {
    boundsSizeChanged();
    setNeedsLayout();
  }
  setNeedsDisplay();
  damageGeometry();  // a new origin scrolls the subviews
}

void View::setCenter(Point c) {
  UI_ASSERT_MAIN_THREAD();
  if (c == center_) return;
  detail::willChangeAnimatable(*this, AnimatableProperty::Center);
  center_ = c;
  if (layoutTracked_) layout::frameChanged(*this, layout::kMoved);
  damageGeometry();
}

void View::setTransform(const AffineTransform& t) {
  if (t == transform_) return;
  detail::willChangeAnimatable(*this, AnimatableProperty::Transform);
  transform_ = t;
  damageGeometry();
}

// Look --------------------------------------------------------------------------------------

void View::setAlpha(double a) {
  a = std::clamp(a, 0.0, 1.0);
  if (a == alpha_) return;
  detail::willChangeAnimatable(*this, AnimatableProperty::Alpha);
  alpha_ = a;
  damageGeometry();
}

void View::setHidden(bool h) {
  if (h == hidden_) return;
  hidden_ = h;
  setNeedsDisplay();
  damageGeometry();
  if (auto s = superview()) s->subviewVisibilityChanged(*this);
  if (h && window()) notifyHiddenFromScreen();
}

void View::setBackgroundColor(const Color& c) {
  if (c == background_) return;
  detail::willChangeAnimatable(*this, AnimatableProperty::BackgroundColor);
  background_ = c;
  setNeedsDisplay();
}

void View::setTrailingFade(double width) {
  width = std::max(width, 0.0);
  if (width == trailingFade_) return;
  trailingFade_ = width;
  setNeedsDisplay();
}

void View::setCornerRadius(double r) {
  r = std::max(r, 0.0);
  if (r == cornerRadius_) return;
  cornerRadius_ = r;
  setNeedsDisplay();
}

void View::setMaskedCorners(uint8_t corners) {
  maskedCorners_ = corners & CornerAll;
  setNeedsDisplay();
}

void View::setBorderWidth(double w) {
  borderWidth_ = std::max(w, 0.0);
  setNeedsDisplay();
}

void View::setBorderColor(const Color& c) {
  borderColor_ = c;
  setNeedsDisplay();
}

void View::setShadow(const Shadow& s) {
  shadow_ = s;
  setNeedsDisplay();
  damageGeometry();
}

void View::setClipsToBounds(bool c) {
  clipsToBounds_ = c;
  setNeedsDisplay();
  damageGeometry();
}

Color View::tintColor() const {
  for (const View* v = this; v;) {
    if (v->tint_) return *v->tint_;
    auto s = v->superview_.lock();
    v = s.get();
  }
  return Color::rgb255(0, 122, 255);
}

void View::setTintColor(std::optional<Color> c) {
  tint_ = c;
  setNeedsDisplay();
  damageGeometry();  // subviews that inherit it draw it too
}

// Layers --------------------------------------------------------------------------------------

void View::addSublayer(std::shared_ptr<Layer> layer) {
  OV_ASSERT(layer, "layer can not be nil");
  if (layer->owner_ && layer->owner_ != this) layer->owner_->removeSublayer(*layer);
  if (layer->owner_ == this) removeSublayer(*layer);
  layer->owner_ = this;
  layers_.push_back(std::move(layer));
  setNeedsDisplay();
}

void View::removeSublayer(const Layer& layer) {
  auto it = std::find_if(layers_.begin(), layers_.end(), [&](auto& l) { return l.get() == &layer; });
  if (it == layers_.end()) return;
  (*it)->owner_ = nullptr;
  layers_.erase(it);
  setNeedsDisplay();
}

void View::removeAllSublayers() {
  for (auto& l : layers_) l->owner_ = nullptr;
  layers_.clear();
  setNeedsDisplay();
}

void View::setMaskLayer(std::shared_ptr<ShapeLayer> mask) {
  if (mask_) mask_->owner_ = nullptr;
  mask_ = std::move(mask);
  if (mask_) mask_->owner_ = this;
  setNeedsDisplay();
  damageGeometry();
}

// Hierarchy -----------------------------------------------------------------------------------

Window* View::window() const {
  const View* v = this;
  for (auto s = v->superview_.lock(); s; s = s->superview_.lock()) v = s.get();
  return dynamic_cast<Window*>(const_cast<View*>(v));
}

size_t View::frontLimit(const View& moving) const {
  if (moving.staysInFront_) return subviews_.size();
  size_t limit = subviews_.size();
  while (limit > 0 && subviews_[limit - 1]->staysInFront_ && subviews_[limit - 1].get() != &moving) --limit;
  return limit;
}

void View::attach(const ViewPtr& view, size_t index) {
  UI_ASSERT_MAIN_THREAD();
  index = std::min(index, frontLimit(*view));
  OV_ASSERT(view, "view can not be nil");
  OV_ASSERT(view.get() != this && !isDescendantOf(*view), "a view can not contain itself");
  OV_ASSERT(!weak_from_this().expired(), "views are held by shared_ptr before they take subviews");
  Window* oldWindow = view->window();
  if (auto old = view->superview()) {
    if (old.get() == this) {
      // Re-adding reorders without leaving the tree.
      auto it = std::find(subviews_.begin(), subviews_.end(), view);
      size_t from = size_t(it - subviews_.begin());
      subviews_.erase(it);
      if (index > from) --index;
      subviews_.insert(subviews_.begin() + long(std::min(index, subviews_.size())), view);
      view->damageGeometry();  // what it now covers or lets show
      return;
    }
    old->detachChild(*view);
  }
  subviews_.insert(subviews_.begin() + long(std::min(index, subviews_.size())), view);
  view->superview_ = weak_from_this();
  if (view->layoutTracked_) layout::hierarchyChanged(*view);
  view->setNeedsLayout();
  view->setNeedsDisplay();
  // Where it was shown belongs to its old tree, which was told at removal.
  view->shownOwn_ = view->shownExtent_ = {};
  view->damageGeometry();
  didAddSubview(*view);
  view->didMoveToSuperview();
  if (view->window() != oldWindow) view->notifyMovedToWindow();
  setNeedsLayout();
}

void View::detachChild(View& child) {
  willRemoveSubview(child);
  auto keep = child.shared_from_this();
  subviews_.erase(std::remove(subviews_.begin(), subviews_.end(), keep), subviews_.end());
  child.superview_.reset();
  if (child.layoutTracked_) layout::hierarchyChanged(child);
  if (!child.shownExtent_.isEmpty()) {
    treeRoot().pendingDamage_.push_back(child.shownExtent_);
    markDisplayPathUp();
  }
  // Alone now, it is a root whose places must be worked out afresh.
  child.shownOwn_ = child.shownExtent_ = {};
  child.damageGeometry();
  setNeedsLayout();
}

void View::addSubview(const ViewPtr& view) { attach(view, subviews_.size()); }

void View::insertSubview(const ViewPtr& view, size_t index) { attach(view, index); }

void View::insertSubviewAbove(const ViewPtr& view, const View& sibling) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](auto& v) { return v.get() == &sibling; });
  attach(view, it == subviews_.end() ? subviews_.size() : size_t(it - subviews_.begin()) + 1);
}

void View::insertSubviewBelow(const ViewPtr& view, const View& sibling) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](auto& v) { return v.get() == &sibling; });
  attach(view, it == subviews_.end() ? 0 : size_t(it - subviews_.begin()));
}

void View::removeFromSuperview() {
  UI_ASSERT_MAIN_THREAD();
  auto s = superview();
  if (!s) return;
  Window* oldWindow = window();
  auto keep = shared_from_this();
  FirstResponder::viewWillLeaveTree(*this);
  s->detachChild(*this);
  didMoveToSuperview();
  if (oldWindow) notifyMovedToWindow();
}

void View::notifyMovedToWindow() {
  if (layoutTracked_) layout::windowChanged(*this);
  didMoveToWindow();
  if (auto controller = controller_.lock()) controller->rootViewMovedToWindow();
  for (auto& child : std::vector<ViewPtr>(subviews_)) child->notifyMovedToWindow();
}

void View::notifyHiddenFromScreen() {
  didHideFromScreen();
  for (auto& child : subviews_)
    if (!child->hidden_) child->notifyHiddenFromScreen();  // a hidden one was told when it hid
}

void View::bringSubviewToFront(const View& view) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](auto& v) { return v.get() == &view; });
  if (it == subviews_.end()) return;
  ViewPtr moved = *it;
  const auto limit = subviews_.begin() + long(frontLimit(view));
  if (it < limit) std::rotate(it, it + 1, limit);
  moved->damageGeometry();
}

void View::sendSubviewToBack(const View& view) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](auto& v) { return v.get() == &view; });
  if (it == subviews_.end()) return;
  ViewPtr moved = *it;
  std::rotate(subviews_.begin(), it, it + 1);
  moved->damageGeometry();
}

bool View::isDescendantOf(const View& view) const {
  for (const View* v = this; v;) {
    if (v == &view) return true;
    auto s = v->superview_.lock();
    v = s.get();
  }
  return false;
}

ViewPtr View::viewWithTag(int64_t tag) {
  if (tag_ == tag) return shared_from_this();
  for (auto& child : subviews_)
    if (auto found = child->viewWithTag(tag)) return found;
  return nullptr;
}

// Layout ----------------------------------------------------------------------------------

void View::layoutSubviews() { resolveConstraints(*this); }

void View::setNeedsLayout() {
  UI_ASSERT_MAIN_THREAD();
  needsLayout_ = true;
  markLayoutPathUp();
}

void View::markLayoutPathUp() {
  subtreeNeedsLayout_ = true;
  for (auto s = superview_.lock(); s && !s->subtreeNeedsLayout_; s = s->superview_.lock())
    s->subtreeNeedsLayout_ = true;
}

void View::layoutIfNeeded() {
  // A guard against layout that keeps asking for more layout of itself.
  for (int pass = 0; pass < 4 && subtreeNeedsLayout_; ++pass) {
    subtreeNeedsLayout_ = false;
    if (needsLayout_) {
      needsLayout_ = false;
      // A controller's root view tells its controller around its own layout.
      auto controller = controller_.lock();
      if (controller) controller->viewWillLayoutSubviews();
      layoutSubviews();
      if (layoutCallback_) layoutCallback_(*this);
      if (controller) controller->viewDidLayoutSubviews();
    }
    for (auto& child : std::vector<ViewPtr>(subviews_))
      if (child->subtreeNeedsLayout_) child->layoutIfNeeded();
  }
  subtreeNeedsLayout_ = false;
  needsLayout_ = false;
}

Size View::sizeThatFits(Size) const { return bounds_.size; }

void View::sizeToFit() {
  Size s = sizeThatFits(bounds_.size);
  Rect f = frame();
  setFrame({f.origin, s});
}

void View::invalidateIntrinsicContentSize() {
  if (layoutTracked_) layout::contentChanged(*this);
  auto s = superview();
  if (!s) return;
  // Only constrained views take their size from the content inside a superview's layout; the
  // others only where the superview places them by their content.
  if (constraints_.empty()) s->subviewContentChanged(*this);
  else s->setNeedsLayout();
}

void View::setContentHuggingPriority(double priority, LayoutAxis axis) {
  if (hugging_[int(axis)] == priority) return;
  hugging_[int(axis)] = priority;
  if (layoutTracked_) layout::contentChanged(*this);
  if (auto s = superview()) s->setNeedsLayout();
}

void View::setContentCompressionResistancePriority(double priority, LayoutAxis axis) {
  if (compression_[int(axis)] == priority) return;
  compression_[int(axis)] = priority;
  if (layoutTracked_) layout::contentChanged(*this);
  if (auto s = superview()) s->setNeedsLayout();
}

void View::addConstraint(std::shared_ptr<Constraint> c) {
  UI_ASSERT_MAIN_THREAD();
  OV_ASSERT(c, "constraint can not be nil");
  constraints_.push_back(std::move(c));
  if (layoutTracked_) layout::constraintsChanged(*this);
  if (auto s = superview()) s->setNeedsLayout();
}

void View::removeConstraint(const Constraint& c) {
  constraints_.erase(std::remove_if(constraints_.begin(), constraints_.end(), [&](auto& p) { return p.get() == &c; }),
                     constraints_.end());
  if (layoutTracked_) layout::constraintsChanged(*this);
  if (auto s = superview()) s->setNeedsLayout();
}

void View::removeAllConstraints() {
  constraints_.clear();
  if (layoutTracked_) layout::constraintsChanged(*this);
  if (auto s = superview()) s->setNeedsLayout();
}

// Events ----------------------------------------------------------------------------------

bool View::pointInside(Point p) const { return bounds_.contains(p); }

ViewPtr View::hitTest(Point p) {
  if (hidden_ || alpha_ < 0.01 || !receivesTouches() || !pointInside(p)) return nullptr;
  if (animationCount_ > 0 && detail::blocksTouchesWhileAnimating(*this)) return nullptr;
  for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
    const ViewPtr& child = *it;
    if (auto hit = child->hitTest(child->pointFromSuperview(p))) return hit;
  }
  return shared_from_this();
}

// Coordinates -----------------------------------------------------------------------------

Point View::pointToSuperview(Point p) const {
  Point local{p.x - bounds_.origin.x - bounds_.size.width / 2, p.y - bounds_.origin.y - bounds_.size.height / 2};
  Point t = transform_.apply(local);
  return {t.x + center_.x, t.y + center_.y};
}

Point View::pointFromSuperview(Point p) const {
  Point t = transform_.inverted().apply(Point{p.x - center_.x, p.y - center_.y});
  return {t.x + bounds_.origin.x + bounds_.size.width / 2, t.y + bounds_.origin.y + bounds_.size.height / 2};
}

namespace {
// Ancestors from `v` up to its root, `v` first.
std::vector<const View*> chain(const View* v) {
  std::vector<const View*> out;
  std::shared_ptr<View> hold;
  while (v) {
    out.push_back(v);
    hold = v->superview();
    v = hold.get();
  }
  return out;
}
}  // namespace

Point View::convertPointTo(Point p, const View* to) const {
  auto up = chain(this);
  // Up to the root (or to the common ancestor when `to` is above us), then down.
  for (const View* v : up) {
    if (v == to) return p;
    if (v != up.back()) p = v->pointToSuperview(p);
  }
  if (!to) return p;
  auto down = chain(to);
  for (auto it = down.rbegin(); it != down.rend(); ++it)
    if (*it != down.back()) p = (*it)->pointFromSuperview(p);
  return p;
}

Point View::convertPointFrom(Point p, const View* from) const {
  if (!from) {
    auto up = chain(this);
    for (auto it = up.rbegin(); it != up.rend(); ++it)
      if (*it != up.back()) p = (*it)->pointFromSuperview(p);
    return p;
  }
  return from->convertPointTo(p, this);
}

namespace {
template <class Map>
Rect mapRect(const Rect& r, Map map) {
  Point c[4] = {map(Point{r.minX(), r.minY()}), map(Point{r.maxX(), r.minY()}), map(Point{r.minX(), r.maxY()}),
                map(Point{r.maxX(), r.maxY()})};
  double x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& q : c) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

Rect View::convertRectTo(const Rect& r, const View* to) const {
  return mapRect(r, [&](Point p) { return convertPointTo(p, to); });
}

Rect View::convertRectFrom(const Rect& r, const View* from) const {
  return mapRect(r, [&](Point p) { return convertPointFrom(p, from); });
}

// Animation -------------------------------------------------------------------------------

Point View::presentationCenter() const {
  if (animationCount_ == 0) return center_;
  auto v = detail::presentationValue(*this, AnimatableProperty::Center, animationValue(center_));
  return {v[0], v[1]};
}

Rect View::presentationBounds() const {
  if (animationCount_ == 0) return bounds_;
  auto v = detail::presentationValue(*this, AnimatableProperty::Bounds, animationValue(bounds_));
  return {v[0], v[1], v[2], v[3]};
}

AffineTransform View::presentationTransform() const {
  if (animationCount_ == 0) return transform_;
  auto v = detail::presentationValue(*this, AnimatableProperty::Transform, animationValue(transform_));
  return {v[0], v[1], v[2], v[3], v[4], v[5]};
}

double View::presentationAlpha() const {
  if (animationCount_ == 0) return alpha_;
  double a = detail::presentationValue(*this, AnimatableProperty::Alpha, animationValue(alpha_))[0];
  return std::clamp(a, 0.0, 1.0);
}

Color View::presentationBackgroundColor() const {
  if (animationCount_ == 0) return background_;
  auto v = detail::presentationValue(*this, AnimatableProperty::BackgroundColor, animationValue(background_));
  auto unit = [](double c) { return std::clamp(c, 0.0, 1.0); };
  return {unit(v[0]), unit(v[1]), unit(v[2]), unit(v[3])};
}

void View::removeAllAnimations() {
  if (animationCount_ > 0) detail::removeAllAnimations(*this);
}

// Drawing ---------------------------------------------------------------------------------

void View::draw(Canvas&, const Rect&) {}

Rect View::contentDrawingRect() const { return presentationBounds(); }

void View::setNeedsDisplay() {
  UI_ASSERT_MAIN_THREAD();
  needsDisplay_ = true;
  markDisplayPathUp();
}

void View::setNeedsDisplayInRect(const Rect& rect) {
  if (rect.isEmpty()) return;
  dirtyRect_ = dirtyRect_ ? dirtyRect_->unionWith(rect) : rect;
  markDisplayPathUp();
}

void View::damageGeometry() {
  geometryChanged_ = true;
  markDisplayPathUp();
}

View& View::treeRoot() {
  View* v = this;
  for (auto s = v->superview_.lock(); s; s = s->superview_.lock()) v = s.get();
  return *v;
}

void View::markDisplayPathUp() {
  subtreeNeedsDisplay_ = true;
  for (auto s = superview_.lock(); s && !s->subtreeNeedsDisplay_; s = s->superview_.lock())
    s->subtreeNeedsDisplay_ = true;
}

void View::markSubtreeDisplayed() {
  needsDisplay_ = false;
  subtreeNeedsDisplay_ = false;
  geometryChanged_ = false;
  dirtyRect_.reset();
  pendingDamage_.clear();
  for (auto& child : subviews_) child->markSubtreeDisplayed();
}

Path View::outline() const { return Path::roundedRect(bounds_, cornerRadius_, maskedCorners_); }

}  // namespace ui

namespace ui {

std::shared_ptr<void> View::associatedObject(const void* key) const {
  for (const auto& [k, v] : associated_)
    if (k == key) return v;
  return nullptr;
}

void View::setAssociatedObject(const void* key, std::shared_ptr<void> value) {
  for (auto it = associated_.begin(); it != associated_.end(); ++it) {
    if (it->first == key) {
      if (value) {
        it->second = std::move(value);
      } else {
        associated_.erase(it);
      }
      return;
    }
  }
  if (value) associated_.emplace_back(key, std::move(value));
}

}  // namespace ui
