#pragma once
// A thin bar that fills from the left with a progress from 0 to 1 (uploads, steps). Drawn as
// a track with a filled part in the progress tint (the tint colour when unset). Main thread only.

#include "UIKit/View.h"

#include <optional>

namespace ui {

class ProgressView : public View {
 public:
  ProgressView();
  explicit ProgressView(const Rect& frame);

  float progress() const { return progress_; }
  // Clamped to 0...1. `animated` is accepted for callers; the bar moves at once.
  void setProgress(float p, bool animated = false);
  void setProgressTintColor(std::optional<Color> c);
  void setTrackTintColor(const Color& c);

  // The filled part, in bounds.
  Rect progressRect() const;
  Size intrinsicContentSize() const override { return {kNoIntrinsicMetric, 2}; }
  Size sizeThatFits(Size size) const override { return {size.width, 2}; }
  void draw(Canvas& canvas, const Rect& rect) override;

 private:
  float progress_ = 0;
  std::optional<Color> progressTint_;
  Color track_ = Color::rgb255(229, 229, 234);
};

}  // namespace ui
