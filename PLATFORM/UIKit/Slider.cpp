#include "UIKit/Slider.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {
constexpr double kThumbDiameter = 28;
constexpr double kTrackHeight = 2;
// Fingers miss small thumbs: a touch this close to the thumb still grabs it.
constexpr double kGrabMargin = 10;
}  // namespace

Slider::Slider() : Slider(Rect{}) {}

Slider::Slider(const Rect& frame) : Control(frame) {}

void Slider::setValue(float v, bool) {
  if (std::isnan(v)) return;
  v = std::clamp(v, min_, max_);
  if (v == value_) return;
  value_ = v;
  setNeedsDisplay();
}

void Slider::setMinimumValue(float v) {
  if (std::isnan(v)) return;
  min_ = v;
  max_ = std::max(max_, min_);
  value_ = std::clamp(value_, min_, max_);
  setNeedsDisplay();
}

void Slider::setMaximumValue(float v) {
  if (std::isnan(v)) return;
  max_ = v;
  min_ = std::min(min_, max_);
  value_ = std::clamp(value_, min_, max_);
  setNeedsDisplay();
}

void Slider::setThumbImage(ImagePtr image, uint8_t state) {
  if (image) thumbImages_[state] = std::move(image);
  else thumbImages_.erase(state);
  setNeedsDisplay();
}

ImagePtr Slider::thumbImageForState(uint8_t s) const {
  if (auto it = thumbImages_.find(s); it != thumbImages_.end()) return it->second;
  if (auto it = thumbImages_.find(ControlStateNormal); it != thumbImages_.end()) return it->second;
  return nullptr;
}

void Slider::setMinimumTrackTintColor(std::optional<Color> c) {
  minimumTrack_ = c;
  setNeedsDisplay();
}

void Slider::setMaximumTrackTintColor(const Color& c) {
  maximumTrack_ = c;
  setNeedsDisplay();
}

void Slider::setThumbTintColor(const Color& c) {
  thumbTint_ = c;
  setNeedsDisplay();
}

Size Slider::thumbSize() const {
  if (auto image = thumbImageForState(state())) return image->size();
  return {kThumbDiameter, kThumbDiameter};
}

Rect Slider::trackRect() const {
  const Rect& b = bounds();
  return {b.minX(), b.midY() - kTrackHeight / 2, b.width(), kTrackHeight};
}

Rect Slider::thumbRect() const {
  Size s = thumbSize();
  const Rect& b = bounds();
  double travel = std::max(0.0, b.width() - s.width);
  double fraction = max_ > min_ ? double(value_ - min_) / double(max_ - min_) : 0;
  return {b.minX() + travel * fraction, b.midY() - s.height / 2, s.width, s.height};
}

float Slider::valueAtThumbCentre(double x) const {
  Size s = thumbSize();
  double travel = bounds().width() - s.width;
  if (travel <= 0) return min_;
  double fraction = std::clamp((x - bounds().minX() - s.width / 2) / travel, 0.0, 1.0);
  return float(double(min_) + fraction * double(max_ - min_));
}

bool Slider::beginTrackingWithTouch(Point p) {
  Rect grab = thumbRect().inset({-kGrabMargin, -kGrabMargin, -kGrabMargin, -kGrabMargin});
  if (!grab.contains(p)) return false;
  grabOffset_ = p.x - thumbRect().midX();
  return true;
}

void Slider::moveTo(Point p) {
  float old = value_;
  setValue(valueAtThumbCentre(p.x - grabOffset_));
  if (continuous_ && value_ != old) sendActionsForControlEvents(ControlEventValueChanged);
}

bool Slider::continueTrackingWithTouch(Point p) {
  moveTo(p);
  return true;
}

void Slider::endTrackingWithTouch(Point p) {
  float old = value_;
  setValue(valueAtThumbCentre(p.x - grabOffset_));
  // A non-continuous slider reports once, when the finger lifts.
  if (!continuous_ || value_ != old) sendActionsForControlEvents(ControlEventValueChanged);
}

void Slider::draw(Canvas& canvas, const Rect&) {
  Rect track = trackRect(), thumb = thumbRect();
  double split = thumb.midX();
  canvas.setFillColor(maximumTrack_);
  canvas.fill(Path::roundedRect(track, kTrackHeight / 2));
  canvas.setFillColor(minimumTrack_.value_or(tintColor()));
  canvas.fill(Path::roundedRect({track.minX(), track.minY(), std::max(0.0, split - track.minX()), track.height()},
                                kTrackHeight / 2));
  if (auto image = thumbImageForState(state())) {
    canvas.drawImage(*image, thumb);
    return;
  }
  canvas.setFillColor(Color::black().withAlpha(0.15));
  canvas.fill(Path::ellipse(thumb.offsetBy(0, 1)));
  canvas.setFillColor(thumbTint_);
  canvas.fill(Path::ellipse(thumb));
}

}  // namespace ui
