#pragma once
// One symbol's price alerts: a header with the symbol's live Bid and Ask, one row per alert with
// its switch, and the add button under the rows; the notification tip on top. Tapping a row opens
// the editor on it, swiping deletes it, "All alerts" opens every alert. The list is asked for on
// every appearance; switch changes and deletions that the server refuses are put back with its
// message. The symbol page pushes it with its own quote model. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/ML/OVMarketsWarningModel.h"
#include "MARKETS/VW/OVMarketsWarningFooter.h"
#include "MARKETS/VW/OVMarketsWarningHeader.h"
#include "MARKETS/VW/OVMarketsWarningTipView.h"
#include "UTIL/SOCKET/OVMarketsWebSocketDelegate.h"

#include <memory>
#include <vector>

class OVMarketsWarningController : public OVApplicationBaseTableViewController, public OVMarketsWebSocketDelegate {
 public:
  // The page's own model, not a copy: the header shows its ticks.
  void setModel(std::shared_ptr<OVMarketsSymbolModel> model) { model_ = std::move(model); }
  const std::shared_ptr<OVMarketsSymbolModel>& model() const { return model_; }
  const std::vector<std::shared_ptr<OVMarketsWarningModel>>& alerts() const { return alerts_; }

  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void viewDidLayoutSubviews() override;

  // Requests ---
  void p_request();
  void p_switchRequest(const std::shared_ptr<OVMarketsWarningModel>& alert);
  void p_delete(const std::shared_ptr<OVMarketsWarningModel>& alert, size_t index);
  // Gates ---
  void p_handleTip();
  void p_addWarnings();
  void p_openAllWarnings();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(alerts_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  void commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle, const ui::IndexPath& indexPath) override;
  std::optional<std::string> titleForDeleteConfirmationButtonForRowAtIndexPath(ui::TableView&,
                                                                          const ui::IndexPath&) override;

  // Live header ---
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) override;

  std::shared_ptr<OVMarketsWarningHeader> header;
  std::shared_ptr<OVMarketsWarningFooter> footer;
  std::shared_ptr<OVMarketsWarningTipView> tipView;

 private:
  void p_setupViews();
  void p_pushEditor(const std::shared_ptr<OVMarketsWarningModel>& alert);

  std::shared_ptr<OVMarketsSymbolModel> model_;
  std::vector<std::shared_ptr<OVMarketsWarningModel>> alerts_;
};
