#include "UIKit/Views/Slider.h"

#include "UIKit/Animation/Animation.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {
constexpr double kThumbDiameter = 28;
constexpr double kTrackHeight = 2;
// Fingers miss small thumbs: a touch this close to the thumb still grabs it.
constexpr double kGrabMargin = 10;
constexpr double kGlideSeconds = 0.25;
}  // namespace

// The round knob or the thumb image of the slider that owns it. Takes no touches itself: they
// belong to the slider, which tracks them.
class Slider::Thumb : public View {
 public:
  explicit Thumb(Slider* owner) : owner_(owner) { setUserInteractionEnabled(false); }
  Slider* owner_;  // cleared by the slider's destructor

  void draw(Canvas& canvas, const Rect&) override {
    if (!owner_) return;
    Rect r = bounds();
    if (auto image = owner_->thumbImageForState(owner_->state())) {
      canvas.drawImage(*image, r);
      return;
    }
    // Inset a little so the drop shadow below stays inside the bounds.
    Rect knob = r.inset({0.5, 0.5, 1.5, 0.5});
    canvas.setFillColor(Color::black().withAlpha(0.15));
    canvas.fill(Path::ellipse(knob.offsetBy(0, 1)));
    canvas.setFillColor(owner_->thumbTint_);
    canvas.fill(Path::ellipse(knob));
  }
};

Slider::Slider() : Slider(Rect{}) {}

Slider::Slider(const Rect& frame) : Control(frame), thumb_(std::make_shared<Thumb>(this)) {}

Slider::~Slider() { thumb_->owner_ = nullptr; }

void Slider::setValue(float v, bool animated) {
  if (std::isnan(v)) return;
  v = std::clamp(v, min_, max_);
  if (v == value_) return;
  value_ = v;
  placeThumb(animated);
}

void Slider::placeThumb(bool animated) {
  if (!thumb_->superview()) addSubview(thumb_);  // not in the constructor: no shared_ptr yet
  auto move = [this] { thumb_->setFrame(thumbRect()); };
  if (animated) animate(kGlideSeconds, 0, AnimationOptionBeginFromCurrentState, move);
  else performWithoutAnimation(move);
  setNeedsDisplay();  // the filled part of the track follows the thumb
}

const View& Slider::thumbView() const { return *thumb_; }

void Slider::layoutSubviews() {
  Control::layoutSubviews();
  placeThumb(false);
}

void Slider::stateChanged() {
  thumb_->setNeedsDisplay();
  setNeedsLayout();  // a state's thumb image may have another size
}

void Slider::setMinimumValue(float v) {
  if (std::isnan(v)) return;
  min_ = v;
  max_ = std::max(max_, min_);
  value_ = std::clamp(value_, min_, max_);
  setNeedsLayout();
}

void Slider::setMaximumValue(float v) {
  if (std::isnan(v)) return;
  max_ = v;
  min_ = std::min(min_, max_);
  value_ = std::clamp(value_, min_, max_);
  setNeedsLayout();
}

void Slider::setThumbImage(ImagePtr image, uint8_t state) {
  if (image)
    thumbImages_[state] = std::move(image);
  else
    thumbImages_.erase(state);
  stateChanged();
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
  thumb_->setNeedsDisplay();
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

void Slider::continueTrackingWithTouch(Point p) { moveTo(p); }

void Slider::endTrackingWithTouch(Point p) {
  float old = value_;
  setValue(valueAtThumbCentre(p.x - grabOffset_));
  // A non-continuous slider reports once, when the finger lifts.
  if (!continuous_ || value_ != old) sendActionsForControlEvents(ControlEventValueChanged);
}

void Slider::draw(Canvas& canvas, const Rect&) {
  Rect track = trackRect();
  double split = thumb_->superview() ? thumb_->presentationCenter().x : thumbRect().midX();
  canvas.setFillColor(maximumTrack_);
  canvas.fill(Path::roundedRect(track, kTrackHeight / 2));
  canvas.setFillColor(minimumTrack_.value_or(tintColor()));
  canvas.fill(Path::roundedRect(
      {track.minX(), track.minY(), std::max(0.0, split - track.minX()), track.height()}, kTrackHeight / 2));
}

}  // namespace ui
