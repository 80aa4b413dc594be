#include "UIKit/Text/Keyboard.h"

#include "Foundation/Dispatch.h"
#include "UIKit/Text/FirstResponder.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Text/TextInput.h"
#include "UIKit/Views/View.h"

#include <boost/json.hpp>

namespace ui {

namespace {
boost::json::object rectObject(const Rect& r) {
  return {{"x", r.origin.x}, {"y", r.origin.y}, {"width", r.size.width}, {"height", r.size.height}};
}

std::optional<double> number(const boost::json::object& o, const char* key) {
  auto it = o.find(key);
  if (it == o.end() || !it->value().is_number()) return std::nullopt;
  return it->value().to_number<double>();
}

std::optional<Rect> rectEntry(const foundation::Notification& n, const char* key) {
  auto it = n.userInfo.find(key);
  if (it == n.userInfo.end() || !it->value().is_object()) return std::nullopt;
  const auto& o = it->value().get_object();
  auto x = number(o, "x"), y = number(o, "y"), w = number(o, "width"), h = number(o, "height");
  if (!x || !y || !w || !h) return std::nullopt;
  return Rect(*x, *y, *w, *h);
}

TextInput* textInputOf(View* view) { return view ? dynamic_cast<TextInput*>(view) : nullptr; }
}  // namespace

Keyboard& Keyboard::shared() {
  static Keyboard keyboard;
  return keyboard;
}

Rect Keyboard::hiddenFrame() const {
  const Rect screen = Screen::mainScreen().bounds();
  double height = frame_.size.height > 0 ? frame_.size.height : kHeight;
  return {0, screen.maxY(), screen.width(), height};
}

void Keyboard::responderDidChange(View* responder) {
  TextInput* input = textInputOf(responder);
  if (!input) {
    holder_.reset();
    p_showInputView(nullptr, {});
    if (!visible_) return;
    visible_ = false;
    Rect begin = frame_;
    frame_ = hiddenFrame();
    post(UIKeyboardWillHideNotification, UIKeyboardDidHideNotification, begin, frame_);
    return;
  }
  // A holder destroyed while first responder never resigned: the keyboard starts over.
  if (visible_ && holder_.expired()) visible_ = false;
  holder_ = responder->weak_from_this();
  const Screen& screen = Screen::mainScreen();
  double height = screen.safeAreaInsets().bottom > 0 ? kHeightWithHomeIndicator : kHeight;
  if (auto custom = input->keyboardInputView()) height = custom->bounds().height();
  if (auto accessory = input->keyboardAccessoryView()) height += accessory->bounds().height();
  const Rect bounds = screen.bounds();
  Rect end{0, bounds.maxY() - height, bounds.width(), height};
  p_showInputView(input->keyboardInputView(), end);
  // Moving between two fields with the same keyboard changes nothing on screen.
  if (visible_ && end == frame_) return;
  Rect begin = visible_ ? frame_ : Rect{0, bounds.maxY(), bounds.width(), height};
  visible_ = true;
  frame_ = end;
  post(UIKeyboardWillShowNotification, UIKeyboardDidShowNotification, begin, end);
}

void Keyboard::p_showInputView(const std::shared_ptr<View>& view, Rect frame) {
  auto shown = shownInputView_.lock();
  if (shown && shown != view) shown->removeFromSuperview();
  shownInputView_ = view;
  if (!view) return;
  // A custom input view is drawn where the keyboard is, over the key window's content.
  Window* window = Application::sharedApplication().keyWindow();
  if (!window) return;
  view->setFrame(frame);
  if (view->superview().get() != window) window->addSubview(view);
  else window->bringSubviewToFront(*view);
}

void Keyboard::post(const char* will, const char* did, Rect begin, Rect end) {
  boost::json::object info{{UIKeyboardFrameBeginUserInfoKey, rectObject(begin)},
                           {UIKeyboardFrameEndUserInfoKey, rectObject(end)},
                           {UIKeyboardAnimationDurationUserInfoKey, kAnimationDuration}};
  uint64_t generation = ++generation_;
  foundation::NotificationCenter::defaultCenter().post(will, {}, info);
  std::string didName = did;
  dispatch::main().after(kAnimationDuration, [this, generation, didName, info] {
    if (generation == generation_) foundation::NotificationCenter::defaultCenter().post(didName, {}, info);
  });
}

void Keyboard::type(const std::string& text) {
  auto responder = FirstResponder::current();
  if (auto input = textInputOf(responder.get())) input->insertText(text);
}

void Keyboard::deleteBackward() {
  auto responder = FirstResponder::current();
  if (auto input = textInputOf(responder.get())) input->deleteBackward();
}

std::optional<Rect> Keyboard::frameEnd(const foundation::Notification& n) {
  return rectEntry(n, UIKeyboardFrameEndUserInfoKey);
}

std::optional<Rect> Keyboard::frameBegin(const foundation::Notification& n) {
  return rectEntry(n, UIKeyboardFrameBeginUserInfoKey);
}

std::optional<double> Keyboard::animationDuration(const foundation::Notification& n) {
  auto it = n.userInfo.find(UIKeyboardAnimationDurationUserInfoKey);
  if (it == n.userInfo.end() || !it->value().is_number()) return std::nullopt;
  return it->value().to_number<double>();
}

}  // namespace ui
