#include "COMPONENT/SCROLL/OVApplicationFullScreenGestureView.h"

#include "UIKit/Controllers/FullScreenPopGesture.h"

bool OVApplicationFullScreenGestureView::gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
    ui::GestureRecognizer&, ui::GestureRecognizer& other) {
  if (contentOffset().x > 0) return false;
  return dynamic_cast<ui::FullScreenPopGestureDelegate*>(other.delegate().get()) != nullptr;
}
