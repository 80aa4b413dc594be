#pragma once
// Every price alert of the user, one section per symbol with its live Bid and Ask, filtered by a
// catalogue category; the master switch of price-alert notifications and the notification tip
// on top. Manage mode selects whole symbols and deletes them together from the bar at the foot;
// a swipe deletes one alert. Answers for a category no longer chosen are dropped, and refused
// deletions are put back with the server's message. Pushed by a symbol's alert list. Main thread.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "MARKETS/ML/OVMarketsAllWarningModel.h"
#include "MARKETS/VW/OVMarketsWarningAllActionView.h"
#include "MARKETS/VW/OVMarketsWarningAllTopView.h"
#include "MARKETS/VW/OVMarketsWarningTipView.h"
#include "UIKit/Views/Button.h"

#include <cstdint>
#include <memory>
#include <vector>

class OVMarketsAllWarningController : public OVApplicationBaseTableViewController {
 public:
  OVMarketsAllWarningController() : OVApplicationBaseTableViewController(ui::TableViewStyle::Grouped) {}

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidLayoutSubviews() override;

  const std::vector<std::shared_ptr<OVMarketsAllWarningModel>>& groups() const { return groups_; }
  bool editingFlag() const { return editingFlag_; }

  void p_handleTip();
  void p_request(const std::shared_ptr<OVMarketsCategorySymbolModel>& category);
  void p_onManage();
  void p_handleActionViewShow(bool show);
  void p_handleActionView();
  void p_selectAll();
  void p_unselectAll();
  void p_delete();
  void p_deleteWithModel(const std::shared_ptr<OVMarketsAllWarningModel>& group,
                         const std::shared_ptr<OVMarketsWarningModel>& alert, size_t index);

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return int64_t(groups_.size()); }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t) override { return 5; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView&, int64_t) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  void commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle, const ui::IndexPath& indexPath) override;
  std::optional<std::string> titleForDeleteConfirmationButtonForRowAtIndexPath(ui::TableView&,
                                                                          const ui::IndexPath&) override;

  std::shared_ptr<ui::Button> rightB;
  std::shared_ptr<OVMarketsWarningAllTopView> topView;
  std::shared_ptr<OVMarketsWarningAllActionView> actionView;
  std::shared_ptr<OVMarketsWarningTipView> tipView;

 private:
  void p_setupViews();
  void p_reloadEmptyState();
  std::shared_ptr<OVMarketsAllWarningModel> groupAt(int64_t section) const;

  std::vector<std::shared_ptr<OVMarketsAllWarningModel>> groups_;
  bool editingFlag_ = false;
  uint64_t requestSerial_ = 0;  // the newest list request; older answers are dropped
  std::shared_ptr<ui::ConstraintGroup> actionTop_;
  ui::ViewPtr emptyView_;
};
