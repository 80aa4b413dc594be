#include "UIKit/Gestures/TouchDispatcher.h"

#include "Foundation/Clock.h"
#include "UIKit/Gestures/TouchWidening.h"
#include "UIKit/Views/View.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace ui {

namespace {
using State = GestureRecognizerState;

bool hasRecognized(State s) { return s == State::Began || s == State::Changed || s == State::Ended; }
bool isFinite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }
}  // namespace

// The dispatcher's state, shared with the recognizers it feeds (they hold it weakly, so a timer
// firing after the dispatcher is gone finds no arbiter and decides alone).
class TouchDispatcher::Arena : public GestureArbiter, public std::enable_shared_from_this<Arena> {
 public:
  explicit Arena(std::weak_ptr<View> root) : root_(std::move(root)) {}

  void setTouchClock(std::function<double()> clock) { touchClock_ = std::move(clock); }
  double now() const { return touchClock_ ? touchClock_() : foundation::Clock::current().now(); }

  void down(int64_t pointer, Point p);
  void update(int64_t pointer, Point p, TouchPhase phase);
  void cancelAll();
  TouchSet active() const;

  Verdict mayRecognize(GestureRecognizer& r) override;
  void stateDidChange(GestureRecognizer& r, State previous) override;

 private:
  std::function<double()> touchClock_;  // empty: the process clock

  // What the hit view has been told of one touch.
  struct ViewDelivery {
    bool began = false;     // touchesBegan reached the view
    bool held = false;      // touchesBegan is held back by a delaying recognizer
    bool finished = false;  // touchesEnded or touchesCancelled reached the view
    bool cancelled = false; // a recognizer took the touch: the view hears nothing more
  };

  void deliverToRecognizers(const TouchSet& changed, TouchPhase phase, const TouchEvent& event);
  void deliverToViews(const TouchSet& changed, TouchPhase phase, const TouchEvent& event);
  void sendToView(View& view, const TouchSet& touches, TouchPhase phase, const TouchEvent& event);
  bool isDelayed(const Touch& t) const;
  void takeTouchFromView(const TouchPtr& t);
  void flushHeld();
  void cleanUp();
  bool sharesTouch(const GestureRecognizer& a, const GestureRecognizer& b) const;
  bool simultaneous(GestureRecognizer& a, GestureRecognizer& b) const;
  bool requiresFailure(GestureRecognizer& r, GestureRecognizer& o) const;
  TouchEvent eventNow(double now) const { return TouchEvent(now, active()); }
  // Runs one input step; clean-up waits until the outermost step ends.
  template <class F>
  void step(F&& f);

  std::weak_ptr<View> root_;
  std::map<int64_t, TouchPtr> touches_;
  std::map<const Touch*, std::pair<TouchPtr, ViewDelivery>> deliveries_;
  std::vector<std::shared_ptr<GestureRecognizer>> participants_;
  int depth_ = 0;
  // The last lifted touch, for tap counts.
  Point lastTapPoint_;
  double lastTapTime_ = -1e300;
  int lastTapCount_ = 0;
};

template <class F>
void TouchDispatcher::Arena::step(F&& f) {
  auto self = shared_from_this();
  ++depth_;
  f();
  if (--depth_ == 0) cleanUp();
}

TouchSet TouchDispatcher::Arena::active() const {
  TouchSet out;
  for (auto& [id, t] : touches_) out.push_back(t);
  return out;
}

void TouchDispatcher::Arena::down(int64_t pointer, Point p) {
  auto root = root_.lock();
  if (!root || touches_.count(pointer) || !isFinite(p)) return;
  step([&] {
    const double at = now();
    ViewPtr hit = touchHitTest(*root, p);
    bool repeat = at - lastTapTime_ <= kMultiTapInterval && touchDistance(p, lastTapPoint_) <= kMultiTapDistance;
    auto touch = std::make_shared<Touch>(pointer, root, hit, p, at, repeat ? lastTapCount_ + 1 : 1);
    // Recognizers of the hit view first, then of each ancestor; finished ones wait for their reset.
    for (View* v = hit.get(); v;) {
      for (auto& r : v->gestureRecognizers()) {
        if (!r->isEnabled() || isTerminal(r->state())) continue;
        if (auto d = r->delegate(); d && !d->gestureRecognizerShouldReceiveTouch(*r, *touch)) continue;
        touch->recognizers_.push_back(r);
        r->receiveTouch(touch, weak_from_this());
        if (std::find(participants_.begin(), participants_.end(), r) == participants_.end())
          participants_.push_back(r);
      }
      auto s = v->superview();
      v = s.get();
    }
    touches_[pointer] = touch;
    deliveries_[touch.get()] = {touch, {}};
    TouchEvent event = eventNow(at);
    deliverToRecognizers({touch}, TouchPhase::Began, event);
    deliverToViews({touch}, TouchPhase::Began, event);
  });
}

