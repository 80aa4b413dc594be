#pragma once
// Turns a desktop's mouse, wheel and keys into what a phone gets: the left button is a finger
// (press, drag, release through the window's touch dispatcher, so taps, long presses, pans and
// swipes go through the normal recognizers); the wheel is a finger dragging where the pointer is;
// the wheel with the pinch modifier is two fingers moving apart or together; keys type into the
// first responder. A wheel gesture lifts once the wheel has been still for kWheelIdleSeconds.
// Points are in window (screen point) coordinates. Main thread only.

#include "UIKit/Drawing/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ui {
class Window;
}

namespace host {

class DesktopInput {
 public:
  static constexpr double kWheelStepPoints = 40;  // one notch drags this far
  static constexpr double kWheelIdleSeconds = 0.15;
  static constexpr double kPinchStartDistance = 120;
  static constexpr double kPinchStepFactor = 1.15;  // one notch spreads the fingers by this
  static constexpr double kMinPinchDistance = 20;

  // The window that takes input at a point (the topmost that shows a view there).
  using WindowAt = std::function<std::shared_ptr<ui::Window>(ui::Point)>;
  explicit DesktopInput(WindowAt windowAt);
  // Lifts nothing: cancels what is still down.
  ~DesktopInput();
  DesktopInput(const DesktopInput&) = delete;
  DesktopInput& operator=(const DesktopInput&) = delete;

  // The button ---
  void press(ui::Point p);
  void drag(ui::Point p);
  void release(ui::Point p);
  bool isPressed() const { return !pressed_.expired(); }

  // The wheel: `dx`/`dy` in notches (smooth scrolling gives fractions); positive `dy` scrolls down
  // (the finger moves up). With `pinch`, a negative `dy` spreads the fingers (zooms in). Ignored
  // while the button is down.
  void wheel(ui::Point at, double dx, double dy, bool pinch);
  // Lifts the wheel's fingers now.
  void endWheel();
  bool isWheeling() const { return !wheelWindow_.expired(); }

  // Keys: text goes to the first responder (false when nothing takes text now) ---
  bool typeText(const std::string& utf8);
  bool deleteBackward();
  // Return: a text field's return key, a new line elsewhere.
  bool returnKey();

  // Every finger down is cancelled (the window lost focus, the application went away).
  void cancelAll();

 private:
  static constexpr int64_t kMouse = 1, kWheel = 2, kPinchA = 3, kPinchB = 4;
  void scheduleWheelEnd();

  WindowAt windowAt_;
  std::weak_ptr<ui::Window> pressed_;
  std::weak_ptr<ui::Window> wheelWindow_;
  bool wheelPinch_ = false;
  ui::Point wheelCentre_, wheelFinger_;
  double pinchDistance_ = kPinchStartDistance;
  uint64_t wheelGeneration_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace host
