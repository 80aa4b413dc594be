#pragma once
// The three columns of the exchange records, shared by their header and rows: left, centred and
// right aligned, 0.3, 0.3 and 0.4 of the screen's short side less twice the inset, starting at the
// inset, each the full height of the holder. No state; main thread.

#include "UIKit/Drawing/Color.h"
#include "UIKit/Text/Font.h"
#include "UIKit/Views/View.h"

#include <array>
#include <memory>

namespace ui {
class Label;
}

std::array<std::shared_ptr<ui::Label>, 3> ovRewardAddColumns(ui::View& holder, double inset, const ui::Font& font,
                                                             const ui::Color& colour, bool shrinkToFit);
