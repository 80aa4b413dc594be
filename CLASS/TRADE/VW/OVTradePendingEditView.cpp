#include "TRADE/VW/OVTradePendingEditView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/ML/OVTradePendingModel.h"
#include "MARKETS/VW/OVMarketsSLCell.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/API/OVTradeNetwork.h"
#include "TRADE/VW/OVTradeOrderSend.h"
#include "TRADE/VW/OVTradePendingHungEditCell.h"
#include "TRADE/VW/OVTradePositionSettingPriceCell.h"
#include "UIKit/Animation/Shake.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "UTIL/SOCKET/OVLatestRateModel.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"


namespace {

constexpr const char* kPendingStopFolded = "OVMarketsSLCell";

bool pendingAboveZero(const std::string& price) { return OVMarketsUtil::compare(price.empty() ? "0" : price, "0") > 0; }

}  // namespace

std::shared_ptr<OVTradePendingEditView> OVTradePendingEditView::showPendingEdit(
    const std::shared_ptr<OVTradePendingModel>& pending, const std::shared_ptr<ui::ViewController>& controller,
    Completion completion) {
  return p_present<OVTradePendingEditView>(pending, controller, std::move(completion));
}

std::vector<std::shared_ptr<OVRowItem>>& OVTradePendingEditView::dataSourceArray() {
  if (dataSourceArray_.empty()) {
    dataSourceArray_ = {std::make_shared<OVRowItem>(kPriceRow, "OVTradePositionSettingPriceCell"),
                        std::make_shared<OVRowItem>(kVolumeRow, "OVTradePositionSettingVolumeCell"),
                        std::make_shared<OVRowItem>(kPendingPriceRow, "OVTradePendingHungEditCell"),
                        std::make_shared<OVRowItem>(kStopLossRow, kPendingStopFolded),
                        std::make_shared<OVRowItem>(kTakeProfitRow, kPendingStopFolded)};
  }
  return dataSourceArray_;
}

void OVTradePendingEditView::setupViews() {
  OVTradeStopsSheet::setupViews();
  // Held weakly by the feed, so the sheet stops listening when it goes.
  OVMarketsSocket::sharedInstance().addDelegate(std::static_pointer_cast<OVTradePendingEditView>(shared_from_this()));
}

void OVTradePendingEditView::updatePositionModel(const std::shared_ptr<OVTradePendingModel>& pending) {
  positionModel = pending;
  if (!positionModel) return;
  const auto& p = *positionModel;
  pendingPrice = p.pendingPrice;
  p_loadLevels(p.direction, p.symbol, p.sl, p.tp, kStopLossRow, kTakeProfitRow);
}

OVTradeStopsSheet::StopBasis OVTradePendingEditView::p_stopBasis() const {
  const auto& p = *positionModel;
  return {p.direction, p.tickSize, p.u_limitLevelPrice, p.volume, p.contractSize, p.limitLevel, p.priceScale};
}

ui::TableViewCellPtr OVTradePendingEditView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  const auto [item, cell] = p_reuseRow(table, path);
  if (p_bindSharedRow(*item, cell, kTakeProfitRow,
                      positionModel ? std::optional<std::string>(positionModel->volume) : std::nullopt))
    return cell;
  auto weak = foundation::weakSelf(this);
  switch (item->type) {
    case kPriceRow:
      if (auto row = std::dynamic_pointer_cast<OVTradePositionSettingPriceCell>(cell)) {
        row->titleLabel->setText(OVLocalizedString("Pending_UpdatePrice"));
        row->openPriceView->titleLabel()->setText(OVLocalizedString("Pending_PendingPrice"));
        if (positionModel) row->updateOpenPrice(positionModel->pendingPrice, positionModel->currentPrice);
        priceCell = row;
      }
      break;
    case kPendingPriceRow:
      if (auto row = std::dynamic_pointer_cast<OVTradePendingHungEditCell>(cell)) {
        pendingPriceCell = row;
        row->setOnValueChangeBlock([weak](const std::string& text) {
          auto s = weak.lock();
          if (!s) return;
          s->pendingPrice = text;
          s->p_updateStopCell(false);
          s->p_updateStopCell(true);
        });
        p_updatePendingPriceCell();
      }
      break;
    default:
      break;
  }
  return cell;
}

