#pragma once
// The rounded card that the funds forms' amount rows draw on: 15 points in from the row's left,
// top and right, down to its bottom, on the grey row background; and the hairline under a funds
// screen's table, above its bottom buttons. Main thread only.

#include "UIKit/Layout/LayoutPriority.h"
#include "UIKit/Views/View.h"

#include <memory>

// Adds the card to `contentView` and answers it; `bottomPriority` below required lets the card's
// own content decide the row's height first.
std::shared_ptr<ui::View> ov_addFundsRowCard(ui::View& contentView, double bottomPriority = ui::kPriorityRequired);

// Adds a 0.5-point line in the theme's `separatorColor_new` to `root`, full width, along the
// bottom edge of `table`.
void ov_addFundsTableBottomLine(ui::View& root, const std::shared_ptr<ui::View>& table);
