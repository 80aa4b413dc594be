#pragma once
// An on/off control: a tap flips it and sends ValueChanged; setting it from code sends
// nothing. Drawn as a rounded track with a round thumb. Its size is fixed, as on the device
// (51 x 31). Main thread only.

#include "UIKit/Views/Control.h"

namespace ui {

class Switch : public Control {
 public:
  Switch();
  explicit Switch(const Rect& frame);

  bool isOn() const { return on_; }
  void setOn(bool on);
  void setOnTintColor(const Color& c);
  void setThumbTintColor(const Color& c);

  Size intrinsicContentSize() const override { return {51, 31}; }
  Size sizeThatFits(Size) const override { return {51, 31}; }
  void draw(Canvas& canvas, const Rect& rect) override;

 private:
  bool on_ = false;
  Color onTint_ = Color::rgb255(52, 199, 89);
  Color offTint_ = Color::rgb255(233, 233, 234);
  Color thumb_ = Color::whiteColor();
};

}  // namespace ui
