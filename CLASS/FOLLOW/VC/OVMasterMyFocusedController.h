#pragma once
// The masters the signed-in user watches, 20 a page: pull-down for page 1, load-more while the
// server has more. A row opens the master's profile; its button watches or stops watching the
// master, which the row shows once the server has agreed (a refused or unsent change leaves the
// row as it was). Pushed by the progress panel's watched-masters button; main thread only.

#include "BASE/OVOneSectionRowList.h"
#include "FOLLOW/VC/OVMasterPagedListController.h"

#include <cstdint>
#include <string>

class OVMasterMyFocusedController : public OVOneSectionRowList<OVMasterPagedListController> {
 public:
  void viewDidLoad() override;

  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

  void p_request() override;
  // Watches (true) or stops watching a listed master.
  void p_follow(bool follow, const std::string& masterId);
};
