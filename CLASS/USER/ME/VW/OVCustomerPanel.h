#pragma once
// What the Me tab's cells share: the rounded panel each sits in (inset by the theme margin on both
// sides, as high as the cell) and the rebuild of a cell on every reload of the server menus.
// Main thread only.

#include "Foundation/NotificationCenter.h"
#include "UIKit/Drawing/Color.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>

// A new panel in `content`: its background and corner radius, pinned to the top and bottom.
ui::ViewPtr ovAddCustomerPanel(ui::View& content, const ui::Color& background, double cornerRadius, bool clips);

// Runs `rebuild` after every "kMenusUpdateNotification" while the token lives.
[[nodiscard]] foundation::NotificationCenter::Token ovObserveMenusUpdate(std::function<void()> rebuild);
