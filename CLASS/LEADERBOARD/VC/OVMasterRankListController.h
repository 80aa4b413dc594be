#pragma once
// The leaderboard's master-ranking page: the week and month bar, a table headed by the podium
// (three or more masters) or by the period bar, one row per further master, and a fixed bottom
// bar that leads to the user's own progress towards master. A tap on a master opens the profile
// with the period shown. Loads when its view loads, on pull-down and on every period tap; an
// answer for a period no longer shown is dropped. Made by the leaderboard; main thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "UIKit/Views/Button.h"

#include <memory>
#include <string>

class OVMasterRankTopHeaderView;
class OVMasterRankHeaderView;
class OVMasterRankHeaderDateView;
struct OVMasterRankInfoModel;

class OVMasterRankListController : public OVApplicationCommonPagerChildViewController {
 public:
  static constexpr double kBottomBarHeight = 55;

  void viewDidLoad() override;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

  // "WEEK" or "MONTH", as shown.
  std::string period() const { return isMonth ? "MONTH" : "WEEK"; }
  void p_request();
  // The bottom bar's button.
  void p_onExamine();

  bool isMonth = false;
  std::weak_ptr<ui::ViewController> weakSuperVC;
  std::shared_ptr<OVMasterRankTopHeaderView> topHeader;
  std::shared_ptr<OVMasterRankHeaderView> header;
  std::shared_ptr<OVMasterRankHeaderDateView> dateHeader;
  std::shared_ptr<ui::Button> examineButton;

 private:
  // The rows below the podium: the table's rows start after its three places.
  std::size_t rowOffset() const;
  std::shared_ptr<OVMasterRankInfoModel> p_master(int64_t row) const;
  void p_openProfile(const std::string& userId);
};
