#pragma once
// The orders of one manual deposit channel type, 2 bank remittance or 3 crypto transfer, 20 a
// page in the server's order, with pull-down refresh and load-more; a row's button reopens its
// order screen as opened from the records. The proof forms reload it when they return to it.
// Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "BASE/OVUnselectableRowList.h"

#include <cstdint>
#include <memory>

namespace ui {
class NavigationController;
}

class OVApplicationTopupRecordListViewController : public OVUnselectableRowList<OVApplicationBaseTableViewController> {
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
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  void p_openOrder(int64_t orderId);
};
