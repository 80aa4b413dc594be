#pragma once
// The message centre's cash-bonus page: the notification messages of type "BONUS", 20 a page,
// covered with the loading state on every request; a failed first page offers a retry from page 1.
// The bonus pager owns it; main thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"

class OVAdvisoryBonusCashBonusController : public OVApplicationCommonPagerChildViewController {
 public:
  static constexpr int64_t kPageSize = 20;
  void viewDidLoad() override;
  void p_request();

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(dataSourceArray.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<ui::IndexPath> willSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return std::nullopt;
  }

 private:
  void p_setupViews();
};
