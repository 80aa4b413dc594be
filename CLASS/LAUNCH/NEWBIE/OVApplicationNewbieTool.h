#pragma once
// The guides' screen shapes and scale: the classic shape (2208, short side over long side above
// one half) or the tall one (2688), and the factor that turns numbers drawn for a 414-point-wide
// phone into this screen's. Class operations only; main thread only (reads the main screen).

class OVApplicationNewbieTool {
 public:
  OVApplicationNewbieTool() = delete;
  static bool is2208Style();
  static double scale();
  static double value2208(double value2208, double value2688);
  // The status bar's height as the covers lay out under it: the screen's top safe inset.
  static double statusBarHeight();
};
