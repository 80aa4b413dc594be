#pragma once
// The change-region list: the regions the user may move to, with a check mark on the picked one.
// Save sends the change for a demo trading account; a live account (or none) gets the alert to
// contact customer service and nothing is sent. Pushed by the profile screen; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "RUNINFO/OVApplicationRegionModel.h"
#include "UIKit/Views/BarButtonItem.h"

#include <functional>
#include <memory>

class OVApplicationRegionUpdateController : public OVApplicationBaseTableViewController {
 public:
  OVApplicationRegionUpdateController() = default;

  // The region currently picked.
  std::shared_ptr<OVApplicationRegionModel> selectRegion;
  // Runs after a successful change, before the screen leaves.
  std::function<void()> onUpdateSuccessBlock;

  void viewDidLoad() override;
  const ui::BarButtonItemPtr& saveItem() const { return saveItem_; }
  void save();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(dataSourceArray.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  std::shared_ptr<OVApplicationRegionModel> regionAt(int64_t row) const;
  static std::string currentRegionCode();

  ui::BarButtonItemPtr saveItem_;
};
