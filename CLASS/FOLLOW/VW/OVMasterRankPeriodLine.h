#pragma once
// The period line of a master ranking, shared by the podium's strip and the period bar: the
// period text on the left (empty until a ranking arrives) and the profit caption on the right,
// laid out in a strip of any height. Main thread only.

#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <utility>

// Adds the two labels to `strip` and answers them (period, caption).
std::pair<std::shared_ptr<ui::Label>, std::shared_ptr<ui::Label>> ovMasterRankPeriodLabels(ui::View& strip);
