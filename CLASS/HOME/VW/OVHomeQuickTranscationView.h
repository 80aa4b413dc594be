#pragma once
// The order ticket: the bottom sheet in which the user places one market or pending order on one
// symbol, buy or sell, with lots, optional stops within their bounds and, when pending, the
// pending price. It shows the live bid and ask, the margin the order needs and the free margin,
// loads the contract and the latest quote when built, follows the quote feed while it lives, and
// hands a validated order to the trading-account manager after dismissing itself. Every block on
// its buttons and rows holds it weakly, so a closed ticket is released. The popup list holds it
// while shown; main thread only.

#include "COMMON/ROWITEM/OVRowItem.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "MARKETS/ML/OVMarketsSubmitModel.h"
#include "MARKETS/ML/OVMarketsSymbolInfoModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UTIL/SOCKET/OVMarketsWebSocketDelegate.h"

#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVMarketsSLCell;
class OVMarketsHungPriceCell;
class OVMarketsVolumeCell;

class OVHomeQuickTranscationView : public OVBasePopup,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate,
                                   public OVMarketsWebSocketDelegate {
 public:
  // Row types.
  enum : int64_t { kPendingRow = 1, kLotsRow = 2, kStopLossRow = 3, kTakeProfitRow = 4 };

  // Creation ---
  // A built ticket, not yet shown: values set, views built, loading started, quotes followed.
  // `side`: 0 buy, 1 sell.
  static std::shared_ptr<OVHomeQuickTranscationView> viewWithSymbol(
      std::shared_ptr<OVMarketsSymbolModel> symbol, int64_t side, std::string lots,
      std::optional<std::string> takeProfit, std::optional<std::string> stopLoss, bool pending, std::string version);
  void setWeakSuperVC(const ui::ViewControllerPtr& controller) { superVC_ = controller; }
  ui::ViewControllerPtr weakSuperVC() const { return superVC_.lock(); }

  // Views ---
  std::shared_ptr<ui::TableView> table;
  std::shared_ptr<ui::Label> symbolL, typeL, priceL, marginL, freeMarginL;
  std::shared_ptr<ui::Button> closeB, actionB, askB, bidB;
  std::shared_ptr<ui::ScrollView> scrollView;
  std::shared_ptr<ui::View> contentView, bottomBar;

  // Order values and rows ---
  std::vector<std::shared_ptr<OVRowItem>>& dataSource();
  std::shared_ptr<OVMarketsSubmitModel> submitModel;
  std::vector<std::shared_ptr<OVMarketsSubmitModel>> submitModelArray;
  std::shared_ptr<OVMarketsSLCell> stopLossCell, takeProfitCell;
  std::shared_ptr<OVMarketsHungPriceCell> pendingPriceCell;
  std::shared_ptr<OVMarketsVolumeCell> lotsCell;
  std::shared_ptr<OVMarketsSymbolModel> symbolModel;
  std::shared_ptr<OVMarketsSymbolInfoModel> symbolInfo;  // none until loaded
  std::string version;
  // The values kept for that kind and side, made (and kept) on first use.
  std::shared_ptr<OVMarketsSubmitModel> getSubmitModelWithPending(bool pending, int64_t side);

  // Popup ---
  void setupViews() override;
  double widthAdaptePercent() const override { return 1; }
  void layoutSubviews() override;

  // Loading and live quotes ---
  void p_request();
  void getMTSymbolInfo();
  void getMTLatestPrice();
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& model) override;
  // Failed contract requests since the last success, for every ticket of the process.
  static int& contractFailureCount();

  // Refreshes ---
  void onSymbolAskBidDidChanged();
  void onSymbolInfoChanged();
  // Header and action button.
  virtual void handleData();
  void p_updateLotsCell();
  void p_updateSLTPCell();
  void p_updateStopLossCell();
  void p_updateTakProfitCell();
  void p_updatePendingCell();
  std::string p_CurrentSidePrice() const;
  std::string p_currentMargin() const;

  // Editing and submitting ---
  void p_onSideAction(int64_t side);
  void p_onStopSwitchChanged(const std::shared_ptr<OVRowItem>& item, bool takeProfit, bool on);
  // The lot row's new lots: kept, then the lots and stop rows refresh.
  virtual void p_onLotsEdited(const std::string& lots);
  virtual void p_onSubmitAction();

  // Table ---
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(dataSource().size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView&, int64_t) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 12; }
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t) override { return 12; }

 protected:
  // The header labels, the close button, the rows' table (on `tableBackground`) and the action
  // button, styled and wired, not yet placed; the action button starts disabled at half opacity.
  void p_makeSharedViews(const ui::Color& tableBackground);
  // What the factory does to a made sheet: values set, views built, loading started, quotes followed.
  void p_start(std::shared_ptr<OVMarketsSymbolModel> symbol, int64_t side, std::string lots,
               std::optional<std::string> takeProfit, std::optional<std::string> stopLoss, bool pending,
               std::string version);
  // The order's price set and its lots, stops and pending price checked against the contract; a
  // refused value shakes its row and names itself. Needs the contract.
  bool p_checkOrderValues();

 private:
  void p_setupViews();
  void p_layoutSheet();
  std::shared_ptr<OVHomeQuickTranscationView> p_self();
  void p_refuse(const std::shared_ptr<ui::View>& row, const std::string& messageKey);

  std::weak_ptr<ui::ViewController> superVC_;
  std::vector<std::shared_ptr<OVRowItem>> dataSource_;
  bool dataSourceMade_ = false;
};
