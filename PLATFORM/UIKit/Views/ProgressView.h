#pragma once
// A thin bar that fills from the left with a progress from 0 to 1 (uploads, steps): a track in
// the track tint with a fill in the progress tint (the tint colour when unset). The fill is a
// subview, so an animated change grows it on the clock. Main thread only.

#include "UIKit/Views/View.h"

#include <memory>
#include <optional>

namespace ui {

class ProgressView : public View {
 public:
  ProgressView();
  explicit ProgressView(const Rect& frame);

  float progress() const { return progress_; }
  // Clamped to 0...1. Animated, the fill grows or shrinks there over a quarter of a second.
  void setProgress(float p, bool animated = false);
  void setProgressTintColor(std::optional<Color> c);
  void setTrackTintColor(const Color& c);

  // Where the progress puts the end of the fill, in bounds.
  Rect progressRect() const;
  // The fill as drawn now.
  const View& fillView() const { return *fill_; }
  Size intrinsicContentSize() const override { return {kNoIntrinsicMetric, 2}; }
  Size sizeThatFits(Size size) const override { return {size.width, 2}; }
  void layoutSubviews() override;

 protected:
  void didMoveToSuperview() override { setNeedsLayout(); }  // the inherited tint may differ there

 private:
  void placeFill(bool animated);

  float progress_ = 0;
  std::optional<Color> progressTint_;
  std::shared_ptr<View> fill_ = std::make_shared<View>();
};

}  // namespace ui
