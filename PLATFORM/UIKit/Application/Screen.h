#pragma once
// The device screen: size in points, pixel scale and the safe-area insets of the current
// orientation. One main screen per process, an iPhone-class portrait phone by default; tests
// and the desktop host pick another with setMainScreen. Main thread only.

#include "UIKit/Drawing/Geometry.h"

namespace ui {

enum class InterfaceOrientation { Portrait, LandscapeLeft, LandscapeRight };

class Screen {
 public:
  struct Metrics {
    Size portraitSize{375, 812};
    double scale = 3;
    EdgeInsets portraitSafeArea{44, 0, 34, 0};
  };

  static Screen& mainScreen();
  // Replaces the main screen's metrics (portrait again); for tests and the host's size option.
  static void setMainScreen(const Metrics& metrics);

  // Bounds and insets follow the orientation: landscape swaps the sides.
  Rect bounds() const;
  Size size() const { return bounds().size; }
  // The smaller side, the same in either orientation.
  double shorterSide() const { return metrics_.portraitSize.width < metrics_.portraitSize.height ? metrics_.portraitSize.width : metrics_.portraitSize.height; }
  double scale() const { return metrics_.scale; }
  EdgeInsets safeAreaInsets() const;
  InterfaceOrientation orientation() const { return orientation_; }
  void setOrientation(InterfaceOrientation o) { orientation_ = o; }
  bool isLandscape() const { return orientation_ != InterfaceOrientation::Portrait; }
  const Metrics& metrics() const { return metrics_; }

 private:
  Metrics metrics_;
  InterfaceOrientation orientation_ = InterfaceOrientation::Portrait;
};

// Restores the default main screen when it goes out of scope; tests use it around setMainScreen.
class ScopedMainScreen {
 public:
  explicit ScopedMainScreen(const Screen::Metrics& metrics) { Screen::setMainScreen(metrics); }
  ~ScopedMainScreen() { Screen::setMainScreen({}); }
  ScopedMainScreen(const ScopedMainScreen&) = delete;
  ScopedMainScreen& operator=(const ScopedMainScreen&) = delete;
};

}  // namespace ui
