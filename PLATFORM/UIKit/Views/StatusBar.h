#pragma once
// The status bar's look: its style (dark text, or light text over dark bars) and whether it is
// hidden. Screens set it as they appear; the host draws from it and tests read it. One per
// process; main thread only.

#include "UIKit/Application/InterfaceOrientation.h"

namespace ui {

class StatusBar {
 public:
  static StatusBar& shared();
  StatusBar() = default;
  StatusBar(const StatusBar&) = delete;
  StatusBar& operator=(const StatusBar&) = delete;

  StatusBarStyle style() const { return style_; }
  void setStyle(StatusBarStyle s) { style_ = s; }
  bool isHidden() const { return hidden_; }
  void setHidden(bool h) { hidden_ = h; }

 private:
  StatusBarStyle style_ = StatusBarStyle::Default;
  bool hidden_ = false;
};

}  // namespace ui
