#pragma once
// The signed-in user's way to master: the profile panel with its three shortcuts over this week's
// and this month's figures, each beside what is still missing, under the screen's own fading bar.
// Loads the user's profile and the progress together when its view loads; once both have
// answered, a failure of either shows the network error, whose retry asks for both again. Pushed
// by the master ranking's bottom button (a default-constructed screen); it owns its panel. Main
// thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <memory>

struct OVMasterRecordModel;
class OVMasterTranscationDataHeaderView;
class OVCustomerRewardNavigationView;

class OVMasterTranscationDataController : public OVApplicationBaseTableViewController {
 public:
  static constexpr double kSectionHeaderHeight = 44;

  void viewDidLoad() override;
  bool zud_navigationBarHidden() const override { return true; }
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;

  std::shared_ptr<OVMasterTranscationDataHeaderView> header;
  std::shared_ptr<OVCustomerRewardNavigationView> navigationView;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return int64_t(dataSourceArray.size()); }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 1; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return kSectionHeaderHeight; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  std::shared_ptr<OVMasterRecordModel> recordAt(int64_t section) const;

 private:
  void p_request();
};
