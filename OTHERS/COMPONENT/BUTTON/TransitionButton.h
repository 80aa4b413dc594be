#pragma once
// The forms' submit button. Started, the capsule shrinks to a circle around its centre, hides its
// title and spins a partial ring while taps are ignored; stopped, it either swells briefly and
// returns (success) or grows back while shaking sideways (failure, taps return at once), then runs
// the caller's completion. The spinner is a view here, since our animations run on views.
// Main thread only.

#include "UIKit/Animation/Animation.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Drawing/Layer.h"

#include <functional>
#include <memory>
#include <optional>

// A partial ring (the first 40 % of a circle from twelve o'clock) that spins while shown.
class SpinerLayer : public ui::View {
 public:
  explicit SpinerLayer(const ui::Rect& frame);
  void startAnimation();
  void stopAnimation();
  void setStrokeColor(const ui::Color& color);
  const std::shared_ptr<ui::ShapeLayer>& ring() const { return ring_; }

 private:
  std::shared_ptr<ui::ShapeLayer> ring_;
};

class TransitionButton : public ui::Button {
 public:
  explicit TransitionButton(const ui::Rect& frame = {});
  void layoutSubviews() override;

  std::optional<ui::Color> spinerLayerStorkColor() const { return storkColor_; }
  void setSpinerLayerStorkColor(const ui::Color& color);
  double shrinkDuration = 0.1;
  ui::TimingControlPoints shrinkCurve{0, 0, 1, 1};
  ui::TimingControlPoints expandCurve{0.95, 0.02, 1.0, 0.05};
  std::function<void()> animationCompletion;
  // Built on first use from the button's frame then; sized once.
  const std::shared_ptr<SpinerLayer>& spinerLayer();
  std::optional<ui::Font> origin_font;

  // What callers use on tap.
  void startBtnAnimation();
  void startAnimation();
  void stopSuccessActionAnimationWithCompletion(std::function<void()> completion);
  void stopFailedActionAnimationWithCompletion(std::function<void()> completion);
  void scaleToSmall();
  void scaleToDefault();

 private:
  void setup();
  // The stop hook of the animation that closes an ending; it holds the button weakly.
  ui::AnimationCompletion endingStopped();
  void animationDidStop();
  std::shared_ptr<SpinerLayer> spiner_;
  std::optional<ui::Color> storkColor_;
};
