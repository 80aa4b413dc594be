#pragma once
// Stand-in for the settings screen until its feature lands: only the rows other screens already
// need. "Setting_Trade" (signed in) pushes the trade settings; the MT5 row (a live account with an
// id, not under review) opens "/app/mt5". The rows follow the account state each time the screen
// appears. Main thread.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <string>
#include <vector>

class OVApplicationSettingController : public OVApplicationBaseTableViewController {
 public:
  OVApplicationSettingController() = default;

  enum class Row { Trade, MT5 };
  const std::vector<Row>& rows() const { return rows_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void p_handleDataSource();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return static_cast<int64_t>(rows_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

 private:
  std::vector<Row> rows_;
};
