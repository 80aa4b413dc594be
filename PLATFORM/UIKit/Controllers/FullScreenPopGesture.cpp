#include "UIKit/Controllers/FullScreenPopGesture.h"

#include "UIKit/Controllers/NavigationController.h"

#include <cmath>

namespace ui {

bool FullScreenPopGestureRecognizer::shouldBeginWithTranslation(Point translation) const {
  return translation.x > 0 && std::fabs(translation.x) > std::fabs(translation.y);
}

bool FullScreenPopGestureDelegate::gestureRecognizerShouldBegin(GestureRecognizer&) {
  auto navigation = navigation_.lock();
  if (!navigation || navigation->isTransitioning() || navigation->viewControllers().size() < 2) return false;
  auto top = navigation->topViewController();
  return top && !top->interactivePopDisabled();
}

void driveFullScreenPop(NavigationController& navigation, PanGestureRecognizer& pan) {
  const View* view = navigation.viewIfLoaded().get();
  const double width = view ? view->bounds().width() : 0;
  auto progress = [&] { return width > 0 ? pan.translationInView(view).x / width : 0.0; };
  switch (pan.state()) {
    case GestureRecognizerState::Began:
      if (navigation.beginInteractivePop()) navigation.updateInteractivePop(progress());
      break;
    case GestureRecognizerState::Changed: navigation.updateInteractivePop(progress()); break;
    case GestureRecognizerState::Ended:
      if (progress() > 0.5 || pan.velocityInView(view).x > kFullScreenPopFlickVelocity) {
        navigation.finishInteractivePop();
      } else {
        navigation.cancelInteractivePop();
      }
      break;
    case GestureRecognizerState::Cancelled: navigation.cancelInteractivePop(); break;
    default: break;
  }
}

}  // namespace ui
