#pragma once
// The bonus records page of the bonus history: every bonus granted, newest first as the server
// sends them, with its amount, expiry and what is left. The history pager owns it; main thread only.

#include "USER/REWARD/VC/OVCustomerRewardRecordListController.h"

class OVCustomerRewardHistroyListViewController : public OVCustomerRewardRecordListController {
 public:
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 protected:
  void p_setupViews(ui::TableView& table) override;
  QDLTask requestPage(int64_t pageNo, int64_t pageSize, OVCompletionClosure completion) override;
};
