#pragma once
// The notification menu: push notifications and e-mail notifications. The e-mail row leads a
// user without a bound address to the e-mail binding screen instead. Pushed by the settings
// screen; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <memory>
#include <vector>

class OVTitleValueRowItem;

class OVApplicationNoticeSettingViewController : public OVApplicationBaseTableViewController {
 public:
  OVApplicationNoticeSettingViewController() = default;
  enum RowType : int64_t { kPushRow = 0, kEmailRow = 1 };
  const std::vector<std::shared_ptr<OVTitleValueRowItem>>& rows() const { return rows_; }

  void viewDidLoad() override;

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return static_cast<int64_t>(rows_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

 private:
  std::vector<std::shared_ptr<OVTitleValueRowItem>> rows_;
};
