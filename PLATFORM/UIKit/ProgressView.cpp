#include "UIKit/ProgressView.h"

#include <algorithm>
#include <cmath>

namespace ui {

ProgressView::ProgressView() = default;

ProgressView::ProgressView(const Rect& frame) : View(frame) {}

void ProgressView::setProgress(float p, bool) {
  if (std::isnan(p)) return;
  p = std::clamp(p, 0.0f, 1.0f);
  if (p == progress_) return;
  progress_ = p;
  setNeedsDisplay();
}

void ProgressView::setProgressTintColor(std::optional<Color> c) {
  progressTint_ = c;
  setNeedsDisplay();
}

void ProgressView::setTrackTintColor(const Color& c) {
  track_ = c;
  setNeedsDisplay();
}

Rect ProgressView::progressRect() const {
  const Rect& b = bounds();
  return {b.minX(), b.minY(), b.width() * double(progress_), b.height()};
}

void ProgressView::draw(Canvas& canvas, const Rect&) {
  canvas.setFillColor(track_);
  canvas.fillRect(bounds());
  canvas.setFillColor(progressTint_.value_or(tintColor()));
  canvas.fillRect(progressRect());
}

}  // namespace ui
