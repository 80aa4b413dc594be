#include "TRADE/VC/OVTradeHistoryListController.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/API/OVTradeQueryNetwork.h"
#include "TRADE/ML/OVTradeCapitalFLowModel.h"
#include "TRADE/ML/OVTradeClosePositionModel.h"
#include "TRADE/VC/OVTradeClosePositionDetailController.h"
#include "TRADE/VW/OVTradeCapitalListCell.h"
#include "TRADE/VW/OVTradeClosePositionCell.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OVTradeClosePositionController::OVTradeClosePositionController() : OVTradeHistoryListController(false) {
  setTitle(OVLocalizedString("Trade_Closed"));
}

OVTradeCapitalFlowController::OVTradeCapitalFlowController() : OVTradeHistoryListController(true) {
  setTitle(OVLocalizedString("Trade_History"));
}

void OVTradeHistoryListController::viewDidLoad() {
  OVTradeBaseStatusController::viewDidLoad();
  p_styleList();
  auto table = tableView();
  table->registerClass<OVTradeClosePositionCell>(OVTradeClosePositionCell::cellID());
  table->registerClass<OVTradeCapitalListCell>(OVTradeCapitalListCell::cellID());
  auto weak = foundation::weakSelf(this);
  ov_addPullDownRefresh(table, [weak] {
    if (auto self = weak.lock()) self->p_refresh();
  });
  ov_addPullInfinite(table, [weak] {
    if (auto self = weak.lock()) self->p_loadMore();
  });
  pageNo = 1;
  // Loads once when made; showing it again keeps the rows.
  loadListData();
}

void OVTradeHistoryListController::listDidAppear() {
  if (!loadedOnce_ && isViewLoaded()) loadListData();
}

void OVTradeHistoryListController::loadListData() {
  loadedOnce_ = true;
  dataSourceArray.clear();
  if (isViewLoaded()) tableView()->reloadData();
  p_requestPage(1);
}

void OVTradeHistoryListController::onMTAccountManagerCurrentAccountChanged() {
  // The base reloads when the account id differs from the one the rows belong to.
  if (isViewLoaded()) p_updateSatusView(OVTradeAccountManager::shardManager().status());
}

void OVTradeHistoryListController::showWaiting() {
  ov_displayPageLoading(tableView(), PageLoadConfig::loadingConfig());
}

void OVTradeHistoryListController::p_requestPage(uint64_t page) {
  if (!isViewLoaded()) return;
  // The account's own lists only: no request without a usable account of the user.
  if (!hasAccess() || isCurrentDemoExpired()) {
    ov_stopRefreshAndInfinite(*tableView());
    return;
  }
  if (dataSourceArray.empty()) showWaiting();
  ticket_ = Ticket{isFund_, page, ticket_.generation + 1};
  const Ticket sent = ticket_;
  auto weak = foundation::weakSelf(this);
  auto completion = [weak, sent](const OVResponse& r) {
    if (auto self = weak.lock()) self->p_apply(sent, r);
  };
  if (sent.isFund)
    OVTradeQueryNetwork::getCapitalListFrom(0, page, kPageSize, 0, OVModelClass::of<OVTradeCapitalFLowModel>(),
                                            completion);
  else
    OVTradeQueryNetwork::getClosePositionListFrom(0, page, kPageSize, 0, OVModelClass::of<OVTradeClosePositionModel>(),
                                                  completion);
}

void OVTradeHistoryListController::p_apply(const Ticket& ticket, const OVResponse& response) {
  // An answer to an older request (another list, an outrun page) is dropped.
  if (ticket.generation != ticket_.generation || ticket.isFund != isFund_) return;
  if (response.responseCode == 200) pageNo = ticket.page;
  auto weak = foundation::weakSelf(this);
  auto retry = [weak, ticket] {
    if (auto self = weak.lock(); self && self->isFund_ == ticket.isFund) self->p_requestPage(ticket.page);
  };
  std::shared_ptr<PageLoadConfig> empty;
  if (isFund_) {
    empty = PageLoadConfig::emptyConfig();
  } else {
    empty = PageLoadConfig::emptyConfig([weak] {
      if (auto self = weak.lock()) self->selectRootTabBarWithItemTag(kMarketsTabTag);
    });
    empty->buttonTitle = OVLocalizedString("Empty_Btn_OpenPosition");
  }
  handleResponseResult(response, nullptr, empty, PageLoadConfig::netErrorConfig(retry));
  if (response.responseCode == 200) return;
  auto table = tableView();
  if (dataSourceArray.empty()) {
    // Whatever the code, the retry asks for the same page again.
    ov_displayPageLoading(table, PageLoadConfig::netErrorConfig(retry));
  } else {
    // The failed page is still to come: load-more stays on for it.
    ov_enableInfinite(*table, true);
  }
}

std::shared_ptr<OVTradeClosePositionModel> OVTradeHistoryListController::closedDealAt(size_t row) const {
  if (isFund_ || row >= dataSourceArray.size()) return nullptr;
  return std::dynamic_pointer_cast<OVTradeClosePositionModel>(dataSourceArray[row]);
}

std::shared_ptr<OVTradeCapitalFLowModel> OVTradeHistoryListController::fundRecordAt(size_t row) const {
  if (!isFund_ || row >= dataSourceArray.size()) return nullptr;
  return std::dynamic_pointer_cast<OVTradeCapitalFLowModel>(dataSourceArray[row]);
}

ui::TableViewCellPtr OVTradeHistoryListController::cellForRowAtIndexPath(ui::TableView& table,
                                                                         const ui::IndexPath& indexPath) {
  const auto row = size_t(indexPath.row);
  if (isFund_) {
    auto cell = std::dynamic_pointer_cast<OVTradeCapitalListCell>(
        table.dequeueReusableCellWithIdentifier(OVTradeCapitalListCell::cellID(), indexPath));
    if (cell) cell->setCapitalFlowModel(fundRecordAt(row));
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<OVTradeClosePositionCell>(
      table.dequeueReusableCellWithIdentifier(OVTradeClosePositionCell::cellID(), indexPath));
  if (cell) cell->setClosePositionModel(closedDealAt(row));
  return cell;
}

void OVTradeHistoryListController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  auto deal = closedDealAt(size_t(indexPath.row));
  if (!deal || !navigationController()) return;
  auto detail = OVTradeClosePositionDetailController::initWithClosePositionModel(deal);
  detail->setHidesBottomBarWhenPushed(true);
  navigationController()->pushViewController(detail, true);
}
