#pragma once
// Registers table cell and header-footer classes with a table by class name (OVClassRegistry),
// each under its cellID or viewID; names that name no class of the right kind are skipped.
// Main thread only.

#include "COMPONENT/BASE/OVClassRegistry.h"

#include <string>
#include <vector>

// Cells and header-footer views alike.
void ov_registeAllWith(ui::TableView& table, const std::vector<std::string>& classNames);
void ov_registeCellsWith(ui::TableView& table, const std::vector<std::string>& classNames);
// Ignored unless the name is a table cell class.
void ov_registeCellWith(ui::TableView& table, const std::string& className);
void ov_registeHeaderFootersWith(ui::TableView& table, const std::vector<std::string>& classNames);
void ov_registeHeaderFooterWith(ui::TableView& table, const std::string& className);
