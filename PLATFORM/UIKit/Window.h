#pragma once
// The root of a view tree shown on a screen. This is the part views need (so they can find
// their window); the controller, key-window and event parts extend it. Main thread only.

#include "UIKit/View.h"

namespace ui {

class Window : public View {
 public:
  using View::View;
};

}  // namespace ui
