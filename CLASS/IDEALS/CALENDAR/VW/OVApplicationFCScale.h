#pragma once
// Sizes of the calendar's detail page that follow the screen: N points on a portrait width over
// 375, N × width / 375 below, so narrow phones shrink in proportion. Main thread only.

#include "UIKit/Application/Screen.h"

#include <algorithm>

inline double OVApplicationFCPortraitWidth() {
  const auto size = ui::Screen::mainScreen().size();
  return std::min(size.width, size.height);
}

inline double OVApplicationFCScaled(double n) {
  const double w = OVApplicationFCPortraitWidth();
  return w > 375 ? n : n * w / 375;
}
