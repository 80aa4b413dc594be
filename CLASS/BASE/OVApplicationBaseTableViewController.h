#pragma once
// The base of every screen whose content is one table: it owns the table, the row models and the
// table style, and gives every paged list one completion of a list request (busy indicators
// ended, rows replaced or extended, page state or message HUD, load-more on or off). Main thread.

#include "BASE/OVApplicationBaseViewController.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "NETWORK/NETWORK/OVResponse.h"
#include "UIKit/Lists/TableView.h"

#include <functional>
#include <memory>
#include <vector>

class OVApplicationBaseTableViewController : public OVApplicationBaseViewController,
                                             public ui::TableViewDataSource,
                                             public ui::TableViewDelegate {
 public:
  explicit OVApplicationBaseTableViewController(ui::TableViewStyle style = ui::TableViewStyle::Plain)
      : tableViewStyle(style) {}

  // None before the view has loaded; made on the first read after.
  std::shared_ptr<ui::TableView> tableView();
  std::vector<OVModelClass::Model> dataSourceArray;
  const ui::TableViewStyle tableViewStyle;

  void viewDidLoad() override;

  // Data source defaults: no sections, so a screen that does not override shows no rows.
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 0; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 0; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath&) override;

  // Paged-list completion ---
  // `change` runs after the rows are in place and before the reload; the configurations are the
  // empty and failed states (none: the defaults).
  void handleResponseResult(const OVResponse& response, const std::function<void()>& change,
                            std::shared_ptr<PageLoadConfig> emptyConfig, std::shared_ptr<PageLoadConfig> failerConfig);
  // The same, with `touch` as the failed state's retry.
  void handleResponseResult(const OVResponse& response, const std::function<void()>& touch);

 private:
  std::shared_ptr<ui::TableView> tableView_;
};
