#include "FOLLOW/VC/OVMasterMyFollowedController.h"

#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "FOLLOW/API/OVMasterNetwork.h"
#include "FOLLOW/ML/OVMasterFollowListModel.h"
#include "FOLLOW/OVMasterManager.h"
#include "FOLLOW/VC/OVMasterInfoController.h"
#include "FOLLOW/VW/OVMasterHistoryCell.h"
#include "FOLLOW/VW/OVMasterHomeFollowCell.h"
#include "FOLLOW/VW/OVMasterTranscationCell.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVMasterMyFollowedController::viewDidLoad() {
  OVMasterPagerController::viewDidLoad();
  setTitle(OVLocalizedString("Genius_Followed_Order"));
  auto self = foundation::weakSelf(this).lock();
  auto copied = std::make_shared<OVMasterMyFollowedListController>();
  auto published = std::make_shared<OVMasterMyFollowedListController>();
  published->setIsPublish(true);
  copied->setWeakSuperVC(self);
  published->setWeakSuperVC(self);
  chidleArray = {copied, published};
  titleArray = {OVLocalizedString("Genius_My_Follow_Buy"), OVLocalizedString("Genius_My_Follow_Publish")};
  p_setupMasterPager();
}

// One page ---

void OVMasterMyFollowedListController::viewDidLoad() {
  OVMasterPagedListController::viewDidLoad();
  auto table = tableView();
  table->setBackgroundColor(OVApplicationThemeManager::sharedManager().darkBackgroundColor);
  ov_registeAllWith(*table, {OVMasterHomeFollowCell::cellID(), OVMasterTranscationCell::cellID(),
                             OVMasterHistoryCell::cellID()});
  p_setupPaging();
  pageNo = 1;
  p_request();
}

void OVMasterMyFollowedListController::p_request() {
  if (dataSourceArray.empty()) ov_displayPageLoading(tableView(), PageLoadConfig::loadingConfig());
  OVMasterNetwork::geniusMyOrderListWithModelClass(OVModelClass::of<OVMasterFollowListModel>(), isPublish,
                                                   int64_t(pageNo), kPageSize, p_completion());
}

void OVMasterMyFollowedListController::sg_onPageControllerIsVisableChanged(bool visable) {
  if (isPublish && isViewLoaded()) tableView()->setScrollEnabled(visable);
}

std::shared_ptr<OVMasterFollowListModel> OVMasterMyFollowedListController::orderAt(int64_t row) const {
  if (row < 0 || size_t(row) >= dataSourceArray.size()) return nullptr;
  return std::dynamic_pointer_cast<OVMasterFollowListModel>(dataSourceArray[size_t(row)]);
}

std::optional<double> OVMasterMyFollowedListController::heightForRowAtIndexPath(ui::TableView&,
                                                                                const ui::IndexPath& indexPath) {
  if (!isPublish) return OVMasterHomeFollowCell::rowHeight();
  const auto order = orderAt(indexPath.row);
  return order && order->alreadyCloseAll ? OVMasterHistoryCell::rowHeight() : OVMasterTranscationCell::rowHeight();
}

ui::TableViewCellPtr OVMasterMyFollowedListController::cellForRowAtIndexPath(ui::TableView& table,
                                                                             const ui::IndexPath& indexPath) {
  const auto order = orderAt(indexPath.row);
  auto weak = foundation::weakSelf(this);
  if (!isPublish) {
    auto card = std::dynamic_pointer_cast<OVMasterHomeFollowCell>(
        table.dequeueReusableCellWithIdentifier(OVMasterHomeFollowCell::cellID(), indexPath));
    if (!card) return card;
    card->setIsFollowed(true);
    card->setModel(order);
    card->detailBlock = [weak, order] {
      auto self = weak.lock();
      auto* nav = self ? self->navigationController() : nullptr;
      if (!nav || !order) return;
      auto info = std::make_shared<OVMasterInfoController>();
      info->setGeniusId(order->userId);
      nav->pushViewController(info, true);
    };
    card->followBlock = [weak, order] {
      if (auto self = weak.lock()) self->p_follow(order);
    };
    return card;
  }
  if (order && order->alreadyCloseAll) {
    auto row = std::dynamic_pointer_cast<OVMasterHistoryCell>(
        table.dequeueReusableCellWithIdentifier(OVMasterHistoryCell::cellID(), indexPath));
    if (row) row->setModel(order);
    return row;
  }
  auto row = std::dynamic_pointer_cast<OVMasterTranscationCell>(
      table.dequeueReusableCellWithIdentifier(OVMasterTranscationCell::cellID(), indexPath));
  if (!row) return row;
  row->setModel(order);
  row->followBlock = [weak, order] {
    if (auto self = weak.lock()) self->p_follow(order);
  };
  return row;
}

void OVMasterMyFollowedListController::p_follow(const std::shared_ptr<OVMasterFollowListModel>& order) {
  if (!order) return;
  auto host = weakSuperVC_.lock();
  OVMasterManager::follow(host ? host : shared_from_this(), order, order->isBuy() ? 0 : 1, order->volume());
}
