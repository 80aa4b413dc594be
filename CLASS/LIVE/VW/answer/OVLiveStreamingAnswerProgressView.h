#pragma once
// One segment of the watch-reward ladder's bar: a grey track with a blue fill that grows from the
// left with the watched time between the segment's two ends. Its panel owns it; main thread only.

#include "UIKit/Views/View.h"

#include <memory>

class OVLiveStreamingAnswerProgressView : public ui::View {
 public:
  static std::shared_ptr<OVLiveStreamingAnswerProgressView> create();
  // 0 at or below min, 1 at or above max, in between the share of the way.
  void updateProgress(double value, double min, double max);
  double ratio() const { return ratio_; }
  void layoutSubviews() override;

  ui::ViewPtr progressView;

 private:
  double ratio_ = 0;
};
