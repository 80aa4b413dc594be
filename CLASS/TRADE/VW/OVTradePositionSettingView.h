#pragma once
// The bottom sheet that sets, changes or removes the stop-loss and take-profit of one open
// position: its prices and lots on top, then one row per level with a switch; a switched-on row
// unfolds into a level stepper bounded by the current price and the symbol's stop distance, with
// the result the position would make there. Confirm checks both levels (take-profit first), sends
// them in one update and, once accepted, writes them into the opener's position and the
// trading-account manager. The sheet grows as rows unfold and never shrinks. Held by the popup
// list while shown; main thread only.

#include "COMMON/POPUP/OVBasePopup.h"
#include "COMMON/ROWITEM/OVRowItem.h"
#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"

#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVMarketsSLCell;
class OVTradePositionSettingPriceCell;

class OVTradePositionSettingView : public OVBasePopup,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate,
                                   public OVTradeAccountManagerProtocol {
 public:
  using Completion = std::function<void(const std::shared_ptr<OVTradePositionModel>&)>;
  static constexpr double rowHeight = 40;
  static constexpr int64_t rows = 4;
  enum : int64_t { kPriceRow = 0, kVolumeRow = 1, kStopLossRow = 2, kTakeProfitRow = 3 };

  // Builds the sheet for the opener's own `position`, shows it over `controller` and keeps
  // `completion`, which gets the position once its new levels are saved.
  static std::shared_ptr<OVTradePositionSettingView> showPositionEdit(
      const std::shared_ptr<OVTradePositionModel>& position, const std::shared_ptr<ui::ViewController>& controller,
      Completion completion);

  // Parts ---
  std::shared_ptr<ui::Label> titleLable;
  std::shared_ptr<ui::Button> closeButton;
  std::shared_ptr<ui::TableView> tableView;
  std::shared_ptr<ui::Button> confirmButton;
  std::shared_ptr<OVTradePositionSettingPriceCell> priceCell;
  std::shared_ptr<OVMarketsSLCell> slCell;
  std::shared_ptr<OVMarketsSLCell> tpCell;

  // State ---
  std::shared_ptr<OVTradePositionModel> positionModel;
  Completion confirmBlock;
  bool isPending = false;
  std::optional<std::string> sl;  // none: off
  std::optional<std::string> tp;
  std::vector<std::shared_ptr<OVRowItem>>& dataSourceArray();
  // The list's height as last fitted to its content.
  double listHeight() const { return listHeight_; }

  // Popup ---
  void setupViews() override;
  double widthAdaptePercent() const override { return 1; }
  void layoutSubviews() override;

  // Loading, rows and live prices ---
  void updatePositionModel(const std::shared_ptr<OVTradePositionModel>& position);
  void updateSLTPRowItem(int64_t type, bool expand);
  void p_updateStopLossCell();
  void p_updateTakeProfitCell();
  void onMTAccountManagerPositionChanged(const std::shared_ptr<OVTradePositionModel>& position) override;

  // Actions ---
  void p_onSwitchChanged(bool takeProfit, bool on);
  void p_onConfirmAction();
  void p_updatePosition(const std::shared_ptr<OVTradePositionModel>& position);
  void p_onCloseButtonAction();

  // Table ---
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(dataSourceArray().size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

 private:
  void p_updateStopCell(bool takeProfit);
  bool p_expanded(int64_t type);
  // Grows the list (and the sheet) to its content; a shorter content changes nothing.
  void p_fitHeight();
  std::vector<std::shared_ptr<OVRowItem>> dataSourceArray_;
  double listHeight_ = rowHeight * rows;
  double bottom_ = 0;
  bool fitting_ = false;
};
