#include "UIKit/Gestures/PanGestureRecognizer.h"

#include "UIKit/Views/View.h"

#include <cmath>

namespace ui {

namespace {
Point toView(Point windowPoint, const View* view) {
  return view ? view->convertPointFrom(windowPoint, nullptr) : windowPoint;
}
Point fromView(Point viewPoint, const View* view) {
  return view ? view->convertPointTo(viewPoint, nullptr) : viewPoint;
}
}  // namespace

Point PanGestureRecognizer::translationInView(const View* view) const {
  Point now = toView(locationInView(nullptr), view), origin = toView(origin_, view);
  return {now.x - origin.x, now.y - origin.y};
}

void PanGestureRecognizer::setTranslation(Point translation, const View* view) {
  Point now = toView(locationInView(nullptr), view);
  origin_ = fromView({now.x - translation.x, now.y - translation.y}, view);
}

Point PanGestureRecognizer::velocityInView(const View* view) const {
  if (samples_.size() < 2) return {};
  const Sample& first = samples_.front();
  const Sample& last = samples_.back();
  double dt = last.time - first.time;
  if (dt <= 0) return {};
  Point a = toView(first.location, view), b = toView(last.location, view);
  return {(b.x - a.x) / dt, (b.y - a.y) / dt};
}

void PanGestureRecognizer::sample(double time) {
  samples_.push_back({time, locationInView(nullptr)});
  // Keep the window, plus the newest sample before it as the anchor for a finger that paused.
  while (samples_.size() > 2 && samples_[1].time < time - kVelocityWindow) samples_.pop_front();
}

void PanGestureRecognizer::rebase(Point before, Point after) {
  origin_.x += after.x - before.x;
  origin_.y += after.y - before.y;
  start_.x += after.x - before.x;
  start_.y += after.y - before.y;
  samples_.clear();
}

void PanGestureRecognizer::touchesBegan(const TouchSet& touches, const TouchEvent& event) {
  size_t fingers = activeTouches().size();
  if (fingers > maxTouches_) {
    if (state() == State::Possible) setState(State::Failed);
    return;
  }
  if (fingers == touches.size()) {
    // The first fingers of this gesture.
    start_ = origin_ = locationInView(nullptr);
    samples_.clear();
  } else {
    // The centroid jumps as a finger joins: measure from where it would have been.
    Point after = locationInView(nullptr);
    Point before{0, 0};
    size_t others = 0;
    for (auto& t : activeTouches()) {
      bool joined = false;
      for (auto& n : touches) joined = joined || n == t;
      if (joined) continue;
      before.x += t->locationInWindow().x;
      before.y += t->locationInWindow().y;
      ++others;
    }
    if (others > 0) rebase({before.x / double(others), before.y / double(others)}, after);
  }
  sample(event.timestamp());
}

void PanGestureRecognizer::touchesMoved(const TouchSet&, const TouchEvent& event) {
  sample(event.timestamp());
  if (state() == State::Possible) {
    if (activeTouches().size() < minTouches_) return;
    Point p = locationInView(nullptr);
    Point t{p.x - start_.x, p.y - start_.y};
    if (std::hypot(t.x, t.y) <= kSlop) return;
    if (!shouldBeginWithTranslation(t)) return setState(State::Failed);
    setState(State::Began);
    return;
  }
  setState(State::Changed);
}

void PanGestureRecognizer::touchesEnded(const TouchSet& touches, const TouchEvent& event) {
  size_t left = activeTouches().size();
  if (left == 0 || left < minTouches_) {
    sample(event.timestamp());
    setState(isActive() ? State::Ended : State::Failed);
    return;
  }
  // A finger lifted but enough remain: carry on from the remaining centroid.
  Point after = locationInView(nullptr);
  Point before = after;
  size_t all = left + touches.size();
  before.x = (after.x * double(left)) / double(all);
  before.y = (after.y * double(left)) / double(all);
  for (auto& t : touches) {
    before.x += t->locationInWindow().x / double(all);
    before.y += t->locationInWindow().y / double(all);
  }
  rebase(before, after);
  sample(event.timestamp());
}

void PanGestureRecognizer::reset() {
  samples_.clear();
  start_ = origin_ = {};
  GestureRecognizer::reset();
}

}  // namespace ui