void TouchDispatcher::Arena::update(int64_t pointer, Point p, TouchPhase phase) {
  auto it = touches_.find(pointer);
  if (it == touches_.end()) return;
  TouchPtr touch = it->second;
  step([&] {
    const double at = now();
    // A garbled position (from a host's input) keeps the finger where it was.
    if (phase != TouchPhase::Cancelled && isFinite(p)) {
      touch->previous_ = touch->location_;
      touch->location_ = p;
    }
    touch->phase_ = phase;
    touch->timestamp_ = at;
    TouchEvent event = eventNow(at);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) touches_.erase(pointer);
    deliverToRecognizers({touch}, phase, event);
    deliverToViews({touch}, phase, event);
    if (phase == TouchPhase::Ended) {
      lastTapPoint_ = touch->location_;
      lastTapTime_ = at;
      lastTapCount_ = touch->tapCount_;
    }
  });
}

void TouchDispatcher::Arena::cancelAll() {
  std::vector<int64_t> ids;
  for (auto& [id, t] : touches_) ids.push_back(id);
  step([&] {
    for (int64_t id : ids) update(id, {}, TouchPhase::Cancelled);
  });
}

void TouchDispatcher::Arena::deliverToRecognizers(const TouchSet& changed, TouchPhase phase,
                                                  const TouchEvent& event) {
  // In touch order: the hit view's recognizers before its ancestors', so inner ones move first.
  std::vector<std::shared_ptr<GestureRecognizer>> order;
  for (auto& t : changed)
    for (auto& w : t->recognizers_)
      if (auto r = w.lock(); r && std::find(order.begin(), order.end(), r) == order.end()) order.push_back(r);
  for (auto& r : order) {
    if (isTerminal(r->state()) || !r->isEnabled() || !r->view()) continue;
    TouchSet mine;
    for (auto& t : changed)
      if (std::find(r->touches_.begin(), r->touches_.end(), t) != r->touches_.end()) mine.push_back(t);
    if (mine.empty()) continue;
    switch (phase) {
      case TouchPhase::Began: r->touchesBegan(mine, event); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: r->touchesMoved(mine, event); break;
      case TouchPhase::Ended: r->touchesEnded(mine, event); break;
      case TouchPhase::Cancelled: r->touchesCancelled(mine, event); break;
    }
  }
}

bool TouchDispatcher::Arena::isDelayed(const Touch& t) const {
  return std::any_of(t.recognizers_.begin(), t.recognizers_.end(), [](const auto& w) {
    auto r = w.lock();
    return r && r->delaysTouchesBegan() && r->state() == State::Possible && r->isEnabled();
  });
}

void TouchDispatcher::Arena::deliverToViews(const TouchSet& changed, TouchPhase phase, const TouchEvent& event) {
  // One call per view with that view's changed touches.
  std::vector<std::pair<ViewPtr, TouchSet>> byView;
  for (auto& t : changed) {
    auto found = deliveries_.find(t.get());
    if (found == deliveries_.end()) continue;
    ViewDelivery& d = found->second.second;
    ViewPtr view = t->view();
    if (!view || d.cancelled || d.finished) continue;
    if (phase == TouchPhase::Began) {
      if (isDelayed(*t)) {
        d.held = true;
        continue;
      }
      d.began = true;
    } else if (d.held || !d.began) {
      continue;  // a held touch catches up when it is released
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) d.finished = true;
    auto slot = std::find_if(byView.begin(), byView.end(), [&](auto& e) { return e.first == view; });
    if (slot == byView.end()) byView.push_back({view, {t}});
    else slot->second.push_back(t);
  }
  for (auto& [view, touches] : byView) sendToView(*view, touches, phase, event);
}

void TouchDispatcher::Arena::sendToView(View& view, const TouchSet& touches, TouchPhase phase,
                                        const TouchEvent& event) {
  switch (phase) {
    case TouchPhase::Began: view.touchesBegan(touches, event); break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary: view.touchesMoved(touches, event); break;
    case TouchPhase::Ended: view.touchesEnded(touches, event); break;
    case TouchPhase::Cancelled: view.touchesCancelled(touches, event); break;
  }
}

void TouchDispatcher::Arena::takeTouchFromView(const TouchPtr& t) {
  auto found = deliveries_.find(t.get());
  if (found == deliveries_.end()) return;
  ViewDelivery& d = found->second.second;
  if (d.cancelled) return;
  d.cancelled = true;
  d.held = false;
  // Only a view that saw the touch begin, and not end, hears of the cancellation.
  if (d.began && !d.finished)
    if (ViewPtr view = t->view()) view->touchesCancelled({t}, eventNow(now()));
}

void TouchDispatcher::Arena::flushHeld() {
  std::vector<TouchPtr> ready;
  for (auto& [key, entry] : deliveries_)
    if (entry.second.held && !isDelayed(*entry.first)) ready.push_back(entry.first);
  for (auto& t : ready) {
    ViewDelivery& d = deliveries_[t.get()].second;
    d.held = false;
    d.began = true;
    d.finished = !t->isActive();
    ViewPtr view = t->view();
    if (!view) continue;
    TouchEvent event = eventNow(now());
    view->touchesBegan({t}, event);
    if (t->phase() == TouchPhase::Ended) view->touchesEnded({t}, event);
    else if (t->phase() == TouchPhase::Cancelled) view->touchesCancelled({t}, event);
    else if (touchDistance(t->location_, t->previous_) > 0) view->touchesMoved({t}, event);
  }
}

