#pragma once
// The Trade tab's first page: the open positions of the current trading account, exactly the
// trading-account manager's list in its order. The whole list redraws when the manager reports a
// new list, one visible row when it reports one position's tick. Rows lead to closing, the stop
// sheet, publishing, the detail screen, the symbol page and the quick order. The Trade tab owns
// the page. Main thread only.

#include "BASE/OVOneSectionRowList.h"
#include "TRADE/VC/OVTradeBaseStatusController.h"

#include <memory>

class OVTradePositionController : public OVOneSectionRowList<OVTradeBaseStatusController> {
 public:
  void viewDidLoad() override;
  void loadListData() override;

  void onMTAccountManagerPositionListChanged(const std::optional<OVTradePositionList>& positions) override;
  void onMTAccountManagerPositionChanged(const std::shared_ptr<OVTradePositionModel>& position) override;

  void p_onDataSourceCountChanged();
  void p_closePosition(const std::shared_ptr<OVTradePositionModel>& position);
  void p_showFollowAlert(const std::shared_ptr<OVTradePositionModel>& position);
  void p_editStops(const std::shared_ptr<OVTradePositionModel>& position);

  std::shared_ptr<OVTradePositionModel> positionAt(size_t row) const;

  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
};
