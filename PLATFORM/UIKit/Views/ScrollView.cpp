#include "UIKit/Views/ScrollView.h"

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "UIKit/Animation/DisplayLink.h"
#include "UIKit/Gestures/PanGestureRecognizer.h"

#include <algorithm>
#include <cmath>

namespace ui {

// The drag recognizer: a pan that also notices the finger going down (to catch a moving
// content) and that only begins in a direction the scroll view can move, so an inner scroll
// view of the other axis leaves the drag to its outer one.
class ScrollView::Pan : public PanGestureRecognizer {
 public:
  explicit Pan(ScrollView& owner) : owner_(&owner) {}
  // The scroll view is going away; someone else may still hold its recognizer.
  void orphan() { owner_ = nullptr; }

 protected:
  void touchesBegan(const TouchSet& touches, const TouchEvent& event) override {
    if (owner_ && activeTouches().size() == touches.size()) owner_->touchDown();
    PanGestureRecognizer::touchesBegan(touches, event);
  }
  bool shouldBeginWithTranslation(Point t) const override {
    if (!owner_) return false;
    return std::fabs(t.x) > std::fabs(t.y) ? owner_->canScrollHorizontally() : owner_->canScrollVertically();
  }
  void reset() override {
    // Still in its final state here: Failed means the finger lifted without dragging.
    bool dragged = state() != State::Failed;
    PanGestureRecognizer::reset();
    if (owner_ && !dragged) owner_->touchUpWithoutDrag();
  }

 private:
  ScrollView* owner_;
};

// Forwards the pan's delegate questions to the scroll view (which cannot hand out a weak
// pointer to itself while it is being constructed).
class ScrollView::PanDelegate : public GestureRecognizerDelegate {
 public:
  explicit PanDelegate(ScrollView& owner) : owner_(owner) {}
  bool gestureRecognizerShouldBegin(GestureRecognizer& r) override {
    return static_cast<GestureRecognizerDelegate&>(owner_).gestureRecognizerShouldBegin(r);
  }
  bool gestureRecognizerShouldReceiveTouch(GestureRecognizer& r, const Touch& t) override {
    return owner_.gestureRecognizerShouldReceiveTouch(r, t);
  }
  bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(GestureRecognizer& r,
                                                                           GestureRecognizer& o) override {
    return owner_.gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(r, o);
  }
  bool gestureRecognizerShouldRequireFailureOfGestureRecognizer(GestureRecognizer& r, GestureRecognizer& o) override {
    return owner_.gestureRecognizerShouldRequireFailureOfGestureRecognizer(r, o);
  }
  bool gestureRecognizerShouldBeRequiredToFailByGestureRecognizer(GestureRecognizer& r,
                                                                 GestureRecognizer& o) override {
    return owner_.gestureRecognizerShouldBeRequiredToFailByGestureRecognizer(r, o);
  }

