#pragma once
// The change-region list: the regions the user may move to, with a check mark on the picked one.
// Save sends the change for a demo trading account; a live account (or none) gets the alert to
// contact customer service and nothing is sent. Pushed by the profile screen; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "BASE/OVOneSectionRowList.h"
#include "RUNINFO/OVApplicationRegionModel.h"
#include "UIKit/Views/BarButtonItem.h"

#include <functional>
#include <memory>

class OVApplicationRegionUpdateController : public OVOneSectionRowList<OVApplicationBaseTableViewController> {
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
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  std::shared_ptr<OVApplicationRegionModel> regionAt(int64_t row) const;
  static std::string currentRegionCode();

  ui::BarButtonItemPtr saveItem_;
};
