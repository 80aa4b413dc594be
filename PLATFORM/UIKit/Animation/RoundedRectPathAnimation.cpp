#include "UIKit/Animation/RoundedRectPathAnimation.h"

#include "Foundation/Clock.h"
#include "UIKit/Animation/AnimationTiming.h"
#include "UIKit/Animation/DisplayLink.h"
#include "UIKit/Drawing/Layer.h"
#include "UIKit/Drawing/Path.h"

#include <algorithm>

namespace ui {

namespace {

double lerp(double a, double b, double t) { return a + (b - a) * t; }

RoundedRectKey lerp(const RoundedRectKey& a, const RoundedRectKey& b, double t) {
  return {{lerp(a.rect.origin.x, b.rect.origin.x, t), lerp(a.rect.origin.y, b.rect.origin.y, t),
           lerp(a.rect.size.width, b.rect.size.width, t), lerp(a.rect.size.height, b.rect.size.height, t)},
          lerp(a.radius, b.radius, t)};
}

}  // namespace

std::shared_ptr<RoundedRectPathAnimation> RoundedRectPathAnimation::start(
    std::shared_ptr<ShapeLayer> layer, std::vector<RoundedRectKey> values, std::vector<double> keyTimes,
    std::vector<AnimationCurve> segmentCurves, double duration, std::function<void(bool)> didStop) {
  auto animation = std::make_shared<RoundedRectPathAnimation>(std::move(layer), std::move(values), std::move(keyTimes),
                                                              std::move(segmentCurves), duration, std::move(didStop));
  animation->startTime_ = foundation::Clock::current().now();
  animation->running_ = true;
  animation->keepAlive_ = animation;
  animation->apply(0);
  std::weak_ptr<RoundedRectPathAnimation> weak = animation;
  animation->link_ = std::make_unique<DisplayLink>([weak](double now) {
    auto self = weak.lock();
    if (!self || !self->running_) return;
    const double elapsed = now - self->startTime_;
    self->apply(elapsed);
    if (elapsed >= self->duration_) self->finish(true);
  });
  return animation;
}

RoundedRectPathAnimation::RoundedRectPathAnimation(std::shared_ptr<ShapeLayer> layer, std::vector<RoundedRectKey> values,
                                                   std::vector<double> keyTimes, std::vector<AnimationCurve> curves,
                                                   double duration, std::function<void(bool)> didStop)
    : layer_(layer), values_(std::move(values)), keyTimes_(std::move(keyTimes)), curves_(std::move(curves)),
      duration_(std::max(0.0, duration)), didStop_(std::move(didStop)) {
  if (keyTimes_.size() != values_.size()) {
    keyTimes_.clear();
    for (size_t i = 0; i < values_.size(); ++i)
      keyTimes_.push_back(values_.size() < 2 ? 0 : double(i) / double(values_.size() - 1));
  }
  if (curves_.empty()) curves_.push_back(AnimationCurve::Linear);
}

RoundedRectPathAnimation::~RoundedRectPathAnimation() = default;

RoundedRectKey RoundedRectPathAnimation::valueAt(double elapsed) const {
  if (values_.empty()) return {};
  const double f = duration_ <= 0 ? 1 : std::clamp(elapsed / duration_, 0.0, 1.0);
  if (f <= keyTimes_.front()) return values_.front();
  for (size_t i = 1; i < values_.size(); ++i) {
    if (f > keyTimes_[i] && i + 1 < values_.size()) continue;
    const double span = keyTimes_[i] - keyTimes_[i - 1];
    const double local = span <= 0 ? 1 : std::clamp((f - keyTimes_[i - 1]) / span, 0.0, 1.0);
    const AnimationCurve curve = curves_[std::min(i - 1, curves_.size() - 1)];
    return lerp(values_[i - 1], values_[i], AnimationTiming::curve(curve).progress(local, span * duration_));
  }
  return values_.back();
}

void RoundedRectPathAnimation::apply(double elapsed) {
  auto layer = layer_.lock();
  if (!layer) return;
  const RoundedRectKey shape = valueAt(elapsed);
  layer->setPath(Path::roundedRect(shape.rect, shape.radius));
}

void RoundedRectPathAnimation::finish(bool finished) {
  if (!running_) return;
  running_ = false;
  if (link_) link_->invalidate();
  auto keep = std::move(keepAlive_);
  if (auto block = std::move(didStop_)) block(finished);
}

void RoundedRectPathAnimation::stop() { finish(false); }

}  // namespace ui