 private:
  ScrollView& owner_;
};

ScrollView::ScrollView() { setUp(); }

ScrollView::ScrollView(const Rect& frame) : View(frame) { setUp(); }

ScrollView::~ScrollView() {
  pan_->removeTarget(panTarget_);
  static_cast<Pan&>(*pan_).orphan();
  setTrackingMode(false);
}

void ScrollView::setUp() {
  setClipsToBounds(true);
  pan_ = std::make_shared<Pan>(*this);
  panDelegate_ = std::make_shared<PanDelegate>(*this);
  pan_->setDelegate(panDelegate_);
  // The target goes with the scroll view (see the destructor), so `this` never dangles.
  panTarget_ = pan_->addTarget([this](GestureRecognizer& r) { panChanged(static_cast<PanGestureRecognizer&>(r)); });
  addGestureRecognizer(pan_);
}

// Content -----------------------------------------------------------------------------------

void ScrollView::setContentSize(Size s) {
  if (s == contentSize_) return;
  contentSize_ = s;
  setNeedsLayout();
  adjustmentMayHaveChanged();
  updateTrailingFade();
  notify(*this, sizeObservers_);
}

void ScrollView::setFadesTrailingEdge(bool fades) {
  fadesTrailingEdge_ = fades;
  if (fades) updateTrailingFade();
  else setTrailingFade(0);
}

void ScrollView::updateTrailingFade() {
  if (!fadesTrailingEdge_) return;
  const double beyond = contentSize_.width + adjustedContentInset().right - (contentOffset().x + bounds().width());
  setTrailingFade(beyond > 0.5 ? kTrailingFadeWidth : 0);
}

void ScrollView::setContentOffset(Point p) {
  if (motion_ == Motion::Animating) stopMotion();
  moveOffset(p);
  if (motion_ == Motion::Decelerating) {
    // Moving content keeps its speed from the new place.
    const Point min = minContentOffset(), max = maxContentOffset();
    motionX_ = ScrollAxisMotion::decelerate(p.x, motionX_.velocity(), min.x, max.x, bounces_, decelerationRate_);
    motionY_ = ScrollAxisMotion::decelerate(p.y, motionY_.velocity(), min.y, max.y, bounces_, decelerationRate_);
  }
}

void ScrollView::moveOffset(Point p) {
  if (p == contentOffset()) return;
  setBounds({p, bounds().size});
  updateTrailingFade();
  didScroll();
  if (auto d = delegate()) d->scrollViewDidScroll(*this);
  notifyObservers();
}

namespace {
ScrollView::SimultaneousRule& simultaneousRule() {
  static ScrollView::SimultaneousRule rule;
  return rule;
}
}  // namespace

void ScrollView::setSimultaneousRecognitionRule(SimultaneousRule rule) { simultaneousRule() = std::move(rule); }

bool ScrollView::gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(GestureRecognizer& own,
                                                                                    GestureRecognizer& other) {
  if (auto& rule = simultaneousRule()) return rule(*this, own, other);
  return false;
}

void ScrollView::notify(ScrollView& self, const std::vector<ScrollObserver>& observers) {
  // An observer may add another; index so the vector can grow meanwhile.
  for (size_t i = 0; i < observers.size(); ++i) {
    auto observer = observers[i];
    observer(self);
  }
}

void ScrollView::setContentOffset(Point p, bool animated) {
  stopMotion();
  if (!animated || p == contentOffset()) return moveOffset(p);
  const double ms = kScrollAnimationDuration * 1000;
  motionX_ = ScrollAxisMotion::animate(contentOffset().x, p.x, ms);
  motionY_ = ScrollAxisMotion::animate(contentOffset().y, p.y, ms);
  startMotion(Motion::Animating);
}

void ScrollView::scrollRectToVisible(const Rect& rect, bool animated) {
  const Rect visible = bounds().inset(adjustedContentInset());
  Point target = visible.origin;
  if (rect.maxX() > visible.maxX()) target.x = rect.maxX() - visible.width();
  if (rect.minX() < target.x) target.x = rect.minX();
  if (rect.maxY() > visible.maxY()) target.y = rect.maxY() - visible.height();
  if (rect.minY() < target.y) target.y = rect.minY();
  // Back from the visible area's origin to the offset.
  target.x -= visible.minX() - bounds().minX();
  target.y -= visible.minY() - bounds().minY();
  const Point min = minContentOffset(), max = maxContentOffset();
  target.x = std::clamp(target.x, min.x, max.x);
  target.y = std::clamp(target.y, min.y, max.y);
  setContentOffset(target, animated);
}

void ScrollView::setScrollEnabled(bool e) {
  scrollEnabled_ = e;
  pan_->setEnabled(e);
}

bool ScrollView::canScrollHorizontally() const {
  return scrollEnabled_ && (alwaysBounceHorizontal_ || maxContentOffset().x > minContentOffset().x);
}

bool ScrollView::canScrollVertically() const {
  return scrollEnabled_ && (alwaysBounceVertical_ || maxContentOffset().y > minContentOffset().y);
}

bool ScrollView::gestureRecognizerShouldBegin(GestureRecognizer& recognizer) {
  return &recognizer == pan_.get() || !caughtMotion_;
}

// Dragging ------------------------------------------------------------------------------------

void ScrollView::touchDown() {
  // A finger on moving content catches it where it is.
  caughtMotion_ = motion_ != Motion::None;
  if (caughtMotion_) stopMotion();
  setTracking(true);
}

void ScrollView::touchUpWithoutDrag() {
  setTracking(false);
  // Caught while bouncing: let it settle. (An offset set out of range from code stays put.)
  if (!caughtMotion_) return;
  const Point o = contentOffset(), min = minContentOffset(), max = maxContentOffset();
  if (o.x < min.x || o.x > max.x || o.y < min.y || o.y > max.y) {
    motionX_ = ScrollAxisMotion::decelerate(o.x, 0, min.x, max.x, bounces_, decelerationRate_);
    motionY_ = ScrollAxisMotion::decelerate(o.y, 0, min.y, max.y, bounces_, decelerationRate_);
    setDecelerating(true);
    if (auto d = delegate()) d->scrollViewWillBeginDecelerating(*this);
    startMotion(Motion::Decelerating);
  }
}

void ScrollView::panChanged(PanGestureRecognizer& pan) {
  switch (pan.state()) {
    case GestureRecognizerState::Began:
      dragBeganTranslation_ = pan.translationInView(this);
      beginDrag();
      break;
    case GestureRecognizerState::Changed: {
      Point t = pan.translationInView(this);
      drag({t.x - dragBeganTranslation_.x, t.y - dragBeganTranslation_.y});
      break;
    }
    case GestureRecognizerState::Ended: endDrag(pan.velocityInView(this)); break;
    case GestureRecognizerState::Cancelled: endDrag({}); break;
    default: break;
  }
}

void ScrollView::beginDrag() {
  stopMotion();
  const Point o = contentOffset();
  dragRaw_ = unbandedOffset(o);
  dragLastOffset_ = o;
  dragLastTranslation_ = {};
  dragStartOffset_ = o;
  setTracking(true);
  setDragging(true);
  setTrackingMode(true);
  if (auto d = delegate()) d->scrollViewWillBeginDragging(*this);
}

Point ScrollView::unbandedOffset(Point o) const {
  const Point min = minContentOffset(), max = maxContentOffset();
  const Size size = bounds().size;
  // Content past an edge: the drag that would have put it there.
  auto undo = [](double v, double lo, double hi, double dim) {
    if (v < lo) return lo - rubberBandInverse(lo - v, dim);
    if (v > hi) return hi + rubberBandInverse(v - hi, dim);
    return v;
  };
  return {undo(o.x, min.x, max.x, size.width), undo(o.y, min.y, max.y, size.height)};
}

void ScrollView::drag(Point translation) {
  const Point min = minContentOffset(), max = maxContentOffset();
  const Size size = bounds().size;
  if (contentOffset() != dragLastOffset_) dragRaw_ = unbandedOffset(contentOffset());
  dragRaw_.x -= translation.x - dragLastTranslation_.x;
  dragRaw_.y -= translation.y - dragLastTranslation_.y;
  dragLastTranslation_ = translation;
  auto place = [&](double raw, double lo, double hi, double dim) {
    if (!bounces_) return std::clamp(raw, lo, hi);
    if (raw < lo) return lo - rubberBand(lo - raw, dim);
    if (raw > hi) return hi + rubberBand(raw - hi, dim);
    return raw;
  };
  Point next = contentOffset();
  if (canScrollHorizontally()) next.x = place(dragRaw_.x, min.x, max.x, size.width);
  if (canScrollVertically()) next.y = place(dragRaw_.y, min.y, max.y, size.height);
  dragLastOffset_ = next;
  moveOffset(next);
}

Point ScrollView::pagingTarget(Point offset, Point velocity) const {
  const Size page = bounds().size;
  const Point min = minContentOffset(), max = maxContentOffset();
  auto axis = [](double at, double start, double v, double size, double lo, double hi) {
    if (size <= 0) return std::clamp(at, lo, hi);
    double startPage = std::round(start / size);
    double pageAt = at / size;
    double target = v > 0.05 ? std::ceil(pageAt) : v < -0.05 ? std::floor(pageAt) : std::round(pageAt);
    // One flick turns one page.
    target = std::clamp(target, startPage - 1, startPage + 1);
    return std::clamp(target * size, lo, hi);
  };
  return {axis(offset.x, dragStartOffset_.x, velocity.x, page.width, min.x, max.x),
          axis(offset.y, dragStartOffset_.y, velocity.y, page.height, min.y, max.y)};
}

void ScrollView::endDrag(Point fingerVelocity) {
  // The offset moves against the finger; the delegate hears points per millisecond.
  Point velocity{canScrollHorizontally() ? -fingerVelocity.x / 1000 : 0,
                 canScrollVertically() ? -fingerVelocity.y / 1000 : 0};
  const Point o = contentOffset(), min = minContentOffset(), max = maxContentOffset();
  Point natural{std::clamp(ScrollAxisMotion::projectedRest(o.x, velocity.x, decelerationRate_), min.x, max.x),
                std::clamp(ScrollAxisMotion::projectedRest(o.y, velocity.y, decelerationRate_), min.y, max.y)};
  Point target = pagingEnabled_ ? pagingTarget(o, velocity) : natural;
  const Point proposed = target;
  if (auto d = delegate()) d->scrollViewWillEndDragging(*this, velocity, target);
  if (pagingEnabled_ || target != proposed) {
    motionX_ = ScrollAxisMotion::glide(o.x, velocity.x, target.x);
    motionY_ = ScrollAxisMotion::glide(o.y, velocity.y, target.y);
  } else {
    motionX_ = ScrollAxisMotion::decelerate(o.x, velocity.x, min.x, max.x, bounces_, decelerationRate_);
    motionY_ = ScrollAxisMotion::decelerate(o.y, velocity.y, min.y, max.y, bounces_, decelerationRate_);
  }
  // Motions that are already at rest may still have settled the offset (no bounce, a near target).
  moveOffset({motionX_.position(), motionY_.position()});
  bool willDecelerate = !motionX_.isResting() || !motionY_.isResting();
  setDragging(false);
  setTracking(false);
  if (auto d = delegate()) d->scrollViewDidEndDragging(*this, willDecelerate);
  notifyObservers();
  if (!willDecelerate) {
    setTrackingMode(false);
    return;
  }
  setDecelerating(true);
  if (auto d = delegate()) d->scrollViewWillBeginDecelerating(*this);
  startMotion(Motion::Decelerating);
}

// Motion ---------------------------------------------------------------------------------------

void ScrollView::startMotion(Motion kind) {
  motion_ = kind;
  lastFrame_ = foundation::Clock::current().now();
  if (kind == Motion::Decelerating) setTrackingMode(true);
  if (!link_) {
    link_ = std::make_unique<DisplayLink>([this](double timestamp) { frame(timestamp); });
  } else {
    link_->setPaused(false);
  }
}

void ScrollView::stopMotion() {
  if (motion_ == Motion::None) return;
  motion_ = Motion::None;
  motionX_ = motionY_ = {};
  setDecelerating(false);
  if (link_) link_->setPaused(true);
  setTrackingMode(false);
}

void ScrollView::frame(double timestamp) {
  if (motion_ == Motion::None) return;
  // The delegate may drop the last owner while it hears of a step.
  auto self = weak_from_this().lock();
  double ms = (timestamp - lastFrame_) * 1000;
  lastFrame_ = timestamp;
  const Point min = minContentOffset(), max = maxContentOffset();
  motionX_.step(ms, min.x, max.x);
  motionY_.step(ms, min.y, max.y);
  moveOffset({motionX_.position(), motionY_.position()});
  if (motion_ != Motion::None && motionX_.isResting() && motionY_.isResting()) finishMotion();
}

void ScrollView::finishMotion() {
  Motion finished = motion_;
  motion_ = Motion::None;
  if (link_) link_->setPaused(true);
  setTrackingMode(false);
  if (finished == Motion::Decelerating) {
    setDecelerating(false);
    if (auto d = delegate()) d->scrollViewDidEndDecelerating(*this);
  } else if (auto d = delegate()) {
    d->scrollViewDidEndScrollingAnimation(*this);
  }
}

void ScrollView::setTrackingMode(bool on) {
  // The run loop's tracking mode holds default-mode timers back while content moves under a finger.
  if (on == inTrackingMode_) return;
  inTrackingMode_ = on;
  if (on) foundation::RunLoop::main().beginTracking();
  else foundation::RunLoop::main().endTracking();
}

}  // namespace ui
