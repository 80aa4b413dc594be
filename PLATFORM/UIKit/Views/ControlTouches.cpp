// Control's touches: the dispatcher's calls turned into begin/continue/end tracking.
#include "UIKit/Views/Control.h"

#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Gestures/Touch.h"

#include <algorithm>

namespace ui {

namespace {
const TouchPtr* find(const TouchSet& touches, const Touch* which) {
  auto it = std::find_if(touches.begin(), touches.end(), [&](auto& t) { return t.get() == which; });
  return it == touches.end() ? nullptr : &*it;
}
}  // namespace

void Control::touchesBegan(const TouchSet& touches, const TouchEvent&) {
  // One finger at a time; a finger whose tracking was cut short (disabled meanwhile) is forgotten.
  if ((trackingTouch_ && tracking_) || touches.empty()) return;
  const TouchPtr& touch = touches.front();
  trackingTouch_ = touch.get();
  beginTracking(touch->locationInView(this));
  // A control may refuse the touch (a slider touched off its thumb): it then waits for another.
  if (!tracking_) {
    trackingTouch_ = nullptr;
    return;
  }
  if (touch->tapCount() > 1) sendActionsForControlEvents(ControlEventTouchDownRepeat);
}

void Control::touchesMoved(const TouchSet& touches, const TouchEvent&) {
  if (auto t = find(touches, trackingTouch_)) continueTracking((*t)->locationInView(this));
}

void Control::touchesEnded(const TouchSet& touches, const TouchEvent&) {
  auto t = find(touches, trackingTouch_);
  if (!t) return;
  trackingTouch_ = nullptr;
  endTracking((*t)->locationInView(this));
}

void Control::touchesCancelled(const TouchSet& touches, const TouchEvent&) {
  if (!find(touches, trackingTouch_)) return;
  trackingTouch_ = nullptr;
  cancelTracking();
}

bool Control::allowsGestureRecognizerOfAncestor(const GestureRecognizer& recognizer) const {
  auto tap = dynamic_cast<const TapGestureRecognizer*>(&recognizer);
  return !(tap && tap->numberOfTapsRequired() == 1 && tap->numberOfTouchesRequired() == 1);
}

}  // namespace ui
