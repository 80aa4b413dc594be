#pragma once
// Layer-style animation groups on views: a position animation along one cubic Bézier segment
// (the view turning with the path's tangent when asked) and basic from-to animations of scale
// and opacity, run together under one key with one stop callback. They animate the presentation
// only, on the run loop's clock, through the keyed animations of Animation.h; a group left in
// place after its end (not removed on completion) keeps its filled-forward values until it is
// removed. Main thread only.

#include "UIKit/Animation/Animation.h"
#include "UIKit/Drawing/Geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class View;

// One cubic Bézier segment in the superview's coordinates.
struct CubicBezierPath {
  Point start, control1, control2, end;
  Point pointAt(double t) const;
  // The direction of travel at `t`, in radians from the positive x axis (clockwise on screen).
  double tangentAngleAt(double t) const;
  friend bool operator==(const CubicBezierPath&, const CubicBezierPath&) = default;
};

// The view's centre along `path`.
struct PathPositionAnimation {
  CubicBezierPath path;
  double duration = 0.25;
  AnimationCurve curve = AnimationCurve::Linear;
  bool rotatesWithPath = false;  // the automatic rotation mode: turned to the tangent, over the transform
  bool fillsForwards = false;
};

// From one value to another: AnimatableProperty::Scale or AnimatableProperty::Alpha.
struct BasicAnimation {
  AnimatableProperty property = AnimatableProperty::Alpha;
  double fromValue = 0, toValue = 1;
  double duration = 0.25;
  bool fillsForwards = false;
};

struct AnimationGroup {
  std::optional<PathPositionAnimation> position;
  std::vector<BasicAnimation> animations;  // after the position, in order
  double duration = 0.25;                  // members are cut to it
  bool fillsForwards = false;
  bool removedOnCompletion = true;
  // Once: at the end (true) or when removed before it (false).
  std::function<void(bool finished)> didStop;
};

// Replaces a group under the same key (that one stops with false).
void addAnimationGroup(View& view, const std::string& key, AnimationGroup group);
// Removes the group and what it still shows; its stop callback runs when it had not ended.
void removeAnimationGroup(View& view, const std::string& key);
// The group under `key` as it was added, while it is on the view; none otherwise.
const AnimationGroup* animationGroup(const View& view, const std::string& key);

}  // namespace ui
