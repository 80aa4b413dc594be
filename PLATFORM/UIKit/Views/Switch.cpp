#include "UIKit/Views/Switch.h"

#include "Foundation/Clock.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Gestures/TouchWidening.h"

#include <algorithm>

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

void Switch::setOn(bool on, bool animated) {
  if (on == on_) return;
  on_ = on;
  if (!animated || !areAnimationsEnabled()) {
    slide_.reset();
    thumbPosition_ = on ? 1 : 0;
    setNeedsDisplay();
    return;
  }
  slideFrom_ = thumbPosition_;
  slideStart_ = foundation::Clock::current().now();
  std::weak_ptr<View> weak = weak_from_this();
  // The link belongs to this switch; the weak capture keeps a frame from touching a dying one.
  slide_ = std::make_unique<DisplayLink>([this, weak](double t) {
    if (weak.lock()) slideFrame(t);
  });
}

void Switch::slideFrame(double timestamp) {
  const double target = on_ ? 1 : 0;
  const double done = std::clamp((timestamp - slideStart_) / kSlideSeconds, 0.0, 1.0);
  thumbPosition_ = slideFrom_ + (target - slideFrom_) * done;
  setNeedsDisplay();
  if (done >= 1) slide_.reset();  // safe: the link allows dropping itself in its block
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
  canvas.setFillColor(thumbPosition_ >= 0.5 ? onTint_ : offTint_);
  canvas.fill(Path::roundedRect(b, b.height() / 2));
  double d = b.height() - 4;
  double x = b.minX() + 2 + (b.width() - 4 - d) * thumbPosition_;
  canvas.setFillColor(thumb_);
  canvas.fill(Path::ellipse({x, b.minY() + 2, d, d}));
}

bool Switch::pointInside(Point p) const {
  const Rect b = bounds();
  if (b.contains(p)) return true;
  if (b.isEmpty()) return false;
  // Points on screen per point of the bounds, so a scaled switch still gets a whole target.
  const Rect shown = convertRectTo(b, nullptr);
  const double sx = shown.size.width / b.size.width, sy = shown.size.height / b.size.height;
  if (sx <= 0 || sy <= 0) return false;
  const double dx = std::max(0.0, kSmallestTouchTarget / sx - b.size.width) / 2;
  const double dy = std::max(0.0, kSmallestTouchTarget / sy - b.size.height) / 2;
  return p.x >= b.minX() - dx && p.x <= b.maxX() + dx && p.y >= b.minY() - dy && p.y <= b.maxY() + dy;
}

}  // namespace ui
