#include "UIKit/Views/Switch.h"

namespace ui {

namespace {
void flipOnTap(Control& c, ControlEvent) {
  auto& s = static_cast<Switch&>(c);
  s.setOn(!s.isOn());
  s.sendActionsForControlEvents(ControlEventValueChanged);
}
}  // namespace

Switch::Switch() : Switch(Rect{0, 0, 51, 31}) {}

Switch::Switch(const Rect& frame) : Control({frame.origin, {51, 31}}) {
  addTarget(flipOnTap, ControlEventTouchUpInside);
}

void Switch::setOn(bool on) {
  if (on == on_) return;
  on_ = on;
  setNeedsDisplay();
}

void Switch::setOnTintColor(const Color& c) {
  onTint_ = c;
  setNeedsDisplay();
}

void Switch::setThumbTintColor(const Color& c) {
  thumb_ = c;
  setNeedsDisplay();
}

void Switch::draw(Canvas& canvas, const Rect&) {
  const Rect& b = bounds();
  canvas.setFillColor(on_ ? onTint_ : offTint_);
  canvas.fill(Path::roundedRect(b, b.height() / 2));
  double d = b.height() - 4;
  double x = on_ ? b.maxX() - 2 - d : b.minX() + 2;
  canvas.setFillColor(thumb_);
  canvas.fill(Path::ellipse({x, b.minY() + 2, d, d}));
}

}  // namespace ui
