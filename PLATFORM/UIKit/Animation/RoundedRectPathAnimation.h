#pragma once
// A key-frame animation of a shape layer's path through rounded rectangles (a rectangle and a
// corner radius per key), with its own curve for each segment between keys, on the run loop's
// clock. It stands for the platform's "path" key-frame animation of a mask: every frame the
// layer gets the interpolated rounded rectangle, and after the end the last one stays (fill
// forwards, not removed). The animation keeps itself alive until it ends or is stopped.
// Main thread only.

#include "UIKit/Animation/Animation.h"
#include "UIKit/Drawing/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class DisplayLink;
class ShapeLayer;

struct RoundedRectKey {
  Rect rect;
  double radius = 0;
  friend bool operator==(const RoundedRectKey&, const RoundedRectKey&) = default;
};

class RoundedRectPathAnimation : public std::enable_shared_from_this<RoundedRectPathAnimation> {
 public:
  // `keyTimes` are fractions 0..1, one per value; `segmentCurves` one per segment (the last one
  // repeats when fewer are given). `didStop` runs once, at the end (true) or on stop (false).
  static std::shared_ptr<RoundedRectPathAnimation> start(std::shared_ptr<ShapeLayer> layer,
                                                         std::vector<RoundedRectKey> values,
                                                         std::vector<double> keyTimes,
                                                         std::vector<AnimationCurve> segmentCurves, double duration,
                                                         std::function<void(bool finished)> didStop = {});
  ~RoundedRectPathAnimation();
  RoundedRectPathAnimation(const RoundedRectPathAnimation&) = delete;
  RoundedRectPathAnimation& operator=(const RoundedRectPathAnimation&) = delete;

  // The shape `elapsed` seconds after the start (clamped to the animation's span).
  RoundedRectKey valueAt(double elapsed) const;
  bool isRunning() const { return running_; }
  // Ends early; the layer keeps the shape it has now.
  void stop();

  // Not for callers: use start().
  RoundedRectPathAnimation(std::shared_ptr<ShapeLayer> layer, std::vector<RoundedRectKey> values,
                           std::vector<double> keyTimes, std::vector<AnimationCurve> curves, double duration,
                           std::function<void(bool)> didStop);

 private:
  void apply(double elapsed);
  void finish(bool finished);

  std::weak_ptr<ShapeLayer> layer_;
  std::vector<RoundedRectKey> values_;
  std::vector<double> keyTimes_;
  std::vector<AnimationCurve> curves_;
  double duration_;
  double startTime_ = 0;
  std::function<void(bool)> didStop_;
  std::unique_ptr<DisplayLink> link_;
  std::shared_ptr<RoundedRectPathAnimation> keepAlive_;
  bool running_ = false;
};

}  // namespace ui
