#include "CHAT/VW/CHAT/OVIMSettingRowCell.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CHAT/VW/CHAT/OVIMSettingCells.h"

namespace {

template <class Cell>
std::shared_ptr<Cell> settingRowCell(ui::TableView& table, const std::shared_ptr<OVIMSettingCellModel>& row,
                                     const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<Cell>(table.dequeueReusableCellWithIdentifier(Cell::cellID(), indexPath));
  cell->setModel(row);
  return cell;
}

}  // namespace

ui::TableViewCellPtr ov_dequeueSettingRowCell(ui::TableView& table, const std::shared_ptr<OVIMSettingCellModel>& row,
                                              const ui::IndexPath& indexPath) {
  switch (row->type) {
    case OVIMSettingRowIndicator:
      return settingRowCell<OVIMSettingIndicatorCell>(table, row, indexPath);
    case OVIMSettingRowSwitch: {
      auto cell = settingRowCell<OVIMSettingSwitchCell>(table, row, indexPath);
      cell->setOnSwitchValueChangeBlock(row->switchBlock);
      return cell;
    }
    case OVIMSettingRowDelete:
      return settingRowCell<OVIMSettingDeleteCell>(table, row, indexPath);
    case OVIMSettingRowImageTitle:
      return settingRowCell<OVIMSettingImageTitleCell>(table, row, indexPath);
    default:
      return nullptr;
  }
}

void ov_styleSettingRowCell(const ui::TableViewCellPtr& cell, const ui::IndexPath& indexPath, std::int64_t count) {
  auto container = std::dynamic_pointer_cast<OVApplicationBaseContainerTableViewCell>(cell);
  if (!container) return;
  container->contentView()->setBackgroundColor(colorWithHexStringOrClear("efefef"));
  container->setRectCorner(ov_settingRowCorners(indexPath.row, count));
}
