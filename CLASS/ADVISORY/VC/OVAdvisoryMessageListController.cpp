#include "ADVISORY/VC/OVAdvisoryMessageListController.h"

#include "ADVISORY/ML/OVAdvisoryListModel.h"
#include "ADVISORY/VW/OVAdvisoryHeaderView.h"
#include "ADVISORY/VW/OVAdvisoryListTableViewCell.h"
#include "CATEGORY/NSArray+Safe.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "USER/REWARD/VC/OVCustomerRewardPaging.h"
#include "UTIL/ROUTER/OVRouter.h"

void OVAdvisoryMessageListController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  auto table = tableView();
  ov_registeCellsWith(*table, {OVAdvisoryListTableViewCell::cellID(), OVAdvisoryMoreListTableViewCell::cellID()});
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(60);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  ovRewardAddPaging(foundation::weakSelf(this).lock(), &OVAdvisoryMessageListController::p_request);
  ov_startPullDown(*table);
}

void OVAdvisoryMessageListController::p_request() {
  auto weak = foundation::weakSelf(this);
  requestPage([weak](const OVResponse& response) {
    if (auto self = weak.lock()) self->p_handleResult(response);
  });
}

void OVAdvisoryMessageListController::p_handleResult(const OVResponse& response) {
  // The failed state's retry loads page 1 again.
  auto weak = foundation::weakSelf(this);
  handleResponseResult(response, {}, PageLoadConfig::noMessageConfig(), PageLoadConfig::failedConfig([weak] {
                         if (auto self = weak.lock()) {
                           self->pageNo = 1;
                           self->p_request();
                         }
                       }));
  if (!dataSourceArray.empty()) p_offerBanner();
}

void OVAdvisoryMessageListController::p_offerBanner() {
  if (OVAdvisoryHeaderView::shouldShowMessageHeader()) return;
  auto table = tableView();
  const double width = table->ui::View::frame().width();
  auto banner = OVAdvisoryHeaderView::initWithFrame({{0, 0}, {width, 0}});
  std::weak_ptr<ui::TableView> weakTable = table;
  banner->onCloseBlock = [weakTable] {
    if (auto t = weakTable.lock()) t->setTableHeaderView(nullptr);
  };
  table->setTableHeaderView(banner);
  banner->layoutIfNeeded();
  const double height = ui::fittingHeight(*banner, width).value_or(banner->frame().height());
  banner->setFrame({{0, 0}, {width, height}});
  table->setTableHeaderView(banner);
}

ui::TableViewCellPtr OVAdvisoryMessageListController::cellForRowAtIndexPath(ui::TableView& table,
                                                                           const ui::IndexPath& indexPath) {
  auto message = std::dynamic_pointer_cast<OVAdvisoryListModel>(
      ov_objectOnIndex(dataSourceArray, indexPath.row).value_or(nullptr));
  const bool link = message && !message->link.empty();
  auto cell = std::dynamic_pointer_cast<OVAdvisoryListTableViewCell>(table.dequeueReusableCellWithIdentifier(
      link ? OVAdvisoryMoreListTableViewCell::cellID() : OVAdvisoryListTableViewCell::cellID(), indexPath));
  cell->setMsgListModel(message);
  return cell;
}

void OVAdvisoryMessageListController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  table.deselectRowAtIndexPath(indexPath, true);
  auto message = std::dynamic_pointer_cast<OVAdvisoryListModel>(
      ov_objectOnIndex(dataSourceArray, indexPath.row).value_or(nullptr));
  if (!message || message->link.empty()) return;
  OVRouter::openURLString(message->link, shared_from_this());
}
