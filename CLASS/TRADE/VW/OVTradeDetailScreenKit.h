#pragma once
// Rows the closed-position detail screen reuses: the plain caption and value row and the profit
// breakdown row. Free functions; main thread only.

#include "UIKit/Lists/TableView.h"

#include <string>

class OVTradePositionDetailProfitCell;
namespace ui {
class ViewController;
}

namespace tradedetail {

// A reused or new value-style row: caption in 13 subTitleColor at the left, value in 13 titleColor.
ui::TableViewCellPtr valueCell(ui::TableView& table);
// A reused or new profit breakdown row.
std::shared_ptr<OVTradePositionDetailProfitCell> profitCell(ui::TableView& table);

}  // namespace tradedetail
