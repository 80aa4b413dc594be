#pragma once
// The orders of one manual deposit channel type, 2 bank remittance or 3 crypto transfer, 20 a
// page in the server's order, with pull-down refresh and load-more; a row's button reopens its
// order screen as opened from the records. The proof forms reload it when they return to it.
// Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <cstdint>
#include <memory>

namespace ui {
class NavigationController;
}

class OVApplicationTopupRecordListViewController : public OVApplicationBaseTableViewController {
 public:
  static constexpr uint64_t kPageSize = 20;
  OVApplicationTopupRecordListViewController() = default;
  static std::shared_ptr<OVApplicationTopupRecordListViewController> initWithChannleType(int64_t type);

  int64_t type = 0;

  void viewDidLoad() override;
  // From the first page again, as a pull-down does.
  void refreshRecorredList();
  // After a proof sent from the records: the order list on `navigation`'s stack reloads and is shown
  // again; without one, the stack goes back to its root.
  static void refreshAndPopToList(ui::NavigationController& navigation);
  void getRecordList();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(dataSourceArray.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<ui::IndexPath> willSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return std::nullopt;
  }

 private:
  void p_openOrder(int64_t orderId);
};
