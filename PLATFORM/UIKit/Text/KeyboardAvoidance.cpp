#include "UIKit/Text/KeyboardAvoidance.h"

#include "UIKit/Application/Window.h"
#include "UIKit/Text/FirstResponder.h"
#include "UIKit/Text/Keyboard.h"
#include "UIKit/Views/ScrollView.h"

#include <algorithm>

namespace ui {

namespace {

// The scroll view that moves `field`: the nearest one around it that does not page (a pager
// scrolls sideways between whole pages, never to a field).
std::shared_ptr<ScrollView> scrollViewAround(const View& field) {
  for (auto v = field.superview(); v; v = v->superview())
    if (auto scroll = std::dynamic_pointer_cast<ScrollView>(v); scroll && !scroll->isPagingEnabled()) return scroll;
  return nullptr;
}

// The keyboard's frame in the coordinates of `view`'s window.
Rect keyboardInWindowOf(const View& view, const Rect& onScreen) {
  Window* window = view.window();
  const Point origin = window ? window->frame().origin : Point{};
  return {onScreen.origin.x - origin.x, onScreen.origin.y - origin.y, onScreen.size.width, onScreen.size.height};
}

}  // namespace

KeyboardAvoidance::KeyboardAvoidance(Claims claims) : claims_(std::move(claims)) {
  auto& center = foundation::NotificationCenter::defaultCenter();
  // The tokens die with this object, so the observers never outlive it.
  willShow_ = center.addObserver(UIKeyboardWillShowNotification, [this](const foundation::Notification& n) {
    auto field = FirstResponder::current();
    auto end = Keyboard::frameEnd(n);
    if (field && end && claims_(*field)) reveal(*field, *end, true);
  });
  willHide_ = center.addObserver(UIKeyboardWillHideNotification,
                                 [this](const foundation::Notification&) { release(true); });
}

void KeyboardAvoidance::revealFirstResponder(bool animated) {
  auto field = FirstResponder::current();
  if (field && Keyboard::shared().isVisible() && claims_(*field)) reveal(*field, Keyboard::shared().frame(), animated);
}

void KeyboardAvoidance::reveal(View& field, const Rect& keyboard, bool animated) {
  auto scroll = scrollViewAround(field);
  if (scroll != scroll_.lock()) {
    release(animated);
    if (!scroll) return;
    scroll_ = scroll;
    restingOffset_ = scroll->contentOffset();
  }
  if (!scroll || !scroll->window()) return;
  const Rect shown = scroll->convertRectTo(scroll->bounds(), nullptr);
  scroll->setKeyboardOverlap(shown.maxY() - keyboardInWindowOf(*scroll, keyboard).minY());
  Rect target = field.convertRectTo(field.bounds(), scroll.get());
  target.size.height += kMargin;
  scroll->scrollRectToVisible(target, animated);
}

void KeyboardAvoidance::release(bool animated) {
  auto scroll = scroll_.lock();
  scroll_.reset();
  if (!scroll) return;
  scroll->setKeyboardOverlap(0);
  const Point min = scroll->minContentOffset(), max = scroll->maxContentOffset();
  scroll->setContentOffset({std::clamp(restingOffset_.x, min.x, max.x), std::clamp(restingOffset_.y, min.y, max.y)},
                           animated);
}

}  // namespace ui
