#pragma once
// The pieces the remittance order screen and proof form share: the 40-point section header (bold
// 15 pt title at the theme padding on the theme background) and the plain tips row (11 pt, half
// the title colour, as many lines as the text needs, not selectable). Main thread only.

#include "UIKit/Lists/TableView.h"

#include <string>

ui::ViewPtr ov_transferSectionHeader(const std::string& title);
constexpr double kTransferSectionHeaderHeight = 40;

void ov_registerTransferTipsCell(ui::TableView& table);
ui::TableViewCellPtr ov_transferTipsCell(ui::TableView& table, const ui::IndexPath& indexPath, const std::string& text);
double ov_transferTipsHeight(const ui::TableView& table, const std::string& text);
