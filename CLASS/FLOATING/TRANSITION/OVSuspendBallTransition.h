#pragma once
// The animation between a floating window's bubble and its screen. Spread (a push from a
// bubble): the screen grows out of the bubble's circle to full size while the screen below turns
// black. Shrink (a pop into a bubble): the screen contracts into the circle while a black cover
// over the screen below fades, then the bubble fades in. While it runs, the tab bar and where
// needed the navigation bar are borrowed into the container and put back at their places after.
// One object serves one navigation; it holds screens, views and bars weakly. Main thread only.

#include "UIKit/Controllers/ViewControllerTransition.h"
#include "UIKit/UIKitForward.h"

#include <cstdint>
#include <memory>

class OVSuspendBallView;

class OVSuspendBallTransition : public ui::ViewControllerAnimatedTransitioning,
                                public std::enable_shared_from_this<OVSuspendBallTransition> {
 public:
  static constexpr double kDuration = 0.35, kFadeDuration = 0.2;

  // `window` is the one the bubbles live in (its bounds size the cover); none: the key window.
  static std::shared_ptr<OVSuspendBallTransition> spreadTransitionWithSuspendBallView(
      const std::shared_ptr<OVSuspendBallView>& bubble, const std::shared_ptr<ui::Window>& window = nullptr);
  static std::shared_ptr<OVSuspendBallTransition> shrinkTransitionWithSuspendBallView(
      const std::shared_ptr<OVSuspendBallView>& bubble, const std::shared_ptr<ui::Window>& window = nullptr);
  explicit OVSuspendBallTransition(uint64_t transitionType);

  double transitionDuration(const ui::TransitionContext& context) const override;
  void animateTransition(const std::shared_ptr<ui::TransitionContext>& context) override;

  // 0 spread, 1 shrink.
  uint64_t transitionType() const { return transitionType_; }
  // The mask animation of the running transition (tests read its shape at a time).
  const std::shared_ptr<ui::RoundedRectPathAnimation>& maskAnimation() const { return maskAnimation_; }

  std::weak_ptr<OVSuspendBallView> windowView;
  std::weak_ptr<ui::Window> window;
  std::shared_ptr<ui::TransitionContext> transitionContext;
  std::weak_ptr<ui::View> containerView;
  std::weak_ptr<ui::ViewController> fromVC, toVC;
  std::weak_ptr<ui::View> bgView;
  std::weak_ptr<ui::TabBar> tabBar;
  std::weak_ptr<ui::View> tabBarSuperView;
  int64_t tabBarIndex = -1;
  std::weak_ptr<ui::NavigationBar> navBar;
  std::weak_ptr<ui::View> navBarSuperView;
  int64_t navBarIndex = -1;
  bool isTransitionCompletion = false;
  bool fromViewOriginEnabled = true, toViewOriginEnabled = true;
  bool isHideFromVCNavBar = false, isHideToVCNavBar = false;

 private:
  void spreadAnimation();
  void shrinkAnimation();
  void transitionCompletion();
  void spreadTransitionComnpletion();
  void shrinkTransitionCompletion();
  // The bubble's frame in `view`'s coordinates; the empty rectangle at the origin without one.
  ui::Rect bubbleRectIn(const ui::View& view) const;
  void rememberNavigationBar();
  ui::Rect windowBounds() const;

  uint64_t transitionType_;
  std::shared_ptr<ui::RoundedRectPathAnimation> maskAnimation_;
};
