#include "TRADE/VW/OVTradePositionSettingView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/VW/OVMarketsSLCell.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/API/OVTradeNetwork.h"
#include "TRADE/VW/OVTradeOrderSend.h"
#include "TRADE/VW/OVTradePositionSettingPriceCell.h"
#include "UIKit/Animation/Shake.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

namespace {

constexpr const char* kSettingFolded = "OVMarketsSLCell";

}  // namespace

std::shared_ptr<OVTradePositionSettingView> OVTradePositionSettingView::showPositionEdit(
    const std::shared_ptr<OVTradePositionModel>& position, const std::shared_ptr<ui::ViewController>& controller,
    Completion completion) {
  return p_present<OVTradePositionSettingView>(position, controller, std::move(completion));
}

std::vector<std::shared_ptr<OVRowItem>>& OVTradePositionSettingView::dataSourceArray() {
  if (dataSourceArray_.empty()) {
    dataSourceArray_ = {std::make_shared<OVRowItem>(kPriceRow, "OVTradePositionSettingPriceCell"),
                        std::make_shared<OVRowItem>(kVolumeRow, "OVTradePositionSettingVolumeCell"),
                        std::make_shared<OVRowItem>(kStopLossRow, kSettingFolded),
                        std::make_shared<OVRowItem>(kTakeProfitRow, kSettingFolded)};
  }
  return dataSourceArray_;
}

void OVTradePositionSettingView::setupViews() {
  OVTradeStopsSheet::setupViews();
  OVTradeAccountManager::shardManager().addDelegate(std::static_pointer_cast<OVTradePositionSettingView>(shared_from_this()));
}

void OVTradePositionSettingView::updatePositionModel(const std::shared_ptr<OVTradePositionModel>& position) {
  positionModel = position;
  if (!positionModel) return;
  const auto& p = *positionModel;
  p_loadLevels(p.direction, p.symbol, p.sl, p.tp, kStopLossRow, kTakeProfitRow);
}

OVTradeStopsSheet::StopBasis OVTradePositionSettingView::p_stopBasis() const {
  const auto& p = *positionModel;
  return {p.direction, p.tickSize, p.u_limitLevelPrice, p.volume, p.contractSize, p.limitLevel,
          uint64_t(std::max<int64_t>(0, p.priceScale))};
}

ui::TableViewCellPtr OVTradePositionSettingView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  const auto [item, cell] = p_reuseRow(table, path);
  if (p_bindSharedRow(*item, cell, kTakeProfitRow,
                      positionModel ? std::optional<std::string>(positionModel->volume) : std::nullopt))
    return cell;
  if (auto row = std::dynamic_pointer_cast<OVTradePositionSettingPriceCell>(cell)) {
    if (positionModel) row->updateOpenPrice(positionModel->openPrice, positionModel->currentPrice);
    priceCell = row;
  }
  return cell;
}

void OVTradePositionSettingView::p_updateStopLossCell() { p_updateStopCell(false); }
void OVTradePositionSettingView::p_updateTakeProfitCell() { p_updateStopCell(true); }

void OVTradePositionSettingView::p_updateStopCell(bool takeProfit) {
  const auto& row = takeProfit ? tpCell : slCell;
  if (!row || !positionModel) return;
  const auto& p = *positionModel;
  const bool buy = p.direction == "BUY";
  OVMarketsSLUpdate u = p_stopUpdate(takeProfit, p_stopBasis());
  u.ask = buy ? p.openPrice : p.currentPrice;
  u.bid = buy ? p.currentPrice : p.openPrice;
  u.side = buy ? 0 : 1;
  u.isPending = isPending;
  u.rate = takeProfit ? p.profitBidExchangeRate : p.profitAskExchangeRate;
  row->updateAsk(u);
}

void OVTradePositionSettingView::onMTAccountManagerPositionChanged(const std::shared_ptr<OVTradePositionModel>& position) {
  if (!position || !positionModel || position->orderId != positionModel->orderId) return;
  if (position != positionModel) positionModel->syncPosition(*position);
  if (priceCell) priceCell->updateOpenPrice(positionModel->openPrice, positionModel->currentPrice);
  p_updateTakeProfitCell();
  p_updateStopLossCell();
}

void OVTradePositionSettingView::p_onSwitchChanged(bool takeProfit, bool on) {
  if (!positionModel) return;
  const auto& p = *positionModel;
  p_switchLevel(takeProfit, on, takeProfit ? p.tp : p.sl, p.currentPrice, p_stopBasis(),
                takeProfit ? kTakeProfitRow : kStopLossRow);
}

void OVTradePositionSettingView::p_onConfirmAction() { p_updatePosition(positionModel); }

void OVTradePositionSettingView::p_updatePosition(const std::shared_ptr<OVTradePositionModel>& position) {
  if (!position) return;
  if (!p_checkStops(kTakeProfitRow, kStopLossRow)) return;
  auto weak = foundation::weakSelf(this);
  tradeOrderSend(
      *this,
      [&](OVCompletionClosure done) {
        OVTradeNetwork::updateOrderWithOrderID(boost::json::value(std::to_string(position->orderId)), sl, tp,
                                               std::nullopt, std::move(done));
      },
      [weak, position] {
        auto self = weak.lock();
        if (!self) return;
        position->sl = self->sl.value_or("");
        position->tp = self->tp.value_or("");
        OVApplicationAnalytics::ov_logEvent(
            "edit_sltp", boost::json::object{{"symboldId", position->symbol}, {"symbolName", position->symbolDesc}});
        if (self->confirmBlock) self->confirmBlock(position);
        self->p_onCloseButtonAction();
        OVTradeAccountManager::shardManager().updatePosition(position->orderId, position->volume, position->sl,
                                                             position->tp);
      });
}
