#pragma once
// How an animation's progress follows time: the four standard curves or any cubic Bézier, or a
// damped spring that settles on the target by the end of the duration. Plain value; any thread.

#include "UIKit/Animation/Animation.h"

namespace ui {

class AnimationTiming {
 public:
  static AnimationTiming curve(AnimationCurve c);
  // x1 and x2 are clamped to 0..1 so that time runs one way.
  static AnimationTiming bezier(const TimingControlPoints& points);
  // Damping ratio below 1 overshoots and rings; 1 and above settle without overshoot.
  static AnimationTiming spring(double dampingRatio, double initialVelocity);

  // Progress (0 at the start, 1 at the end; a spring may pass 1 on the way) at `fraction` of
  // `duration` seconds.
  double progress(double fraction, double duration) const;

 private:
  bool spring_ = false;
  double x1_ = 0.42, y1_ = 0, x2_ = 0.58, y2_ = 1;
  double damping_ = 1, velocity_ = 0;
};

}  // namespace ui
