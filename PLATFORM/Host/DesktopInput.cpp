#include "Host/DesktopInput.h"

#include "Foundation/RunLoop.h"
#include "UIKit/Text/FirstResponder.h"
#include "UIKit/Text/Keyboard.h"
#include "UIKit/Views/TextField.h"
#include "UIKit/Text/TextInput.h"
#include "UIKit/Gestures/TouchDispatcher.h"
#include "UIKit/Application/Window.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

ui::TextInput* textResponder() { return dynamic_cast<ui::TextInput*>(ui::FirstResponder::current().get()); }

}  // namespace

DesktopInput::DesktopInput(WindowAt windowAt) : windowAt_(std::move(windowAt)) {}

DesktopInput::~DesktopInput() { cancelAll(); }

void DesktopInput::press(ui::Point p) {
  if (isPressed()) return;
  endWheel();
  auto window = windowAt_(p);
  if (!window) return;
  pressed_ = window;
  window->touchDispatcher().pointerDown(kMouse, p);
}

void DesktopInput::drag(ui::Point p) {
  if (auto window = pressed_.lock()) window->touchDispatcher().pointerMove(kMouse, p);
}

void DesktopInput::release(ui::Point p) {
  auto window = pressed_.lock();
  pressed_.reset();
  if (window) window->touchDispatcher().pointerUp(kMouse, p);
}

void DesktopInput::wheel(ui::Point at, double dx, double dy, bool pinch) {
  if (isPressed() || !std::isfinite(dx) || !std::isfinite(dy) || (dx == 0 && dy == 0)) return;
  // A change between scrolling and pinching lifts the old fingers first.
  if (isWheeling() && pinch != wheelPinch_) endWheel();
  auto window = wheelWindow_.lock();
  if (!window) {
    window = windowAt_(at);
    if (!window) return;
    wheelWindow_ = window;
    wheelPinch_ = pinch;
    wheelCentre_ = wheelFinger_ = at;
    pinchDistance_ = kPinchStartDistance;
    auto& touches = window->touchDispatcher();
    if (pinch) {
      touches.pointerDown(kPinchA, {at.x - pinchDistance_ / 2, at.y});
      touches.pointerDown(kPinchB, {at.x + pinchDistance_ / 2, at.y});
    } else {
      touches.pointerDown(kWheel, at);
    }
  }
  auto& touches = window->touchDispatcher();
  if (pinch) {
    pinchDistance_ = std::max(kMinPinchDistance, pinchDistance_ * std::pow(kPinchStepFactor, -dy));
    touches.pointerMove(kPinchA, {wheelCentre_.x - pinchDistance_ / 2, wheelCentre_.y});
    touches.pointerMove(kPinchB, {wheelCentre_.x + pinchDistance_ / 2, wheelCentre_.y});
  } else {
    wheelFinger_ = {wheelFinger_.x - dx * kWheelStepPoints, wheelFinger_.y - dy * kWheelStepPoints};
    touches.pointerMove(kWheel, wheelFinger_);
  }
  scheduleWheelEnd();
}

void DesktopInput::scheduleWheelEnd() {
  const uint64_t generation = ++wheelGeneration_;
  std::weak_ptr<bool> alive = alive_;
  foundation::RunLoop::main().postAfter(kWheelIdleSeconds, [this, alive, generation] {
    if (alive.lock() && generation == wheelGeneration_) endWheel();
  });
}

void DesktopInput::endWheel() {
  auto window = wheelWindow_.lock();
  wheelWindow_.reset();
  ++wheelGeneration_;
  if (!window) return;
  auto& touches = window->touchDispatcher();
  if (wheelPinch_) {
    touches.pointerUp(kPinchA, {wheelCentre_.x - pinchDistance_ / 2, wheelCentre_.y});
    touches.pointerUp(kPinchB, {wheelCentre_.x + pinchDistance_ / 2, wheelCentre_.y});
  } else {
    touches.pointerUp(kWheel, wheelFinger_);
  }
}

bool DesktopInput::typeText(const std::string& utf8) {
  if (!textResponder() || utf8.empty()) return false;
  ui::Keyboard::shared().type(utf8);
  return true;
}

bool DesktopInput::deleteBackward() {
  if (!textResponder()) return false;
  ui::Keyboard::shared().deleteBackward();
  return true;
}

bool DesktopInput::returnKey() {
  auto responder = ui::FirstResponder::current();
  if (auto field = std::dynamic_pointer_cast<ui::TextField>(responder)) {
    field->returnKey();
    return true;
  }
  return typeText("\n");
}

void DesktopInput::cancelAll() {
  if (auto window = pressed_.lock()) window->touchDispatcher().pointerCancel(kMouse);
  pressed_.reset();
  if (auto window = wheelWindow_.lock()) {
    auto& touches = window->touchDispatcher();
    for (auto finger : {kWheel, kPinchA, kPinchB}) touches.pointerCancel(finger);
  }
  wheelWindow_.reset();
  ++wheelGeneration_;
}

}  // namespace host
