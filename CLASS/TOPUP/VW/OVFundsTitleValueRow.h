#pragma once
// A caption-figure line of the funds order rows: the caption left in 13 pt at 60 % of the title
// colour, the figure right-aligned in the title colour. Added to `parent`, which owns it. Main thread.

#include <memory>

namespace ui {
class View;
}
class OVTitleValueView;

std::shared_ptr<OVTitleValueView> ov_addFundsTitleValueRow(ui::View& parent, const char* titleKey);
