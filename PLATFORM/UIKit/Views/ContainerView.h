#pragma once
// The root view of a container controller (navigation, tab bar): it hands its layout pass to
// the controller, which places its bar and the child's view. The controller owns the view and
// clears the callback when it goes. Main thread only.

#include "UIKit/Views/View.h"

#include <functional>

namespace ui {

class ContainerView : public View {
 public:
  using View::View;
  void setLayoutCallback(std::function<void()> callback) { layout_ = std::move(callback); }
  void layoutSubviews() override {
    View::layoutSubviews();
    if (layout_) layout_();
  }

 private:
  std::function<void()> layout_;
};

}  // namespace ui
