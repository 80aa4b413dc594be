#pragma once
// The two record pages of the message centre's cashback tab: the bonus records in the message
// centre's rows, and the exchange records under the banded column header. They load as the bonus
// history's pages do. The cashback pager owns them; main thread only.

#include "USER/REWARD/VC/OVCustomerRewardRecordListController.h"
#include "USER/REWARD/VC/OVCustomerRewardWithdrawalViewController.h"

class OVAdvisoryBonusCashbackHistoryController : public OVCustomerRewardRecordListController {
 public:
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 protected:
  void p_setupViews(ui::TableView& table) override;
  QDLTask requestPage(int64_t pageNo, int64_t pageSize, OVCompletionClosure completion) override;
};

class OVAdvisoryBonusCashbackWithdrawController : public OVCustomerRewardWithdrawalViewController {
 protected:
  std::string rowCellID() const override;
  ui::ViewPtr makeColumnHeader() const override;
  double columnHeaderHeight() const override;
};
