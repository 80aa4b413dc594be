#include "FOLLOW/VC/OVMasterMyFocusedController.h"

#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "FOLLOW/API/OVMasterNetwork.h"
#include "FOLLOW/ML/OVMasterFocusListModel.h"
#include "FOLLOW/VC/OVMasterInfoController.h"
#include "FOLLOW/VW/OVMasterMyFocusedCell.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Controllers/NavigationController.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

void OVMasterMyFocusedController::viewDidLoad() {
  OVMasterPagedListController::viewDidLoad();
  setTitle(OVLocalizedString("Genius_Focused_On"));
  pageNo = 1;
  auto table = tableView();
  p_setupPaging();
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::SingleLine);
  table->setSeparatorInset({0, 62, 0, 15});
  table->setRowHeight(OVMasterMyFocusedCell::rowHeight());
  ov_registeAllWith(*table, {OVMasterMyFocusedCell::cellID()});
  table->setTableFooterView(std::make_shared<ui::View>());
  p_request();
}

void OVMasterMyFocusedController::p_request() {
  if (dataSourceArray.empty()) ov_displayPageLoading(tableView(), PageLoadConfig::loadingConfig());
  OVMasterNetwork::focusListWithModelClass(OVModelClass::of<OVMasterFocusListModel>(), int64_t(pageNo), kPageSize,
                                           p_completion());
}

ui::TableViewCellPtr OVMasterMyFocusedController::cellForRowAtIndexPath(ui::TableView& table,
                                                                       const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<OVMasterMyFocusedCell>(
      table.dequeueReusableCellWithIdentifier(OVMasterMyFocusedCell::cellID(), indexPath));
  const auto row = std::size_t(indexPath.row);
  if (row < dataSourceArray.size()) cell->setModel(std::dynamic_pointer_cast<OVMasterFocusListModel>(dataSourceArray[row]));
  auto weak = foundation::weakSelf(this);
  cell->setFollowBlock([weak](bool follow, const std::string& masterId) {
    if (auto self = weak.lock()) self->p_follow(follow, masterId);
  });
  return cell;
}

std::optional<double> OVMasterMyFocusedController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return OVMasterMyFocusedCell::rowHeight();
}

void OVMasterMyFocusedController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  table.deselectRowAtIndexPath(indexPath, true);
  const auto row = std::size_t(indexPath.row);
  if (row >= dataSourceArray.size()) return;
  auto master = std::dynamic_pointer_cast<OVMasterFocusListModel>(dataSourceArray[row]);
  if (!master || !navigationController()) return;
  auto profile = std::make_shared<OVMasterInfoController>();
  profile->setGeniusId(master->masterId);
  navigationController()->pushViewController(profile, true);
}

void OVMasterMyFocusedController::p_follow(bool follow, const std::string& masterId) {
  if (!OVCustomerManager::sharedManager().isLogin()) {
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/login"), shared_from_this());
    return;
  }
  ov_showHUDLoading(view());
  auto self = std::static_pointer_cast<OVMasterMyFocusedController>(shared_from_this());
  OVMasterNetwork::focusGeniusWithfollowFlag(follow, masterId, [self, follow, masterId](const OVResponse& response) {
    ov_dismissHUDLoading(self->view());
    if (!response.responseMessage.empty()) ov_showHUDMessage(self->view(), response.responseMessage);
    // Only an agreed change moves the row's state.
    if (response.responseCode == 200)
      for (const auto& item : self->dataSourceArray)
        if (auto master = std::dynamic_pointer_cast<OVMasterFocusListModel>(item); master && master->masterId == masterId)
          master->followFlag = follow;
    if (self->isViewLoaded()) self->tableView()->reloadData();
  });
}
