#pragma once
// A screen that asks before it is left: while it shows, the stack's full-screen back swipe asks
// it first. A flick to the right (faster than kQuitSwipeVelocity, at most that fast up or down)
// shows the screen's quit alert instead of going back; any other pan is for the stack's own rule
// to decide. The screen takes the swipe when it appears and gives it back when it goes. Main
// thread only.

#include "Foundation/WeakSelf.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Gestures/GestureRecognizer.h"
#include "UIKit/Gestures/PanGestureRecognizer.h"

#include <cmath>
#include <memory>

template <class Screen>
class OVQuitSwipeScreen : public Screen, public ui::GestureRecognizerDelegate {
 public:
  using Screen::Screen;

  // A pan to the right faster than this, with a vertical speed of at most this, asks to quit.
  static constexpr double kQuitSwipeVelocity = 100;

  virtual void p_showQuitAlert() = 0;

  bool gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override {
    if (auto* pan = dynamic_cast<ui::PanGestureRecognizer*>(&recognizer)) {
      const ui::Point velocity = pan->velocityInView(this->view().get());
      if (velocity.x > kQuitSwipeVelocity && std::abs(velocity.y) <= kQuitSwipeVelocity) {
        p_showQuitAlert();
        return false;
      }
    }
    auto stackRule = stackSwipeDelegate_.lock();
    return stackRule ? stackRule->gestureRecognizerShouldBegin(recognizer) : true;
  }

  void p_takeBackSwipe() {
    auto* navigation = this->navigationController();
    if (!navigation) return;
    auto& swipe = navigation->fullScreenPopGestureRecognizer();
    if (swipe->delegate().get() == this) return;
    stackSwipeDelegate_ = swipe->delegate();
    swipe->setDelegate(foundation::weakSelf(this));
  }

  void p_giveUpBackSwipe() {
    auto* navigation = this->navigationController();
    if (!navigation) return;
    auto& swipe = navigation->fullScreenPopGestureRecognizer();
    if (swipe->delegate().get() == this) swipe->setDelegate(stackSwipeDelegate_);
  }

 protected:
  // The stack's own swipe rule, asked for the swipes this screen does not answer and given back
  // when the screen goes.
  std::weak_ptr<ui::GestureRecognizerDelegate> stackSwipeDelegate_;
};
