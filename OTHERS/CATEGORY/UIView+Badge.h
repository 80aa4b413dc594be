#pragma once
// A hidden red dot on a view: centred on the view's top-right corner, moved by an offset. The
// host owns it; `setCount(1)` shows it and `setCount(0)` hides it. Main thread only.

#include "UIKit/Views/BadgeView.h"

#include <memory>

std::shared_ptr<ui::BadgeView> ov_addDotBadge(ui::View& host, double height, ui::Point offset);
