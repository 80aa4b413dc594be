#pragma once
// The deposit records: the user's deposit orders of every channel, newest first as the server
// sends them, paged as every funds records tab is. A tap opens the order's result screen. Tab 0 of
// the funds records pager, which owns it; main thread only.

#include "TOPUP/VC/OVFundsRecordsPagedTabController.h"

#include <memory>

struct OVTopupHistoryModel;

class OVTopupHistoryViewController : public OVFundsRecordsPagedTabController {
 public:
  std::shared_ptr<OVTopupHistoryModel> recordAt(size_t row) const;

  // Table ---
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 protected:
  void registerRecordCells(ui::TableView& table) override;
  void requestRecordsPage(int64_t page, int64_t pageSize, std::function<void(const OVResponse&)> done) override;
};
