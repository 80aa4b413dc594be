#pragma once
// The deposit records: the user's deposit orders of every channel, 20 a page, newest first as the
// server sends them, with pull-to-refresh and load-more. Each request carries a ticket (page,
// generation) and only the newest applies; the page number moves only after a page arrived, so a
// failed load-more asks for the same page again. A tap opens the order's result screen. Tab 0 of
// the funds records pager, which owns it; main thread only.

#include "TOPUP/VC/OVFundsRecordsTabController.h"

#include <cstdint>
#include <memory>

struct OVTopupHistoryModel;

class OVTopupHistoryViewController : public OVFundsRecordsTabController {
 public:
  static constexpr int64_t kPageSize = 20;
  struct Ticket {
    int64_t page = 1;
    uint64_t generation = 0;
  };

  void viewDidLoad() override;
  // Loads page `pageNo`.
  void getListData();
  void p_requestPage(int64_t page);
  const Ticket& lastTicket() const { return ticket_; }
  std::shared_ptr<OVTopupHistoryModel> recordAt(size_t row) const;

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(dataSourceArray.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  void p_apply(const Ticket& ticket, const OVResponse& response);
  Ticket ticket_;
};
