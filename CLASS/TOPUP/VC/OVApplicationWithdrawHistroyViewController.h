#pragma once
// The withdrawal records: the user's withdrawal orders in the server's order, paged ("pageNum") as
// every funds records tab is. An order the server still lets go back carries an
// Undo, which asks first and then cancels it; a cancel, here or on the order's progress screen
// ("kWithdrawUndoSuccessNotification"), brings the list back to page 1. A tap opens the order's
// progress. Tab 1 of the funds records pager, which owns it; main thread only.

#include "Foundation/NotificationCenter.h"
#include "TOPUP/VC/OVFundsRecordsPagedTabController.h"

#include <memory>
#include <string>

struct OVApplicationWithdrawRecordModel;

class OVApplicationWithdrawHistroyViewController : public OVFundsRecordsPagedTabController {
 public:
  void viewDidLoad() override;
  void p_getFirstPageData();
  std::shared_ptr<OVApplicationWithdrawRecordModel> recordAt(size_t row) const;

  // Undo ---
  // Asks whether to cancel the withdrawal; Confirm cancels it.
  void undoAlert(const std::string& withdrawNo);
  void undoWithdrawal(const std::string& withdrawNo);

  // Table ---
  std::optional<double> heightForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 protected:
  void registerRecordCells(ui::TableView& table) override;
  void requestRecordsPage(int64_t page, int64_t pageSize, std::function<void(const OVResponse&)> done) override;

 private:
  foundation::NotificationCenter::Token undoObserver_;
};
