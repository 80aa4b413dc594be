#include "CATEGORY/UITableView+ZUDRegister.h"

void ov_registeAllWith(ui::TableView& table, const std::vector<std::string>& classNames) {
  for (const auto& name : classNames) {
    ov_registeCellWith(table, name);
    ov_registeHeaderFooterWith(table, name);
  }
}

void ov_registeCellsWith(ui::TableView& table, const std::vector<std::string>& classNames) {
  for (const auto& name : classNames) ov_registeCellWith(table, name);
}

void ov_registeCellWith(ui::TableView& table, const std::string& className) {
  const auto* entry = OVClassRegistry::lookup(className);
  if (!entry || entry->kind != OVClassRegistry::Kind::TableCell) return;
  table.registerCell(entry->reuseIdentifier, entry->cellFactory);
}

void ov_registeHeaderFootersWith(ui::TableView& table, const std::vector<std::string>& classNames) {
  for (const auto& name : classNames) ov_registeHeaderFooterWith(table, name);
}

void ov_registeHeaderFooterWith(ui::TableView& table, const std::string& className) {
  const auto* entry = OVClassRegistry::lookup(className);
  if (!entry || entry->kind != OVClassRegistry::Kind::HeaderFooter) return;
  table.registerHeaderFooter(entry->reuseIdentifier, entry->headerFooterFactory);
}
