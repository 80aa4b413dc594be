#pragma once
// One open position of the current trading account on its symbol's chart page: the price block,
// the candlestick chart with the position's open price marked, the profit breakdown and the
// position's fixed data, and the buttons to the stop sheet and the close sheet. It fetches the
// position once from the detail service and then follows the trading-account manager's pushes
// for the price block and the profit row only. Pushed by the position lists; main thread only.

#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"
#include "MARKETS/VC/OVBaseMarketsDetailController.h"

#include <memory>
#include <string>

class OVTradePositionDetailPriceView;
class OVTradePositionDetailProfitCell;
struct OVTradePositionDetailModel;
namespace ui {
class Button;
}

class OVTradePositionDetailController : public OVBaseMarketsDetailController, public OVTradeAccountManagerProtocol {
 public:
  static constexpr int64_t kDetailRows = 7;

  // The passed position gives the symbol, the order id and the title; nothing else is kept.
  static std::shared_ptr<OVTradePositionDetailController> initWithPositionModel(
      const std::shared_ptr<OVTradePositionModel>& position);
  explicit OVTradePositionDetailController(const OVTradePositionModel& position);
  ~OVTradePositionDetailController() override;

  // Views ---
  std::shared_ptr<ui::Button> settingButton, closeButton, fullScreenButton;
  std::shared_ptr<OVTradePositionDetailPriceView> detailPriceView;
  std::shared_ptr<OVTradePositionDetailProfitCell> profitCell;

  // State ---
  std::shared_ptr<OVTradePositionDetailModel> positionModel;  // none until the detail has come
  std::string orderId;

  // Hooks of the chart page ---
  void setupView() override;
  std::shared_ptr<OVChartContainerView> createChartContentView() override;
  void resetSymbolCode(const std::string& code, const std::string& desc, const std::string& lineTypeCode) override;

  // Live profit ---
  void onMTAccountManagerPositionChanged(const std::shared_ptr<OVTradePositionModel>& position) override;

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return kDetailRows; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;

  // The price block starts under the bars the screen's edges reach behind.
  void viewDidLayoutSubviews() override;

  // Actions ---
  void p_getPositionDetailWithOrderID(const std::string& orderId);
  void p_onSettingAction();
  void p_onCloseAction();
  void p_onHorizonAction();

  // The open-price marker: the position's open price at its digits while the chart shows the
  // position's own symbol, none on another symbol.
  std::string p_openPriceMarker() const;

 private:
  void p_configTitleView(const OVTradePositionModel& position);
  void p_updateOpenPriceMarker();
  std::string positionSymbol_, positionDesc_;
  double topInset_ = -1;
};
