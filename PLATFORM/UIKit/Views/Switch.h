#pragma once
// An on/off control: a tap flips it and sends ValueChanged; setting it from code sends
// nothing. Drawn as a rounded track with a round thumb. Its size is fixed, as on the device
// (51 x 31). An animated change lands on the model at once while the thumb slides over
// kSlideSeconds on the run loop's clock (at once when animations are off). Being shorter than a
// touch target, it takes touches a little beyond its track. Main thread only.

#include "UIKit/Animation/DisplayLink.h"
#include "UIKit/Views/Control.h"

#include <memory>

namespace ui {

class Switch : public Control {
 public:
  Switch();
  explicit Switch(const Rect& frame);

  static constexpr double kSlideSeconds = 0.2;

  bool isOn() const { return on_; }
  void setOn(bool on) { setOn(on, false); }
  void setOn(bool on, bool animated);
  // Where the thumb is drawn: 0 at the off end, 1 at the on end.
  double thumbPosition() const { return thumbPosition_; }
  void setOnTintColor(const Color& c);
  void setThumbTintColor(const Color& c);

  Size intrinsicContentSize() const override { return {51, 31}; }
  Size sizeThatFits(Size) const override { return {51, 31}; }
  void draw(Canvas& canvas, const Rect& rect) override;
  // Takes touches in a 44-point square about its centre as shown on screen (a switch drawn scaled
  // down in a compact sheet too), besides its own bounds.
  bool pointInside(Point point) const override;

 private:
  void slideFrame(double timestamp);

  bool on_ = false;
  double thumbPosition_ = 0;
  double slideFrom_ = 0, slideStart_ = 0;
  std::unique_ptr<DisplayLink> slide_;
  Color onTint_ = Color::rgb255(52, 199, 89);
  Color offTint_ = Color::rgb255(233, 233, 234);
  Color thumb_ = Color::whiteColor();
};

}  // namespace ui
