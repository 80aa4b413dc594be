#pragma once
// The rows of the settings lists that pick one entry (languages, regions): a plain one-line cell
// in the theme's colours with a check mark on the picked row. Main thread only.

#include "UIKit/Lists/TableView.h"
#include "UIKit/Lists/TableViewCell.h"

#include <string>

inline constexpr double kOVSettingChoiceRowHeight = 44;

// A reused or new cell showing `text`, checked or not.
ui::TableViewCellPtr OVSettingChoiceCell(ui::TableView& table, const std::string& text, bool checked);
// Deselects the tapped row and moves the check mark of the visible rows onto it.
void OVSettingChoiceMoveCheck(ui::TableView& table, const ui::IndexPath& tapped);
