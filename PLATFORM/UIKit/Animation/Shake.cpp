#include "UIKit/Animation/Shake.h"

#include "UIKit/Views/View.h"

#include <algorithm>

namespace ui {

void shake(View& view, const ShakeOptions& options, AnimationCompletion completion) {
  const AffineTransform rest = view.transform();
  int moves = std::max(0, options.moves);
  KeyframeAnimation a;
  a.property = AnimatableProperty::Transform;
  a.values.push_back(animationValue(rest));
  for (int i = 0; i < moves; ++i) {
    double dx = i % 2 == 0 ? options.distance : -options.distance;
    a.values.push_back(animationValue(rest.concat(AffineTransform::translation(dx, 0))));
  }
  a.values.push_back(animationValue(rest));
  // Each swing and the way back take one interval.
  a.duration = std::max(0.0, options.interval) * (moves + 1);
  a.curve = AnimationCurve::Linear;
  a.didStop = std::move(completion);
  addAnimation(view, "shake", std::move(a));
}

}  // namespace ui
