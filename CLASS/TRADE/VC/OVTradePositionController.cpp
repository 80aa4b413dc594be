#include "TRADE/VC/OVTradePositionController.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "FOLLOW/OVMasterManager.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/VC/OVTradePositionDetailController.h"
#include "TRADE/VW/OVTradePositionCloseView.h"
#include "TRADE/VW/OVTradePositionListCell.h"
#include "TRADE/VW/OVTradePositionSettingView.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <algorithm>
#include <string>

void OVTradePositionController::viewDidLoad() {
  OVTradeBaseStatusController::viewDidLoad();
  p_styleList();
  auto table = tableView();
  table->registerClass<OVTradePositionListCell>(OVTradePositionListCell::cellID());
  table->registerClass<OVTradePositionListWithTipCell>(OVTradePositionListWithTipCell::cellID());
  auto weak = foundation::weakSelf(this);
  ov_addPullDownRefresh(table, [weak] {
    if (auto self = weak.lock()) self->loadListData();
  });
}

void OVTradePositionController::loadListData() {
  if (!hasAccess() || isCurrentDemoExpired()) return;
  if (dataSourceArray.empty()) showSkeleton();
  // The page follows the list callback, which every answer sends.
  OVTradeAccountManager::shardManager().asyncPositonListOnCompletionBlock([](const std::optional<OVTradePositionList>&) {});
}

std::shared_ptr<OVTradePositionModel> OVTradePositionController::positionAt(size_t row) const {
  return row < dataSourceArray.size() ? std::dynamic_pointer_cast<OVTradePositionModel>(dataSourceArray[row]) : nullptr;
}

void OVTradePositionController::onMTAccountManagerPositionListChanged(
    const std::optional<OVTradePositionList>& positions) {
  if (!isViewLoaded()) return;
  ov_stopRefreshAndInfinite(*tableView());
  if (!hasAccess()) return;
  dataSourceArray.clear();
  if (positions) dataSourceArray.assign(positions->begin(), positions->end());
  tableView()->reloadData();
  p_onDataSourceCountChanged();
}

void OVTradePositionController::p_onDataSourceCountChanged() {
  if (isCurrentDemoExpired()) {
    showExpired();
    return;
  }
  if (dataSourceArray.empty()) {
    ov_displayPageLoading(view(), openPositionEmptyConfig());
    return;
  }
  hiddenSkeleton();
}

void OVTradePositionController::onMTAccountManagerPositionChanged(
    const std::shared_ptr<OVTradePositionModel>& position) {
  if (!position || dataSourceArray.empty() || !isViewLoaded()) return;
  const auto found = std::find(dataSourceArray.begin(), dataSourceArray.end(), position);
  if (found == dataSourceArray.end()) return;
  const auto path = ui::IndexPath::forRow(int64_t(found - dataSourceArray.begin()), 0);
  // Only a row on screen has a cell; an off-screen one draws when it scrolls in.
  if (auto cell = std::dynamic_pointer_cast<OVTradePositionListCell>(tableView()->cellForRowAtIndexPath(path)))
    cell->setPositionModel(position);
}

ui::TableViewCellPtr OVTradePositionController::cellForRowAtIndexPath(ui::TableView& table,
                                                                     const ui::IndexPath& indexPath) {
  auto position = positionAt(size_t(indexPath.row));
  const bool tip = position && position->publishOrderFlag;
  auto cell = std::dynamic_pointer_cast<OVTradePositionListCell>(table.dequeueReusableCellWithIdentifier(
      tip ? OVTradePositionListWithTipCell::cellID() : OVTradePositionListCell::cellID(), indexPath));
  if (!cell || !position) return cell;
  cell->setPositionModel(position);
  auto weak = foundation::weakSelf(this);
  cell->onCloseBlock = [weak, position] {
    if (auto self = weak.lock()) self->p_closePosition(position);
  };
  cell->onSettingBlock = [weak, position] {
    if (auto self = weak.lock()) self->p_editStops(position);
  };
  if (auto withTip = std::dynamic_pointer_cast<OVTradePositionListWithTipCell>(cell)) {
    withTip->onFollowBlock = [weak, position] {
      if (auto self = weak.lock()) self->p_showFollowAlert(position);
    };
  }
  return cell;
}

std::optional<double> OVTradePositionController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  auto position = positionAt(size_t(indexPath.row));
  return position && position->publishOrderFlag ? OVTradePositionListWithTipCell::rowHeight()
                                                : OVTradePositionListCell::rowHeight();
}

void OVTradePositionController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  auto position = positionAt(size_t(indexPath.row));
  if (!position || !navigationController()) return;
  auto detail = OVTradePositionDetailController::initWithPositionModel(position);
  detail->setHidesBottomBarWhenPushed(true);
  navigationController()->pushViewController(detail, true);
}

void OVTradePositionController::p_closePosition(const std::shared_ptr<OVTradePositionModel>& position) {
  if (!position->tradeOpen) {
    OVMarketsUtil::showNextOpenTimeAlert(position->nextOpenTime, shared_from_this());
    return;
  }
  if (OVApplicationConfigSetting::enableQuickClose()) {
    std::weak_ptr<ui::ViewController> owner = weakSuperVC();
    OVTradeAccountManager::shardManager().close(position, position->volume, shared_from_this(), [owner](const OVResponse& r) {
      if (r.responseCode == 200) return;
      if (auto host = owner.lock()) ov_showHUDMessage(host->view(), r.responseMessage);
    });
    return;
  }
  OVTradePositionCloseView::showPositionClose(position, true, shared_from_this(), {});
}

void OVTradePositionController::p_editStops(const std::shared_ptr<OVTradePositionModel>& position) {
  if (!position->tradeOpen) {
    OVMarketsUtil::showNextOpenTimeAlert(position->nextOpenTime, shared_from_this());
    return;
  }
  auto weak = foundation::weakSelf(this);
  OVTradePositionSettingView::showPositionEdit(position, shared_from_this(),
                                               [weak, position](const std::shared_ptr<OVTradePositionModel>& edited) {
                                                 auto self = weak.lock();
                                                 if (!self || !edited) return;
                                                 position->sl = edited->sl;
                                                 position->tp = edited->tp;
                                                 self->tableView()->reloadData();
                                               });
}

void OVTradePositionController::p_showFollowAlert(const std::shared_ptr<OVTradePositionModel>& position) {
  auto weak = foundation::weakSelf(this);
  OVMasterManager::showPublishAlert(shared_from_this(), std::to_string(position->orderId), [weak](const OVResponse& r) {
    auto self = weak.lock();
    if (!self) return;
    if (r.responseCode != 200) {
      ov_showHUDMessage(self->view(), r.responseMessage);
      return;
    }
    ov_showHUDMessage(self->view(), OVLocalizedString("Genius_Publish_Success"));
    ov_startPullDown(*self->tableView());
  });
}