void OVTradePendingEditView::p_updatePendingPriceCell() {
  if (!pendingPriceCell || !positionModel) return;
  const auto& p = *positionModel;
  pendingPriceCell->updateLatest(p.currentPrice, p.type, pendingPrice, p.tickSize, p.u_limitLevelPrice, p.priceScale);
}

void OVTradePendingEditView::p_updateStopCell(bool takeProfit) {
  const auto& row = takeProfit ? tpCell : slCell;
  if (!row || !positionModel) return;
  const auto& p = *positionModel;
  OVMarketsSLUpdate u = p_stopUpdate(takeProfit, p_stopBasis());
  u.ask = p.currentPrice;
  u.bid = p.currentPrice;
  u.pendingPrice = pendingPrice;
  u.side = OVMarketsUtil::sideWithDirection(p.direction);
  u.isPending = true;
  u.rate = p.profitAskExchangeRate;
  row->updateAsk(u);
}

void OVTradePendingEditView::socket_onReceivedLatestQuotation(const OVLatestMarketModel& model) {
  if (!positionModel || model.s != positionModel->symbol) return;
  positionModel->syncAsk(model.a, model.b);
  if (priceCell) priceCell->updateOpenPrice(positionModel->pendingPrice, positionModel->currentPrice);
  // The stops are bounded by the pending price, which a tick does not move.
  p_updatePendingPriceCell();
}

void OVTradePendingEditView::socket_onReceivedLatestRate(const OVLatestRateModel& model) {
  if (!positionModel || model.c != positionModel->symbol) return;
  positionModel->syncProfitRateWithAskRate(model.a, model.b);
  p_updateStopCell(false);
  p_updateStopCell(true);
}

void OVTradePendingEditView::p_onSwitchChanged(bool takeProfit, bool on) {
  if (!positionModel) return;
  const auto& p = *positionModel;
  // A fresh level starts from the trigger, or from the live price while there is none.
  const std::string& from = pendingAboveZero(pendingPrice) ? pendingPrice : p.currentPrice;
  p_switchLevel(takeProfit, on, takeProfit ? p.tp : p.sl, from, p_stopBasis(), takeProfit ? kTakeProfitRow : kStopLossRow);
}

void OVTradePendingEditView::p_onConfirmAction() {
  const auto pending = positionModel;
  if (!pending) return;
  auto self = shared_from_this();
  if (!pendingPriceCell || !pendingPriceCell->limitView->isLegalValue()) {
    if (pendingPriceCell) ui::shake(*pendingPriceCell);
    ov_showHUDMessage(self, OVLocalizedString("Deal_InvalidPendingPrice"));
    return;
  }
  // An emptied field counts as illegal: a switched-on level is never sent or stored empty.
  if (!p_checkStops(kTakeProfitRow, kStopLossRow)) return;
  auto weak = foundation::weakSelf(this);
  tradeOrderSend(
      *this,
      [&](OVCompletionClosure done) {
        OVTradeNetwork::updatePendingOrderWithOrderId(boost::json::value(std::to_string(pending->orderId)),
                                                      pendingPrice, sl, tp, std::nullopt, std::move(done));
      },
      [weak, pending] {
        auto s = weak.lock();
        if (!s) return;
        pending->pendingPrice = s->pendingPrice;
        pending->sl = s->sl.value_or("");
        pending->tp = s->tp.value_or("");
        if (s->confirmBlock) s->confirmBlock(pending);
        s->p_onCloseButtonAction();
      });
}
