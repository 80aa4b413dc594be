#pragma once
// Test support: a table that shows cells the test built itself, one row each, with heights from
// their constraints (automatic dimension), as the forms that own such rows will show them. The
// table is the cells' own table, so rows that re-lay themselves out through it do so. Main thread.

#include "UIKit/Lists/TableView.h"

#include <memory>
#include <vector>

namespace testsupport {

class StaticRows : public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  std::vector<ui::TableViewCellPtr> cells;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(cells.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& p) override {
    return cells[size_t(p.row)];
  }

  // A table at `frame` showing `rows`, laid out; the caller adds it to a view.
  static std::shared_ptr<ui::TableView> table(const std::shared_ptr<StaticRows>& rows, const ui::Rect& frame) {
    auto table = std::make_shared<ui::TableView>(frame);
    table->setRowHeight(ui::kTableViewAutomaticDimension);
    table->setEstimatedRowHeight(200);
    table->setDataSource(rows);
    table->setDelegate(rows);
    return table;
  }
};

}  // namespace testsupport
