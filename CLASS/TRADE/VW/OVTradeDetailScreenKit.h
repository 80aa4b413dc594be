#pragma once
// Pieces the open- and closed-position detail screens share: the two-line title (side and symbol
// over the description) with the "Tab_Markets" button to the symbol page, and the plain caption and
// value row. Free functions; main thread only.

#include "UIKit/Lists/TableView.h"

#include <string>

class OVTradePositionDetailProfitCell;
namespace ui {
class ViewController;
}

namespace tradedetail {

void configTitleView(ui::ViewController& screen, const std::string& direction, const std::string& symbol,
                     const std::string& symbolDesc);
// A reused or new value-style row: caption in 13 subTitleColor at the left, value in 13 titleColor.
ui::TableViewCellPtr valueCell(ui::TableView& table);
std::string orDashes(const std::string& text);
// A reused or new profit breakdown row.
std::shared_ptr<OVTradePositionDetailProfitCell> profitCell(ui::TableView& table);

}  // namespace tradedetail
