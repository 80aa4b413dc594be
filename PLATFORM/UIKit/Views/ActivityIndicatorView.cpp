#include "UIKit/Views/ActivityIndicatorView.h"

#include "Foundation/Clock.h"

#include <cmath>
#include <numbers>

namespace ui {

ActivityIndicatorView::ActivityIndicatorView(ActivityIndicatorViewStyle style) : style_(style) {
  Size s = intrinsicContentSize();
  setBounds({0, 0, s.width, s.height});
  setHidden(true);  // stopped
}

ActivityIndicatorView::~ActivityIndicatorView() = default;

void ActivityIndicatorView::setStyle(ActivityIndicatorViewStyle s) {
  style_ = s;
  Size size = intrinsicContentSize();
  setBounds({bounds().origin, size});
  invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

Color ActivityIndicatorView::color() const {
  if (color_) return *color_;
  return style_ == ActivityIndicatorViewStyle::Gray ? Color::white(0.5) : Color::whiteColor();
}

void ActivityIndicatorView::setColor(std::optional<Color> c) {
  color_ = c;
  setNeedsDisplay();
}

void ActivityIndicatorView::setHidesWhenStopped(bool h) {
  hidesWhenStopped_ = h;
  if (!isAnimating()) setHidden(h);
}

void ActivityIndicatorView::startAnimating() {
  if (isAnimating()) return;
  started_ = foundation::Clock::current().now();
  lead_ = 0;
  std::weak_ptr<View> weak = weak_from_this();
  // The link belongs to this view; the weak capture keeps a frame from touching a dying one.
  link_ = std::make_unique<DisplayLink>([this, weak](double t) {
    if (weak.lock()) frame(t);
  });
  setHidden(false);
  setNeedsDisplay();
}

void ActivityIndicatorView::stopAnimating() {
  if (!isAnimating()) return;
  lead_ = leadingSpoke();
  link_.reset();
  if (hidesWhenStopped_) setHidden(true);
  setNeedsDisplay();
}

int ActivityIndicatorView::spokeAt(double timestamp) const {
  double turns = (timestamp - started_) / kTurnSeconds;
  return int(std::floor((turns - std::floor(turns)) * kSpokes + 1e-9)) % kSpokes;
}

// Read from the clock, not from the last frame, so a drawing between frames is current.
int ActivityIndicatorView::leadingSpoke() const {
  return isAnimating() ? spokeAt(foundation::Clock::current().now()) : lead_;
}

void ActivityIndicatorView::frame(double timestamp) {
  int lead = spokeAt(timestamp);
  if (lead == lead_) return;  // redraw only when the bright spoke moves on
  lead_ = lead;
  setNeedsDisplay();
}

Size ActivityIndicatorView::intrinsicContentSize() const {
  return style_ == ActivityIndicatorViewStyle::WhiteLarge ? Size{37, 37} : Size{20, 20};
}

void ActivityIndicatorView::draw(Canvas& canvas, const Rect&) {
  const Rect& b = bounds();
  double radius = std::min(b.width(), b.height()) / 2;
  double width = radius * 0.2, inner = radius * 0.45;
  Color c = color();
  int lead = leadingSpoke();
  canvas.setLineWidth(width);
  canvas.setLineCap(LineCap::Round);
  for (int i = 0; i < kSpokes; ++i) {
    // Spokes behind the bright one fade out, like a trail.
    int behind = (lead - i + kSpokes) % kSpokes;
    canvas.setStrokeColor(c.withAlpha(c.alpha * (1 - 0.7 * behind / (kSpokes - 1.0))));
    double angle = 2 * std::numbers::pi * i / kSpokes - std::numbers::pi / 2;
    double dx = std::cos(angle), dy = std::sin(angle);
    Path spoke;
    spoke.moveTo({b.midX() + dx * inner, b.midY() + dy * inner});
    spoke.lineTo({b.midX() + dx * (radius - width / 2), b.midY() + dy * (radius - width / 2)});
    canvas.stroke(spoke);
  }
}

}  // namespace ui
