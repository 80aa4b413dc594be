#include "UIKit/Application/Screen.h"

namespace ui {

Screen& Screen::mainScreen() {
  static Screen screen;
  return screen;
}

void Screen::setMainScreen(const Metrics& metrics) {
  Screen& s = mainScreen();
  s.metrics_ = metrics;
  s.orientation_ = InterfaceOrientation::Portrait;
}

Rect Screen::bounds() const {
  const Size p = metrics_.portraitSize;
  return isLandscape() ? Rect(0, 0, p.height, p.width) : Rect(0, 0, p.width, p.height);
}

EdgeInsets Screen::safeAreaInsets() const {
  const EdgeInsets p = metrics_.portraitSafeArea;
  switch (orientation_) {
    case InterfaceOrientation::Portrait:
      return p;
    // The notch side moves to the left or right; the home indicator stays at the bottom.
    case InterfaceOrientation::LandscapeLeft:
    case InterfaceOrientation::LandscapeRight:
      return {0, p.top, 21, p.top};
  }
  return p;
}

}  // namespace ui
