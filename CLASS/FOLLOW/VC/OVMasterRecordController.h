#pragma once
// The user's past master periods on two pages, weeks and months, each a list with one section per
// period (its dates and final place over the period's figures). On the month page a right swipe
// turns back to the weeks instead of leaving. Pushed by the way-to-master shortcuts; it owns its
// two lists. Main thread only.

#include "BASE/OVApplicationSGPageControllerProtocol.h"
#include "FOLLOW/VC/OVMasterPagedListController.h"
#include "FOLLOW/VC/OVMasterPagerController.h"

#include <memory>

struct OVMasterRecordModel;

class OVMasterRecordController : public OVMasterPagerController {
 public:
  void viewDidLoad() override;
};

// One page of periods: "masterType" WEEK or MONTH (`isMonth`), loaded when its view loads.
class OVMasterRecordListController : public OVMasterPagedListController,
                                     public OVApplicationSGPageControllerProtocol {
 public:
  void viewDidLoad() override;
  void setIsMonth(bool month) { isMonth = month; }
  void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& host) { weakSuperVC_ = host; }
  bool isMonth = false;

  void p_request() override;
  // Only the month page answers: it scrolls exactly while it is the page in view.
  void sg_onPageControllerIsVisableChanged(bool visable) override;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return int64_t(dataSourceArray.size()); }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 1; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  std::shared_ptr<OVMasterRecordModel> recordAt(int64_t section) const;

 private:
  std::weak_ptr<ui::ViewController> weakSuperVC_;
};
