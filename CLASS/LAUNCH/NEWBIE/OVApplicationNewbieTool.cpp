#include "LAUNCH/NEWBIE/OVApplicationNewbieTool.h"

#include "UIKit/Application/Screen.h"
#include "UIKit/Views/StatusBar.h"

#include <algorithm>

namespace {
struct NewbieSides {
  double shortSide, longSide;
};
NewbieSides newbieSides() {
  const ui::Size size = ui::Screen::mainScreen().bounds().size;
  return {std::min(size.width, size.height), std::max(size.width, size.height)};
}
}  // namespace

bool OVApplicationNewbieTool::is2208Style() {
  const NewbieSides s = newbieSides();
  return s.longSide > 0 && s.shortSide / s.longSide > 0.5;
}

double OVApplicationNewbieTool::scale() { return newbieSides().shortSide / 414; }

double OVApplicationNewbieTool::value2208(double value2208, double value2688) {
  return is2208Style() ? value2208 : value2688;
}

double OVApplicationNewbieTool::statusBarHeight() {
  if (ui::StatusBar::shared().isHidden()) return 0;
  return ui::Screen::mainScreen().safeAreaInsets().top;
}
