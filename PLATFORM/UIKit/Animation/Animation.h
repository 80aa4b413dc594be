#pragma once
// View animations on the run loop's clock. A change made inside animate() lands on the model at
// once (frame, bounds, centre, transform, alpha, background colour), while what is drawn (the
// View's presentation values) moves from the old value to the new one with a curve or a spring.
// The completion runs once: finished=true when the clock passes the end, false when the animation
// was removed, superseded by a later animation of the same property, or its view went away.
// Keyed animations (addAnimation) animate the presentation only and leave the model alone.
// One animator per process, owned by this module; main thread only.

#include "UIKit/Drawing/Color.h"
#include "UIKit/Drawing/Geometry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class View;

enum AnimationOptions : uint32_t {
  // Lays out the changed views inside the animation, so their subviews' new frames animate too.
  AnimationOptionLayoutSubviews = 1 << 0,
  // Animated views keep taking touches (they are skipped by hit testing otherwise).
  AnimationOptionAllowUserInteraction = 1 << 1,
  // Starts from what is on screen instead of from the model value a running animation left.
  AnimationOptionBeginFromCurrentState = 1 << 2,
  AnimationOptionRepeat = 1 << 3,  // without end: the completion runs only on removal
  AnimationOptionAutoreverse = 1 << 4,
  AnimationOptionCurveEaseInOut = 0 << 16,
  AnimationOptionCurveEaseIn = 1 << 16,
  AnimationOptionCurveEaseOut = 2 << 16,
  AnimationOptionCurveLinear = 3 << 16,
};

using AnimationCompletion = std::function<void(bool finished)>;

// Block animations -------------------------------------------------------------------------
// The completion runs from the run loop at the end, from the removing call when removed, on the
// next turn of the main queue when the view was destroyed, and at once when `changes` changed
// nothing or the duration and delay are both zero.
void animate(double duration, double delay, uint32_t options, const std::function<void()>& changes,
             AnimationCompletion completion = {});
void animate(double duration, const std::function<void()>& changes, AnimationCompletion completion = {});
// A spring: damping ratio in (0, 1] (1 settles without overshoot), initial velocity in units of the
// whole distance per second. It settles on the target by the end of `duration`.
void animateWithSpring(double duration, double delay, double dampingRatio, double initialVelocity,
                       uint32_t options, const std::function<void()>& changes,
                       AnimationCompletion completion = {});

// Keyframes: inside `keyframes`, each addKeyframe runs its changes over a slice of the duration
// (start and length as fractions of it); a property changed in several slices moves through each
// value in turn. Slices move at an even pace, whatever curve the options name.
void animateKeyframes(double duration, double delay, uint32_t options, const std::function<void()>& keyframes,
                      AnimationCompletion completion = {});
void addKeyframe(double relativeStart, double relativeDuration, const std::function<void()>& changes);

// Switching off ------------------------------------------------------------------------------
// Runs `changes` unanimated even inside an animation block.
void performWithoutAnimation(const std::function<void()>& changes);
// Off: every animation applies at once and completes (finished=true) before animate() returns.
// Headless runs and tests that do not look at motion switch it off.
void setAnimationsEnabled(bool enabled);
bool areAnimationsEnabled();
// Whether something is still on its way (a block or keyed animation that has an end, delayed ones
// included); one that repeats without end never counts, so a spinner does not keep this true.
bool finiteAnimationsUnderWay();
// Switches animations off for its lifetime and restores the previous setting.
class AnimationsDisabledScope {
 public:
  AnimationsDisabledScope();
  ~AnimationsDisabledScope();
  AnimationsDisabledScope(const AnimationsDisabledScope&) = delete;
  AnimationsDisabledScope& operator=(const AnimationsDisabledScope&) = delete;

 private:
  bool previous_;
};

// Keyed animations ---------------------------------------------------------------------------
// The value an animation moves, in the view's superview (centre, frame) or its own terms.
// RotationZ (radians) and Scale (both axes) are for keyed animations only: they turn and scale
// the view about its centre on top of its transform, as a spinner's ring or a swelling button does.
enum class AnimatableProperty { Center, Bounds, Transform, Alpha, BackgroundColor, RotationZ, Scale };

// Up to six numbers, interpolated one by one (a point uses two, a rect four, a transform six).
using AnimationValue = std::array<double, 6>;
AnimationValue animationValue(Point p);
AnimationValue animationValue(const Rect& r);
AnimationValue animationValue(const AffineTransform& t);
AnimationValue animationValue(double d);
AnimationValue animationValue(const Color& c);

enum class AnimationCurve { EaseInOut, EaseIn, EaseOut, Linear };

// A cubic Bézier timing curve from (0, 0) to (1, 1) by its two inner control points.
struct TimingControlPoints {
  double x1 = 0, y1 = 0, x2 = 1, y2 = 1;
  friend bool operator==(const TimingControlPoints&, const TimingControlPoints&) = default;
};

// An explicit animation of one property through `values` (two or more), shown over the model value.
struct KeyframeAnimation {
  AnimatableProperty property = AnimatableProperty::Center;
  std::vector<AnimationValue> values;
  std::vector<double> keyTimes;  // fractions 0..1, one per value; evenly spread when empty
  double duration = 0.25;
  double delay = 0;
  AnimationCurve curve = AnimationCurve::Linear;
  // When set, this curve replaces `curve`.
  std::optional<TimingControlPoints> timingFunction;
  double repeatCount = 0;  // extra runs; infinity for without end
  bool autoreverses = false;
  // Keeps showing the last value after the end until the animation is removed.
  bool fillsForwards = false;
  // After the end (finished=true) or on removal (false), once.
  AnimationCompletion didStop;
};
inline constexpr double kRepeatForever = std::numeric_limits<double>::infinity();

// Replaces any keyed animation of the view under the same key (that one stops with false).
void addAnimation(View& view, const std::string& key, KeyframeAnimation animation);
void removeAnimation(View& view, const std::string& key);
bool hasAnimation(const View& view, const std::string& key);

namespace detail {
// Hooks of View: a setter announces a change before it lands; getters read the presentation.
void willChangeAnimatable(View& view, AnimatableProperty property);
AnimationValue presentationValue(const View& view, AnimatableProperty property, const AnimationValue& model);
bool blocksTouchesWhileAnimating(const View& view);
void removeAllAnimations(View& view);
void viewDestroyed(const View* view);
}  // namespace detail

}  // namespace ui
