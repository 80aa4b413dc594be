#pragma once
// The signed-in user's way to master: the profile panel with its three shortcuts over this week's
// and this month's figures, each beside what is still missing. Loads the user's profile and the
// progress together when its view loads. Pushed by the master ranking's bottom button (a
// default-constructed screen); it owns its panel. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <memory>

struct OVMasterRecordModel;
class OVMasterTranscationDataHeaderView;

class OVMasterTranscationDataController : public OVApplicationBaseTableViewController {
 public:
  static constexpr double kSectionHeaderHeight = 44;

  void viewDidLoad() override;

  std::shared_ptr<OVMasterTranscationDataHeaderView> header;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return int64_t(dataSourceArray.size()); }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 1; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return kSectionHeaderHeight; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  std::shared_ptr<OVMasterRecordModel> recordAt(int64_t section) const;

 private:
  void p_request();
};
