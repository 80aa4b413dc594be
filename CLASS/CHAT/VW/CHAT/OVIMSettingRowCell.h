#pragma once
// Picks and fills the cell of a plain settings row (value with arrow, switch, destructive,
// icon and title) for the settings-style screens, and gives it the screens' grey ground and the
// section's corners. Main thread only.

#include "CHAT/ML/OVIMSettingCellModel.h"
#include "UIKit/Lists/TableView.h"

#include <memory>

// None for the kinds a screen draws itself (headers and person cards).
ui::TableViewCellPtr ov_dequeueSettingRowCell(ui::TableView& table, const std::shared_ptr<OVIMSettingCellModel>& row,
                                              const ui::IndexPath& indexPath);
// Row `indexPath.row` of a section of `count` rows.
void ov_styleSettingRowCell(const ui::TableViewCellPtr& cell, const ui::IndexPath& indexPath, std::int64_t count);
