#include "TRADE/VW/OVTradePositionSettingView.h"

#include "CATEGORY/NSString+Lots.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/VW/OVMarketsSLCell.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/API/OVTradeNetwork.h"
#include "TRADE/VW/OVTradePositionSettingPriceCell.h"
#include "TRADE/VW/OVTradePositionSettingVolumeCell.h"
#include "UIKit/Animation/Shake.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <cmath>

namespace {

constexpr const char* kSettingFolded = "OVMarketsSLCell";

}  // namespace

std::shared_ptr<OVTradePositionSettingView> OVTradePositionSettingView::showPositionEdit(
    const std::shared_ptr<OVTradePositionModel>& position, const std::shared_ptr<ui::ViewController>& controller,
    Completion completion) {
  auto sheet = OVBasePopup::create<OVTradePositionSettingView>();
  sheet->isPending = false;
  sheet->confirmBlock = std::move(completion);
  sheet->ov_showSheetPopupOn(controller);
  sheet->updatePositionModel(position);
  mx_addRoundedCorners(*sheet, ui::CornerTopLeft | ui::CornerTopRight, {10, 10});
  return sheet;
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
  tableView->reloadData();
  setNeedsLayout();
}

ui::TableViewCellPtr OVTradePositionSettingView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto& items = dataSourceArray();
  const auto item = items[size_t(std::clamp<int64_t>(path.row, 0, int64_t(items.size()) - 1))];
  auto cell = item->reuseCellInTableView(table);
  switch (item->type) {
    case kPriceRow:
      if (auto row = std::dynamic_pointer_cast<OVTradePositionSettingPriceCell>(cell)) {
        if (positionModel) row->updateOpenPrice(positionModel->openPrice, positionModel->currentPrice);
        priceCell = row;
      }
      break;
    case kVolumeRow:
      if (auto row = std::dynamic_pointer_cast<OVTradePositionSettingVolumeCell>(cell))
        row->lotsLabel->setText(positionModel ? ov_lotsText(positionModel->volume) : "");
      break;
    case kStopLossRow:
    case kTakeProfitRow:
      if (auto row = std::dynamic_pointer_cast<OVMarketsSLCell>(cell)) p_bindStopRow(row, item->type == kTakeProfitRow);
      break;
    default:
      break;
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
  OVMarketsSLUpdate u;
  u.ask = buy ? p.openPrice : p.currentPrice;
  u.bid = buy ? p.currentPrice : p.openPrice;
  u.side = buy ? 0 : 1;
  u.isTakProfit = takeProfit;
  u.isPending = isPending;
  u.settingValue = (takeProfit ? tp : sl).value_or("");
  u.limitLevel = p.u_limitLevelPrice;
  u.step = p.tickSize;
  u.priceScale = uint64_t(std::max<int64_t>(0, p.priceScale));
  u.lots = p.volume;
  u.contractSize = p.contractSize;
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
  std::optional<std::string> level;
  if (on) {
    const std::string& stored = takeProfit ? p.tp : p.sl;
    if (!stored.empty()) {
      level = stored;
    } else {
      // A fresh level starts one and a half stop distances away, in whole ticks.
      const auto ticks = int64_t(std::trunc(double(p.limitLevel) * 1.5));
      level = OVMarketsUtil::sltpWithCurrenPrice(p.currentPrice, OVMarketsUtil::sideWithDirection(p.direction), ticks,
                                                 p.tickSize, takeProfit, uint64_t(std::max<int64_t>(0, p.priceScale)));
    }
  }
  (takeProfit ? tp : sl) = level;
  updateSLTPRowItem(takeProfit ? kTakeProfitRow : kStopLossRow, on);
  tableView->reloadData();
  setNeedsLayout();
}

void OVTradePositionSettingView::p_onConfirmAction() { p_updatePosition(positionModel); }

void OVTradePositionSettingView::p_updatePosition(const std::shared_ptr<OVTradePositionModel>& position) {
  if (!position) return;
  if (!p_checkStops(kTakeProfitRow, kStopLossRow)) return;
  ov_showHUDLoading(shared_from_this());
  auto weak = foundation::weakSelf(this);
  OVTradeNetwork::updateOrderWithOrderID(
      boost::json::value(std::to_string(position->orderId)), sl, tp, std::nullopt, [weak, position](const OVResponse& r) {
        auto self = weak.lock();
        if (!self) return;
        ov_dismissHUDLoading(self->shared_from_this());
        if (r.responseCode != 200) {
          ov_showHUDMessage(self->shared_from_this(), r.responseMessage);
          return;
        }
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

