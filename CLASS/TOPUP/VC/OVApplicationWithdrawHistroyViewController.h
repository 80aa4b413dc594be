#pragma once
// The withdrawal records: the user's withdrawal orders, 20 a page ("pageNum"), in the server's
// order, with pull-to-refresh and load-more. An order the server still lets go back carries an
// Undo, which asks first and then cancels it; a cancel, here or on the order's progress screen
// ("kWithdrawUndoSuccessNotification"), brings the list back to page 1. A tap opens the order's
// progress. Each request carries a ticket and only the newest applies. Tab 1 of the funds records
// pager, which owns it; main thread only.

#include "Foundation/NotificationCenter.h"
#include "TOPUP/VC/OVFundsRecordsTabController.h"

#include <cstdint>
#include <memory>
#include <string>

struct OVApplicationWithdrawRecordModel;

class OVApplicationWithdrawHistroyViewController : public OVFundsRecordsTabController {
 public:
  static constexpr int64_t kPageSize = 20;
  struct Ticket {
    int64_t page = 1;
    uint64_t generation = 0;
  };

  void viewDidLoad() override;
  void p_getFirstPageData();
  // Loads page `pageNo`.
  void getListData();
  void p_requestPage(int64_t page);
  const Ticket& lastTicket() const { return ticket_; }
  std::shared_ptr<OVApplicationWithdrawRecordModel> recordAt(size_t row) const;

  // Undo ---
  // Asks whether to cancel the withdrawal; Confirm cancels it.
  void undoAlert(const std::string& withdrawNo);
  void undoWithdrawal(const std::string& withdrawNo);

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(dataSourceArray.size()); }
  std::optional<double> heightForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  void p_apply(const Ticket& ticket, const OVResponse& response);
  Ticket ticket_;
  foundation::NotificationCenter::Token undoObserver_;
};
