#pragma once
// The Trade tab's second page: the pending orders of the current trading account, in the order
// the server lists them, each card with the live price of the side that would trigger it. One
// request loads the whole list; quote pushes then move the orders' prices and redraw only the
// visible cards of the ticked symbol. Cards lead to cancelling, editing, the order's detail
// screen, the symbol page and the quick order. The Trade tab owns the page. Main thread only.

#include "BASE/OVOneSectionRowList.h"
#include "TRADE/VC/OVTradeBaseStatusController.h"
#include "UTIL/SOCKET/OVMarketsWebSocketDelegate.h"

#include <memory>

struct OVTradePendingModel;

class OVTradePendingController : public OVOneSectionRowList<OVTradeBaseStatusController>,
                                 public OVMarketsWebSocketDelegate {
 public:
  void viewDidLoad() override;
  void loadListData() override;

  // Live prices ---
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& model) override;

  // Actions on one order ---
  void p_cancelPendingModel(const std::shared_ptr<OVTradePendingModel>& pending);
  void p_updatePending(const std::shared_ptr<OVTradePendingModel>& pending);
  // Drops the order object from the list after a cancel, with the empty state for the last one.
  void p_removePending(const std::shared_ptr<OVTradePendingModel>& pending);

  std::shared_ptr<OVTradePendingModel> pendingAt(size_t row) const;

  // Table ---
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
};
