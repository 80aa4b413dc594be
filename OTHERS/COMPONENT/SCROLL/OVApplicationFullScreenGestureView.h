#pragma once
// A horizontal scroll view that lets the full-screen back swipe win at its left edge: scrolled to
// the start, a rightward swipe goes back instead of paging. The paged container's page lists sit in
// one. Main thread only.

#include "UIKit/Views/ScrollView.h"

class OVApplicationFullScreenGestureView : public ui::ScrollView {
 public:
  using ui::ScrollView::ScrollView;
  bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(ui::GestureRecognizer& own,
                                                                           ui::GestureRecognizer& other) override;
};
