#pragma once
// The message centre's cash-bonus page: the notification messages of type "BONUS", 20 a page,
// covered with the loading state on every request; a failed first page offers a retry from page 1.
// The bonus pager owns it; main thread only.

#include "BASE/OVUnselectableRowList.h"
#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"

class OVAdvisoryBonusCashBonusController : public OVUnselectableRowList<OVApplicationCommonPagerChildViewController> {
 public:
  static constexpr int64_t kPageSize = 20;
  void viewDidLoad() override;
  void p_request();

  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  void p_setupViews();
};
