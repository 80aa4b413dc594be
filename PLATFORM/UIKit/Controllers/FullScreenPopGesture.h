#pragma once
// The full-screen back swipe: a rightward pan anywhere on a pushed screen drags it off and goes
// back, as the edge swipe does but from any point. Its recognizer's delegate is of the kind
// declared here, so scroll views can tell this gesture from any other and give way to it where
// they choose (a page list at its left edge). A screen can switch the swipe off for itself
// (`ViewController::setInteractivePopDisabled`). Main thread only.

#include "UIKit/Gestures/PanGestureRecognizer.h"

#include <memory>

namespace ui {

class NavigationController;

// Begins only on a drag that heads right more than it heads up or down.
class FullScreenPopGestureRecognizer : public PanGestureRecognizer {
 public:
  using PanGestureRecognizer::PanGestureRecognizer;

 protected:
  bool shouldBeginWithTranslation(Point translation) const override;
};

// The swipe's own delegate: it lets the swipe begin only over a stack of two or more screens, with
// no transition under way and the top screen not refusing it.
class FullScreenPopGestureDelegate : public GestureRecognizerDelegate {
 public:
  explicit FullScreenPopGestureDelegate(std::weak_ptr<NavigationController> navigation)
      : navigation_(std::move(navigation)) {}
  bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) override;

 private:
  std::weak_ptr<NavigationController> navigation_;
};

// Ends the swipe: past half the width, or flicked right faster than this, the screen goes back.
inline constexpr double kFullScreenPopFlickVelocity = 300;

// Follows the swipe's states: begin, follow the finger, then go back or stay.
void driveFullScreenPop(NavigationController& navigation, PanGestureRecognizer& pan);

}  // namespace ui
