#include "UIKit/Gestures/GestureRecognizer.h"

#include "UIKit/Views/View.h"

#include <algorithm>

namespace ui {

GestureRecognizer::GestureRecognizer() = default;

GestureRecognizer::GestureRecognizer(Action action) { addTarget(std::move(action)); }

GestureRecognizer::~GestureRecognizer() = default;

GestureRecognizer::ActionId GestureRecognizer::addTarget(Action action) {
  if (!action) return 0;
  ActionId id = nextId_++;
  targets_.push_back({id, std::move(action)});
  return id;
}

void GestureRecognizer::removeTarget(ActionId id) {
  targets_.erase(std::remove_if(targets_.begin(), targets_.end(), [id](const Target& t) { return t.id == id; }),
                 targets_.end());
}

void GestureRecognizer::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled) return;
  if (state_ == State::Began || state_ == State::Changed)
    transition(State::Cancelled);
  else if (state_ == State::Possible && !touches_.empty())
    forceFail();
}

void GestureRecognizer::requireGestureRecognizerToFail(const std::shared_ptr<GestureRecognizer>& other) {
  if (!other || other.get() == this || requiresFailureOf(*other)) return;
  requirements_.push_back(other);
}

bool GestureRecognizer::requiresFailureOf(const GestureRecognizer& other) const {
  return std::any_of(requirements_.begin(), requirements_.end(),
                     [&](const auto& w) { return w.lock().get() == &other; });
}

std::vector<TouchPtr> GestureRecognizer::activeTouches() const {
  std::vector<TouchPtr> out;
  for (auto& t : touches_)
    if (t->isActive()) out.push_back(t);
  return out;
}

size_t GestureRecognizer::numberOfTouches() const {
  size_t active = activeTouches().size();
  return active > 0 ? active : touches_.size();
}

Point GestureRecognizer::locationInView(const View* view) const {
  auto active = activeTouches();
  const TouchSet& from = active.empty() ? touches_ : active;
  if (from.empty()) return {};
  Point sum;
  for (auto& t : from) {
    Point p = t->locationInView(view);
    sum.x += p.x;
    sum.y += p.y;
  }
  return {sum.x / double(from.size()), sum.y / double(from.size())};
}

Point GestureRecognizer::locationOfTouch(size_t index, const View* view) const {
  auto active = activeTouches();
  const TouchSet& from = active.empty() ? touches_ : active;
  if (index >= from.size()) return {};
  return from[index]->locationInView(view);
}

void GestureRecognizer::touchesCancelled(const TouchSet&, const TouchEvent&) {
  // A lost finger ends a gesture in progress; one not yet recognized simply did not happen.
  if (state_ == State::Began || state_ == State::Changed)
    setState(State::Cancelled);
  else
    setState(State::Failed);
}

void GestureRecognizer::reset() {}

void GestureRecognizer::setState(State s) {
  if (isTerminal(state_)) return;
  if (state_ == State::Possible) {
    if (s == State::Possible || s == State::Changed) return;
    if (s == State::Cancelled) s = State::Failed;  // nothing began, nothing to cancel
    if (s == State::Began || s == State::Ended) {
      if (waitingFor_) {
        waitingFor_ = s;
        return;
      }
      auto arbiter = arbiter_.lock();
      GestureArbiter::Verdict verdict = GestureArbiter::Verdict::Allow;
      if (arbiter) {
        verdict = arbiter->mayRecognize(*this);
      } else if (!enabled_) {
        verdict = GestureArbiter::Verdict::Fail;
      } else if (auto d = delegate(); d && !d->gestureRecognizerShouldBegin(*this)) {
        verdict = GestureArbiter::Verdict::Fail;
      }
      if (verdict == GestureArbiter::Verdict::Wait) {
        waitingFor_ = s;
        return;
      }
      if (verdict == GestureArbiter::Verdict::Fail) s = State::Failed;
    }
  } else if (s == State::Began) {
    s = State::Changed;
  } else if (s == State::Possible) {
    return;
  }
  waitingFor_.reset();
  transition(s);
}

void GestureRecognizer::transition(State s) {
  auto self = weak_from_this().lock();  // a target may drop the last owner
  State previous = state_;
  state_ = s;
  if (s != State::Failed && s != State::Possible) {
    std::vector<Target> snapshot = targets_;
    for (auto& t : snapshot) t.action(*this);
  }
  if (auto arbiter = arbiter_.lock()) arbiter->stateDidChange(*this, previous);
}

void GestureRecognizer::receiveTouch(const TouchPtr& touch, std::weak_ptr<GestureArbiter> arbiter) {
  touches_.push_back(touch);
  arbiter_ = std::move(arbiter);
}

void GestureRecognizer::resolveWaiting() {
  if (!waitingFor_ || state_ != State::Possible) return;
  auto arbiter = arbiter_.lock();
  GestureArbiter::Verdict verdict = arbiter ? arbiter->mayRecognize(*this) : GestureArbiter::Verdict::Allow;
  if (verdict == GestureArbiter::Verdict::Wait) return;
  State s = verdict == GestureArbiter::Verdict::Fail ? State::Failed : *waitingFor_;
  waitingFor_.reset();
  transition(s);
}

void GestureRecognizer::forceFail() {
  if (state_ != State::Possible) return;
  waitingFor_.reset();
  transition(State::Failed);
}

void GestureRecognizer::resetForNextGesture() {
  reset();
  state_ = State::Possible;
  waitingFor_.reset();
  touches_.clear();
}

}  // namespace ui
