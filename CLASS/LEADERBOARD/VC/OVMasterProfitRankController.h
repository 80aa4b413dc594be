#pragma once
// The leaderboard's daily profit-ranking page: the column header with the day button, the rows of
// the chosen day (the first 20; the answer is no page, so load-more ends after every answer), the
// signed-in user's own line floating at the bottom, and the day picker over a dimming cover. The
// days load once; the first is chosen and its ranking follows. Only the answer for the day and
// page in effect is applied. Made by the leaderboard; main thread only.

#include "BASE/OVOneSectionRowList.h"
#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"

#include <cstdint>
#include <memory>

class OVApplicationsProfitRankHeaderView;
class OVApplicationsProfitRankCurrentView;
class OVApplicationsProfitRankDateView;
struct OVApplicationsProfitTimeModel;
struct OVApplicationsProfitRankListModel;

class OVMasterProfitRankController : public OVOneSectionRowList<OVApplicationCommonPagerChildViewController> {
 public:
  static constexpr int64_t kPageSize = 20;
  static constexpr double kHeaderHeight = 40;

  void viewDidLoad() override;

  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;

  void p_requestDate();
  void p_requestProfit();
  // The header's arrow turned: open or close the picker.
  void p_showPicker(bool open);
  // A day chosen in the picker.
  void p_chooseDay(const std::shared_ptr<OVApplicationsProfitTimeModel>& day);

  int64_t daysAgo = 0;
  std::shared_ptr<OVApplicationsProfitRankHeaderView> header;
  std::shared_ptr<OVApplicationsProfitRankCurrentView> currentView;
  std::shared_ptr<OVApplicationsProfitRankDateView> dateView;
  std::shared_ptr<ui::View> cover;

 private:
  void p_redraw();
  // Set by a day choice until that day's first page has answered.
  bool dayChanged_ = false;
};
