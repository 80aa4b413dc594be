#include "COMMON/ROWITEM/OVRowItem.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/Log.h"

OVRowItem::OVRowItem(int64_t type, std::string cellClassName)
    : type(type), cellClassName(std::move(cellClassName)), reuseIdentifer_(this->cellClassName) {}

const std::string& OVRowItem::reuseIdentifer() {
  if (!reuseIdentifer_) reuseIdentifer_ = cellClassName;
  return *reuseIdentifer_;
}

ui::TableViewCellPtr OVRowItem::reuseCellInTableView(ui::TableView& table) {
  const std::string id = reuseIdentifer();
  if (auto cell = table.dequeueReusableCellWithIdentifier(id)) return cell;
  ui::TableViewCellPtr cell;
  const auto* entry = OVClassRegistry::lookup(cellClassName);
  if (entry && entry->kind == OVClassRegistry::Kind::TableCell) {
    cell = entry->makeCell(cellStyle, id);
  } else {
    foundation::log::warn("row item names no cell class: {}", cellClassName);
    cell = ui::ReusableView::create<ui::TableViewCell>(cellStyle, id);
  }
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  return cell;
}
