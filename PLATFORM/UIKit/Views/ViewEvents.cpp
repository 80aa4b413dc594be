// The responder chain's touch calls (views and controllers) and views' gesture-recognizer lists;
// the dispatcher that drives them is TouchDispatcher.
#include "UIKit/Views/View.h"

#include "Foundation/Assert.h"
#include "UIKit/Gestures/GestureRecognizer.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Views/MainThreadCheck.h"

#include <algorithm>

namespace ui {

// The next responder: a root view's controller, else the superview.
void View::touchesBegan(const TouchSet& touches, const TouchEvent& event) {
  if (auto c = owningViewController()) c->touchesBegan(touches, event);
  else if (auto s = superview()) s->touchesBegan(touches, event);
}

void View::touchesMoved(const TouchSet& touches, const TouchEvent& event) {
  if (auto c = owningViewController()) c->touchesMoved(touches, event);
  else if (auto s = superview()) s->touchesMoved(touches, event);
}

void View::touchesEnded(const TouchSet& touches, const TouchEvent& event) {
  if (auto c = owningViewController()) c->touchesEnded(touches, event);
  else if (auto s = superview()) s->touchesEnded(touches, event);
}

void View::touchesCancelled(const TouchSet& touches, const TouchEvent& event) {
  if (auto c = owningViewController()) c->touchesCancelled(touches, event);
  else if (auto s = superview()) s->touchesCancelled(touches, event);
}

// A controller passes touches on to the superview of its root view.
void ViewController::touchesBegan(const TouchSet& touches, const TouchEvent& event) {
  if (auto v = viewIfLoaded())
    if (auto s = v->superview()) s->touchesBegan(touches, event);
}

void ViewController::touchesMoved(const TouchSet& touches, const TouchEvent& event) {
  if (auto v = viewIfLoaded())
    if (auto s = v->superview()) s->touchesMoved(touches, event);
}

void ViewController::touchesEnded(const TouchSet& touches, const TouchEvent& event) {
  if (auto v = viewIfLoaded())
    if (auto s = v->superview()) s->touchesEnded(touches, event);
}

void ViewController::touchesCancelled(const TouchSet& touches, const TouchEvent& event) {
  if (auto v = viewIfLoaded())
    if (auto s = v->superview()) s->touchesCancelled(touches, event);
}

void View::addGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer) {
  UI_ASSERT_MAIN_THREAD();
  OV_ASSERT(recognizer, "gesture recognizer can not be nil");
  if (recognizer->view_ == this) return;
  if (recognizer->view_) recognizer->view_->removeGestureRecognizer(*recognizer);
  recognizer->view_ = this;
  recognizers_.push_back(std::move(recognizer));
}

void View::removeGestureRecognizer(const GestureRecognizer& recognizer) {
  auto it = std::find_if(recognizers_.begin(), recognizers_.end(), [&](auto& r) { return r.get() == &recognizer; });
  if (it == recognizers_.end()) return;
  auto keep = *it;
  recognizers_.erase(it);
  // A gesture in progress ends with its view.
  if (keep->state() == GestureRecognizerState::Began || keep->state() == GestureRecognizerState::Changed)
    keep->transition(GestureRecognizerState::Cancelled);
  else
    keep->forceFail();
  keep->view_ = nullptr;
}

void View::detachGestureRecognizers() {
  for (auto& r : recognizers_) r->view_ = nullptr;
}

}  // namespace ui
