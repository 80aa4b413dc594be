#include "UIKit/Views/StatusBar.h"

namespace ui {

StatusBar& StatusBar::shared() {
  static StatusBar bar;
  return bar;
}

}  // namespace ui