bool TouchDispatcher::Arena::sharesTouch(const GestureRecognizer& a, const GestureRecognizer& b) const {
  for (auto& t : a.touches_)
    if (std::find(b.touches_.begin(), b.touches_.end(), t) != b.touches_.end()) return true;
  return false;
}

bool TouchDispatcher::Arena::simultaneous(GestureRecognizer& a, GestureRecognizer& b) const {
  if (auto d = a.delegate(); d && d->gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(a, b))
    return true;
  if (auto d = b.delegate(); d && d->gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(b, a))
    return true;
  return false;
}

bool TouchDispatcher::Arena::requiresFailure(GestureRecognizer& r, GestureRecognizer& o) const {
  if (r.requiresFailureOf(o)) return true;
  if (auto d = r.delegate(); d && d->gestureRecognizerShouldRequireFailureOfGestureRecognizer(r, o)) return true;
  if (auto d = o.delegate(); d && d->gestureRecognizerShouldBeRequiredToFailByGestureRecognizer(o, r)) return true;
  return false;
}

GestureArbiter::Verdict TouchDispatcher::Arena::mayRecognize(GestureRecognizer& r) {
  if (!r.isEnabled() || !r.view()) return Verdict::Fail;
  if (auto d = r.delegate(); d && !d->gestureRecognizerShouldBegin(r)) return Verdict::Fail;
  if (View* own = r.view()) {
    if (!own->gestureRecognizerShouldBegin(r)) return Verdict::Fail;
    // A view between the touched one and the recognizer's may keep the gesture for itself
    // (a button under a tap recognizer of its row).
    for (auto& t : r.touches_)
      for (ViewPtr v = t->view(); v && v.get() != own; v = v->superview())
        if (!v->allowsGestureRecognizerOfAncestor(r)) return Verdict::Fail;
  }
  bool wait = false;
  for (auto& o : participants_) {
    if (o.get() == &r) continue;
    if (hasRecognized(o->state()) && sharesTouch(r, *o) && !simultaneous(r, *o)) return Verdict::Fail;
    if (requiresFailure(r, *o)) {
      if (hasRecognized(o->state())) return Verdict::Fail;
      if (o->state() == State::Possible) wait = true;
    }
  }
  return wait ? Verdict::Wait : Verdict::Allow;
}

void TouchDispatcher::Arena::stateDidChange(GestureRecognizer& r, State previous) {
  auto self = shared_from_this();
  ++depth_;
  const State now = r.state();
  if (previous == State::Possible && hasRecognized(now)) {
    // The winner fails every rival still deciding on the same touches.
    for (auto& o : std::vector(participants_))
      if (o.get() != &r && o->state() == State::Possible && sharesTouch(r, *o) && !simultaneous(r, *o))
        o->forceFail();
    if (r.cancelsTouchesInView())
      for (auto& t : TouchSet(r.touches_)) takeTouchFromView(t);
  }
  if (now != State::Changed) {
    for (auto& o : std::vector(participants_))
      if (o.get() != &r && o->isWaiting()) o->resolveWaiting();
    flushHeld();
  }
  if (--depth_ == 0) cleanUp();
}

void TouchDispatcher::Arena::cleanUp() {
  auto self = shared_from_this();
  ++depth_;
  for (auto& r : std::vector(participants_)) {
    bool fingersDown = std::any_of(r->touches_.begin(), r->touches_.end(), [](auto& t) { return t->isActive(); });
    // A recognizer whose view went away is dropped whatever it was doing.
    if (r->view() && (!isTerminal(r->state()) || fingersDown)) continue;
    r->resetForNextGesture();
    participants_.erase(std::find(participants_.begin(), participants_.end(), r));
  }
  // A lifted touch is forgotten once no recognizer holds back its delivery.
  for (auto it = deliveries_.begin(); it != deliveries_.end();) {
    if (!it->second.first->isActive() && !it->second.second.held) it = deliveries_.erase(it);
    else ++it;
  }
  --depth_;
}

TouchDispatcher::TouchDispatcher(std::weak_ptr<View> root) : arena_(std::make_shared<Arena>(std::move(root))) {}

TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::pointerDown(int64_t pointer, Point point) { arena_->down(pointer, point); }

void TouchDispatcher::pointerMove(int64_t pointer, Point point) {
  arena_->update(pointer, point, TouchPhase::Moved);
}

void TouchDispatcher::pointerUp(int64_t pointer, Point point) { arena_->update(pointer, point, TouchPhase::Ended); }

void TouchDispatcher::pointerCancel(int64_t pointer) { arena_->update(pointer, {}, TouchPhase::Cancelled); }

void TouchDispatcher::cancelAll() { arena_->cancelAll(); }

void TouchDispatcher::setTouchClock(std::function<double()> clock) { arena_->setTouchClock(std::move(clock)); }

TouchSet TouchDispatcher::activeTouches() const { return arena_->active(); }

}  // namespace ui
