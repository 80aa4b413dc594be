#pragma once
// One pending order of the current trading account on its symbol's chart page: the header with
// the live current price and the pending price, the candlestick chart, the order's fields, and
// the buttons to the edit sheet and the cancel popup. It shows the opener's own order object, so
// the opener sees every change; it tells the opener after an edit (and stays) and after a cancel
// (and leaves). Pushed by the pending list and the symbol page; main thread only.

#include "MARKETS/VC/OVBaseMarketsDetailController.h"

#include <functional>
#include <memory>

class OVTradePendingDetailPriceView;
struct OVTradePendingModel;
namespace ui {
class Button;
}

class OVTradePendingDetailController : public OVBaseMarketsDetailController {
 public:
  static constexpr int64_t kDetailRows = 4;

  static std::shared_ptr<OVTradePendingDetailController> initWithPendingModel(
      const std::shared_ptr<OVTradePendingModel>& pending);
  explicit OVTradePendingDetailController(const std::shared_ptr<OVTradePendingModel>& pending);
  ~OVTradePendingDetailController() override;

  // The opener's callbacks; either may stay unset.
  std::function<void()> onClosePendingBlock;  // after the order was cancelled here (then the page pops)
  std::function<void()> onEditPendingBlock;   // after the order was edited here
  void setOnClosePendingBlock(std::function<void()> block) { onClosePendingBlock = std::move(block); }
  void setOnEditPendingBlock(std::function<void()> block) { onEditPendingBlock = std::move(block); }

  // State and views ---
  std::shared_ptr<OVTradePendingModel> positionModel;
  std::shared_ptr<OVTradePendingDetailPriceView> detailPriceView;
  std::shared_ptr<ui::Button> settingButton, closeButton;

  // Hooks of the chart page ---
  void setupView() override;
  std::shared_ptr<OVChartContainerView> createChartContentView() override;
  void onReceivedLatestQuotation(const OVLatestMarketModel& model) override;
  void viewDidLayoutSubviews() override;

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return kDetailRows; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

  // Actions ---
  void p_onSettingAction();
  void p_onCloseAction();

 private:
  double topInset_ = -1;
};
