#include "UIKit/Views/ProgressView.h"

#include "UIKit/Animation/Animation.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {
constexpr double kBarGlideSeconds = 0.25;
}  // namespace

ProgressView::ProgressView() : ProgressView(Rect{}) {}

ProgressView::ProgressView(const Rect& frame) : View(frame) {
  setBackgroundColor(Color::rgb255(229, 229, 234));
  fill_->setUserInteractionEnabled(false);
}

void ProgressView::setProgress(float p, bool animated) {
  if (std::isnan(p)) return;
  p = std::clamp(p, 0.0f, 1.0f);
  if (p == progress_) return;
  progress_ = p;
  placeFill(animated);
}

void ProgressView::setProgressTintColor(std::optional<Color> c) {
  progressTint_ = c;
  setNeedsLayout();
}

void ProgressView::setTrackTintColor(const Color& c) { setBackgroundColor(c); }

Rect ProgressView::progressRect() const {
  const Rect& b = bounds();
  return {b.minX(), b.minY(), b.width() * double(progress_), b.height()};
}

void ProgressView::placeFill(bool animated) {
  if (!fill_->superview()) addSubview(fill_);  // not in the constructor: no shared_ptr yet
  auto move = [this] { fill_->setFrame(progressRect()); };
  if (animated) animate(kBarGlideSeconds, 0, AnimationOptionBeginFromCurrentState, move);
  else performWithoutAnimation(move);
}

void ProgressView::layoutSubviews() {
  View::layoutSubviews();
  fill_->setBackgroundColor(progressTint_.value_or(tintColor()));
  placeFill(false);
}

}  // namespace ui
