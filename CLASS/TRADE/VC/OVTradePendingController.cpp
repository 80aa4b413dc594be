#include "TRADE/VC/OVTradePendingController.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/ML/OVTradePendingModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/API/OVTradeQueryNetwork.h"
#include "TRADE/VC/OVTradePendingDetailController.h"
#include "TRADE/VW/OVTradePendingCancelView.h"
#include "TRADE/VW/OVTradePendingEditView.h"
#include "TRADE/VW/OVTradePendingListCell.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <algorithm>

void OVTradePendingController::viewDidLoad() {
  OVTradeBaseStatusController::viewDidLoad();
  auto& theme = OVApplicationThemeManager::sharedManager();
  view()->setBackgroundColor(theme.backgroundColor_new);
  auto table = tableView();
  table->setBackgroundColor(theme.backgroundColor_new);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->registerClass<OVTradePendingListCell>(OVTradePendingListCell::cellID());
  auto weak = foundation::weakSelf(this);
  ov_addPullDownRefresh(table, [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->pageNo = 1;
    self->loadListData();
  });
  // Held weakly by the feed, so the page stops listening when it goes.
  OVMarketsSocket::sharedInstance().addDelegate(
      std::dynamic_pointer_cast<OVMarketsWebSocketDelegate>(shared_from_this()));
}

void OVTradePendingController::loadListData() {
  if (!hasAccess() || isCurrentDemoExpired()) return;
  auto table = tableView();
  if (!table) return;
  if (dataSourceArray.empty()) showSkeleton();
  // Every load is the whole list: the answer replaces what is shown.
  pageNo = 1;
  auto weak = foundation::weakSelf(this);
  OVTradeQueryNetwork::getPendingListWithModelClass(
      OVModelClass::of<OVTradePendingModel>(), [weak](const OVResponse& response) {
        auto self = weak.lock();
        if (!self || !self->tableView()) return;
        auto retry = [weak] {
          if (auto s = weak.lock()) s->loadListData();
        };
        self->handleResponseResult(response, [] {}, self->openPositionEmptyConfig(),
                                   PageLoadConfig::netErrorConfig(retry));
        // A transport failure gets the standard network-error state; its button must retry too.
        if (response.responseCode == 500 && self->dataSourceArray.empty())
          ov_displayPageLoading(self->tableView(), PageLoadConfig::netErrorConfig(retry));
      });
}

std::shared_ptr<OVTradePendingModel> OVTradePendingController::pendingAt(size_t row) const {
  return row < dataSourceArray.size() ? std::dynamic_pointer_cast<OVTradePendingModel>(dataSourceArray[row]) : nullptr;
}

void OVTradePendingController::socket_onReceivedLatestQuotation(const OVLatestMarketModel& model) {
  if (!isViewLoaded()) return;
  auto table = tableView();
  for (size_t row = 0; row < dataSourceArray.size(); ++row) {
    auto* pending = static_cast<OVTradePendingModel*>(dataSourceArray[row].get());
    if (pending->symbol != model.s) continue;
    pending->syncAsk(model.a, model.b);
    // Only a row on screen has a cell; an off-screen one draws when it scrolls in.
    if (auto cell = std::dynamic_pointer_cast<OVTradePendingListCell>(
            table->cellForRowAtIndexPath(ui::IndexPath::forRow(int64_t(row), 0))))
      cell->setPendingModel(pendingAt(row));
  }
}

ui::TableViewCellPtr OVTradePendingController::cellForRowAtIndexPath(ui::TableView& table,
                                                                    const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVTradePendingListCell>(
      table.dequeueReusableCellWithIdentifier(OVTradePendingListCell::cellID(), indexPath));
  if (!cell) return cell;
  auto pending = pendingAt(size_t(indexPath.row));
  cell->setPendingModel(pending);
  auto weak = foundation::weakSelf(this);
  cell->setOnClosePendingBlock([weak, pending] {
    if (auto self = weak.lock()) self->p_cancelPendingModel(pending);
  });
  cell->setOnUpdatePendingBlock([weak, pending] {
    if (auto self = weak.lock()) self->p_updatePending(pending);
  });
  return cell;
}

std::optional<double> OVTradePendingController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return OVTradePendingListCell::rowHeight();
}

void OVTradePendingController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  auto pending = pendingAt(size_t(indexPath.row));
  if (!pending || !navigationController()) return;
  auto detail = OVTradePendingDetailController::initWithPendingModel(pending);
  auto weak = foundation::weakSelf(this);
  detail->onClosePendingBlock = [weak, pending] {
    if (auto self = weak.lock()) self->p_removePending(pending);
  };
  detail->onEditPendingBlock = [weak] {
    if (auto self = weak.lock()) self->tableView()->reloadData();
  };
  detail->setHidesBottomBarWhenPushed(true);
  navigationController()->pushViewController(detail, true);
}

void OVTradePendingController::p_cancelPendingModel(const std::shared_ptr<OVTradePendingModel>& pending) {
  if (!pending) return;
  if (!pending->tradeOpen) {
    OVMarketsUtil::showNextOpenTimeAlert(pending->nextOpenTime, shared_from_this());
    return;
  }
  auto weak = foundation::weakSelf(this);
  OVTradePendingCancelView::showCancelPending(pending, shared_from_this(), [weak, pending] {
    if (auto self = weak.lock()) self->p_removePending(pending);
  });
}

void OVTradePendingController::p_updatePending(const std::shared_ptr<OVTradePendingModel>& pending) {
  if (!pending) return;
  if (!pending->tradeOpen) {
    OVMarketsUtil::showNextOpenTimeAlert(pending->nextOpenTime, shared_from_this());
    return;
  }
  auto weak = foundation::weakSelf(this);
  OVTradePendingEditView::showPendingEdit(pending, shared_from_this(),
                                          [weak, pending](const std::shared_ptr<OVTradePendingModel>& edited) {
                                            auto self = weak.lock();
                                            if (!self || !edited) return;
                                            pending->sl = edited->sl;
                                            pending->tp = edited->tp;
                                            pending->pendingPrice = edited->pendingPrice;
                                            self->tableView()->reloadData();
                                          });
}

void OVTradePendingController::p_removePending(const std::shared_ptr<OVTradePendingModel>& pending) {
  auto found = std::find(dataSourceArray.begin(), dataSourceArray.end(), pending);
  if (found == dataSourceArray.end()) return;
  dataSourceArray.erase(found);
  tableView()->reloadData();
  // The last order gone: the page says so instead of staying blank.
  if (dataSourceArray.empty()) ov_displayPageLoading(tableView(), openPositionEmptyConfig());
}
