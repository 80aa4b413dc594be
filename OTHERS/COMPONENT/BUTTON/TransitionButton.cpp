#include "COMPONENT/BUTTON/TransitionButton.h"

#include "Foundation/WeakSelf.h"

#include <cmath>
#include <utility>

namespace {

constexpr double kPi = 3.14159265358979323846;
const char* const kWidthKey = "bounds.size.width";
const char* const kScaleKey = "transform.scale";
const char* const kPositionKey = "position";

ui::Rect withWidth(const ui::Rect& bounds, double width) { return {bounds.origin, {width, bounds.height()}}; }

}  // namespace

SpinerLayer::SpinerLayer(const ui::Rect& frame) : ui::View(ui::Rect{{0, 0}, {frame.height(), frame.height()}}) {
  const double side = frame.height();
  ring_ = std::make_shared<ui::ShapeLayer>();
  ring_->setFrame({{0, 0}, {side, side}});
  ui::Path path;
  const double start = -kPi / 2;
  // The stroke ends at 0.4 of the circle.
  path.arc({side / 2, side / 2}, side / 4, start, start + 0.4 * 2 * kPi, true);
  ring_->setPath(path);
  ring_->setFillColor(std::nullopt);
  ring_->setStrokeColor(ui::Color::whiteColor());
  ring_->setLineWidth(1);
  addSublayer(ring_);
  setUserInteractionEnabled(false);
  setHidden(true);
}

void SpinerLayer::setStrokeColor(const ui::Color& color) { ring_->setStrokeColor(color); }

void SpinerLayer::startAnimation() {
  setHidden(false);
  ui::KeyframeAnimation turn;
  turn.property = ui::AnimatableProperty::RotationZ;
  turn.values = {ui::animationValue(0.0), ui::animationValue(2 * kPi)};
  turn.duration = 0.4;
  turn.curve = ui::AnimationCurve::Linear;
  turn.repeatCount = ui::kRepeatForever;
  turn.fillsForwards = true;
  ui::addAnimation(*this, "transform.rotation.z", std::move(turn));
}

void SpinerLayer::stopAnimation() {
  setHidden(true);
  removeAllAnimations();
}

TransitionButton::TransitionButton(const ui::Rect& frame) : ui::Button(frame) { setup(); }

void TransitionButton::setup() {
  setCornerRadius(bounds().height() / 2);
  setClipsToBounds(true);
}

void TransitionButton::layoutSubviews() {
  ui::Button::layoutSubviews();
  setup();
}

void TransitionButton::setSpinerLayerStorkColor(const ui::Color& color) {
  storkColor_ = color;
  if (spiner_) spiner_->setStrokeColor(color);
}

const std::shared_ptr<SpinerLayer>& TransitionButton::spinerLayer() {
  if (!spiner_) {
    spiner_ = std::make_shared<SpinerLayer>(frame());
    if (storkColor_) spiner_->setStrokeColor(*storkColor_);
  }
  return spiner_;
}

void TransitionButton::startBtnAnimation() {
  ui::animateWithSpring(0.3, 0, 0.5, 0, ui::AnimationOptionLayoutSubviews,
                        [this] { setTransform(ui::AffineTransform::identity()); });
  startAnimation();
  origin_font = titleLabel()->font();
  titleLabel()->setFont(ui::Font::systemFont(0));
}

void TransitionButton::startAnimation() {
  auto& ring = spinerLayer();
  addSubview(ring);
  // The ring's square fills the circle the capsule becomes.
  ring->setCenter({bounds().width() / 2, bounds().height() / 2});
  ui::KeyframeAnimation shrink;
  shrink.property = ui::AnimatableProperty::Bounds;
  shrink.values = {ui::animationValue(bounds()), ui::animationValue(withWidth(bounds(), bounds().height()))};
  shrink.duration = shrinkDuration;
  shrink.timingFunction = shrinkCurve;
  shrink.fillsForwards = true;
  ui::addAnimation(*this, kWidthKey, std::move(shrink));
  ring->startAnimation();
  setUserInteractionEnabled(false);
}

void TransitionButton::stopSuccessActionAnimationWithCompletion(std::function<void()> completion) {
  animationCompletion = std::move(completion);
  if (origin_font) titleLabel()->setFont(*origin_font);
  ui::KeyframeAnimation swell;
  swell.property = ui::AnimatableProperty::Scale;
  swell.values = {ui::animationValue(1.0), ui::animationValue(1.1)};
  swell.duration = 0.25;
  swell.timingFunction = expandCurve;
  swell.fillsForwards = true;
  swell.didStop = endingStopped();
  ui::addAnimation(*this, kScaleKey, std::move(swell));
  spinerLayer()->stopAnimation();
}

void TransitionButton::stopFailedActionAnimationWithCompletion(std::function<void()> completion) {
  animationCompletion = std::move(completion);
  ui::KeyframeAnimation grow;
  grow.property = ui::AnimatableProperty::Bounds;
  grow.values = {ui::animationValue(withWidth(bounds(), bounds().height())), ui::animationValue(bounds())};
  grow.duration = shrinkDuration;
  grow.timingFunction = shrinkCurve;
  grow.fillsForwards = true;

  const ui::Point p = center();
  ui::KeyframeAnimation shakeX;
  shakeX.property = ui::AnimatableProperty::Center;
  for (double dx : {0.0, -10.0, 10.0, -10.0, 10.0, -10.0, 10.0, 0.0}) shakeX.values.push_back(ui::animationValue(ui::Point{p.x + dx, p.y}));
  shakeX.duration = 0.5;
  shakeX.curve = ui::AnimationCurve::EaseInOut;
  shakeX.didStop = endingStopped();
  setCenter(p);
  ui::addAnimation(*this, kPositionKey, std::move(shakeX));
  ui::addAnimation(*this, kWidthKey, std::move(grow));
  spinerLayer()->stopAnimation();
  setUserInteractionEnabled(true);
  if (origin_font) titleLabel()->setFont(*origin_font);
}

ui::AnimationCompletion TransitionButton::endingStopped() {
  auto weak = foundation::weakSelf(this);
  return [weak](bool) {
    if (auto self = weak.lock()) self->animationDidStop();
  };
}

void TransitionButton::animationDidStop() {
  setUserInteractionEnabled(true);
  // Once per ending: a completion kept after it ran would hold whatever it captured (often the
  // screen that owns this button) for as long as the button lives.
  if (auto completion = std::exchange(animationCompletion, nullptr)) completion();
  removeAllAnimations();
}

void TransitionButton::scaleToSmall() {
  setTransform(ui::AffineTransform::identity());
  ui::animateWithSpring(0.3, 0, 0.5, 0, ui::AnimationOptionLayoutSubviews,
                        [this] { setTransform(ui::AffineTransform::scale(0.9, 0.9)); });
}

void TransitionButton::scaleToDefault() {
  ui::animateWithSpring(0.3, 0, 0.5, 0.4, ui::AnimationOptionLayoutSubviews,
                        [this] { setTransform(ui::AffineTransform::identity()); });
}
