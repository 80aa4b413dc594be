#include "CATEGORY/UIScrollView+Recognizer.h"

#include "UIKit/Gestures/PanGestureRecognizer.h"

#include <mutex>

bool isPanBackAction(ui::ScrollView& scrollView, ui::GestureRecognizer& recognizer) {
  if (scrollView.contentOffset().x != 0) return false;
  if (&recognizer != scrollView.panGestureRecognizer().get()) return false;
  return scrollView.panGestureRecognizer()->velocityInView(&scrollView).x > 0;
}

void UIScrollView_Recognizer_load() {
  static std::once_flag once;
  std::call_once(once, [] {
    ui::ScrollView::setSimultaneousRecognitionRule(
        [](ui::ScrollView& view, ui::GestureRecognizer& own, ui::GestureRecognizer&) { return isPanBackAction(view, own); });
  });
}
