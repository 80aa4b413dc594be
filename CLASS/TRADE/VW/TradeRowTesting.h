#pragma once
// Test support for the trade list rows: a row made as the lists make it, and one showing a
// record through its own setter. Main thread.

#include "UIKit/Lists/ReusableView.h"
#include "UIKit/Lists/TableViewCell.h"

#include <memory>

namespace traderowtest {

template <class Row>
std::shared_ptr<Row> row() {
  return ui::ReusableView::create<Row>(ui::TableViewCellStyle::Default, Row::cellID());
}

template <class Row, class Record>
std::shared_ptr<Row> rowShowing(void (Row::*show)(const std::shared_ptr<Record>&),
                                const std::shared_ptr<Record>& record) {
  auto made = row<Row>();
  ((*made).*show)(record);
  return made;
}

}  // namespace traderowtest
