#include "TOPUP/VC/OVApplicationTopupRecordListViewController.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "Foundation/WeakSelf.h"
#include "TOPUP/API/OVApplicationTopupNetService.h"
#include "TOPUP/API/OVApplicationUSDTNetService.h"
#include "TOPUP/ML/OVApplicationUSDTRemitModel.h"
#include "TOPUP/VC/OVApplicationUSDTRechargeInfoViewController.h"
#include "TOPUP/VC/OVTransferInfoViewController.h"
#include "TOPUP/VW/OVApplicationUSDTRecordListTableViewCell.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
constexpr int64_t kRecordRemittanceType = 2, kRecordCryptoType = 3;
}

std::shared_ptr<OVApplicationTopupRecordListViewController> OVApplicationTopupRecordListViewController::initWithChannleType(
    int64_t type) {
  auto screen = std::make_shared<OVApplicationTopupRecordListViewController>();
  screen->type = type;
  return screen;
}

void OVApplicationTopupRecordListViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  setTitle(OVLocalizedString("Record_Title"));
  auto table = tableView();
  ov_registeAllWith(*table, {OVApplicationTopupRecordListTableViewCell::cellID(),
                             OVApplicationUSDTRecordListTableViewCell::cellID()});
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(200);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  auto weak = foundation::weakSelf(this);
  ov_addPullDownRefresh(table, [weak] {
    if (auto self = weak.lock()) self->refreshRecorredList();
  });
  ov_addPullInfinite(table, [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->pageNo += 1;
    self->getRecordList();
  });
  ov_startPullDown(*table);
}

void OVApplicationTopupRecordListViewController::refreshRecorredList() {
  pageNo = 1;
  getRecordList();
}

void OVApplicationTopupRecordListViewController::refreshAndPopToList(ui::NavigationController& navigation) {
  for (const auto& screen : navigation.viewControllers()) {
    if (auto list = std::dynamic_pointer_cast<OVApplicationTopupRecordListViewController>(screen)) {
      list->refreshRecorredList();
      navigation.popToViewController(*list, true);
      return;
    }
  }
  navigation.popToRootViewController(true);
}

void OVApplicationTopupRecordListViewController::getRecordList() {
  auto weak = foundation::weakSelf(this);
  auto retry = [weak] {
    if (auto self = weak.lock()) self->getRecordList();
  };
  // An empty list has nothing to retry; a failed one does.
  auto completion = [weak, retry](const OVResponse& r) {
    if (auto self = weak.lock())
      self->handleResponseResult(r, nullptr, PageLoadConfig::emptyConfig(), PageLoadConfig::failedConfig(retry));
  };
  if (type == kRecordRemittanceType)
    OVApplicationTopupNetService::getRemitListWithPageNo(int64_t(pageNo), int64_t(kPageSize),
                                                         OVModelClass::of<OVApplicationBaseTransferModel>(), completion);
  else if (type == kRecordCryptoType)
    OVApplicationUSDTNetService::getUSDTListWithPageNo(int64_t(pageNo), kPageSize,
                                                       OVModelClass::of<OVApplicationUSDTRemitModel>(), completion);
}

ui::TableViewCellPtr OVApplicationTopupRecordListViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                      const ui::IndexPath& indexPath) {
  const std::string identifier = type == kRecordCryptoType ? OVApplicationUSDTRecordListTableViewCell::cellID()
                                                     : OVApplicationTopupRecordListTableViewCell::cellID();
  auto cell = std::dynamic_pointer_cast<OVApplicationTopupRecordListTableViewCell>(
      table.dequeueReusableCellWithIdentifier(identifier, indexPath));
  auto order = size_t(indexPath.row) < dataSourceArray.size()
                   ? std::dynamic_pointer_cast<OVApplicationBaseTransferModel>(dataSourceArray[size_t(indexPath.row)])
                   : nullptr;
  cell->setRecordModel(order);
  auto weak = foundation::weakSelf(this);
  const int64_t orderId = order ? order->idField : 0;
  cell->onCheckActionBlock = [weak, orderId] {
    if (auto self = weak.lock()) self->p_openOrder(orderId);
  };
  return cell;
}

void OVApplicationTopupRecordListViewController::p_openOrder(int64_t orderId) {
  ui::ViewControllerPtr screen;
  if (type == kRecordRemittanceType)
    screen = OVTransferInfoViewController::initWithRemitId(orderId, true);
  else if (type == kRecordCryptoType)
    screen = OVApplicationUSDTRechargeInfoViewController::initWithRemitId(orderId, true);
  if (!screen) return;
  screen->setHidesBottomBarWhenPushed(true);
  if (auto* navigation = navigationController()) navigation->pushViewController(screen, true);
}
