#include "UTIL/EMITTER/OVEmitter.h"

#include "Foundation/WeakSelf.h"
#include "UIKit/Animation/AnimationGroup.h"
#include "UIKit/Animation/RandomSource.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void OVEmitter::sendUpEmitter() {
  const auto size = bounds().size;
  // The curve's points are random offsets modulo the whole width and height.
  if (std::trunc(size.width) < 1 || std::trunc(size.height) < 1) return;
  if (++zanCount == kCountWrap) zanCount = 0;
  std::shared_ptr<ui::ImageView> heart;
  if (deletArray_.empty()) {
    heart = p_makeHeart();
  } else {
    heart = deletArray_.front();
    deletArray_.erase(deletArray_.begin());
  }
  heart->setAlpha(1);
  addSubview(heart);
  keepArray_.push_back(heart);
  animationKeyFrameWithLayer(heart);
}

std::shared_ptr<ui::ImageView> OVEmitter::p_makeHeart() const {
  const auto picture = ui::random32() % 5 + 1;
  auto heart = std::make_shared<ui::ImageView>(ui::Image::named("icon_emitter_" + std::to_string(picture)));
  const auto size = bounds().size;
  heart->setFrame({size.width / 2, size.height, kHeartSide, kHeartSide});
  heart->setTransform(ui::AffineTransform::rotation(std::numbers::pi / 2));
  heart->setUserInteractionEnabled(false);
  return heart;
}

void OVEmitter::animationKeyFrameWithLayer(const std::shared_ptr<ui::ImageView>& heart) {
  const double w = bounds().size.width, h = bounds().size.height;
  const auto wi = static_cast<std::uint32_t>(std::trunc(w)), hi = static_cast<std::uint32_t>(std::trunc(h));
  // Drawn in this order, one fresh value each.
  const double endX = ui::random32() % wi;
  const double c1x = (ui::random32() % wi) / 2.0, c1y = (ui::random32() % hi) / 2.0;
  const double c2x = wi / 2.0 + (ui::random32() % wi) / 2.0, c2y = hi / 2.0 + (ui::random32() % hi) / 2.0;
  const double rise = 1.2 + (ui::random32() % 9) / 10.0;
  const double shrink = 1 + (ui::random32() % 10) / 10.0;

  ui::AnimationGroup group;
  group.position = ui::PathPositionAnimation{
      {{w / 2, h}, {c1x, c1y}, {c2x, c2y}, {endX, 0}}, rise, ui::AnimationCurve::EaseIn, true, true};
  group.animations = {{ui::AnimatableProperty::Scale, 1.1f, 0.7f, shrink, false},
                      {ui::AnimatableProperty::Alpha, 1, 0, rise, true}};
  group.duration = rise;
  group.fillsForwards = true;
  group.removedOnCompletion = false;
  const std::string key = "animation" + std::to_string(zanCount);
  auto weak = foundation::weakSelf(this);
  group.didStop = [weak, key](bool finished) {
    if (auto self = weak.lock()) self->animationDidStop(key, finished);
  };
  std::erase_if(keys_, [&](const auto& k) { return k.first == heart.get(); });
  keys_.emplace_back(heart.get(), key);
  ui::addAnimationGroup(*heart, key, std::move(group));
}

void OVEmitter::animationDidStop(const std::string& key, bool) {
  auto named = std::find_if(keys_.begin(), keys_.end(), [&](const auto& k) { return k.second == key; });
  if (named == keys_.end()) return;
  const ui::ImageView* which = named->first;
  keys_.erase(named);
  auto it = std::find_if(keepArray_.begin(), keepArray_.end(), [&](const auto& h) { return h.get() == which; });
  if (it == keepArray_.end()) return;
  auto heart = *it;
  keepArray_.erase(it);
  ui::removeAnimationGroup(*heart, key);
  heart->removeAllAnimations();
  deletArray_.push_back(heart);
  heart->removeFromSuperview();
}

std::string OVEmitter::keyOf(const ui::ImageView& heart) const {
  for (const auto& [h, key] : keys_)
    if (h == &heart) return key;
  return {};
}
