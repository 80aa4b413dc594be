#include "FOLLOW/VC/OVMasterTranscationController.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "FOLLOW/API/OVMasterNetwork.h"
#include "FOLLOW/ML/OVMasterFollowListModel.h"
#include "FOLLOW/OVMasterManager.h"
#include "FOLLOW/VW/OVMasterHistoryCell.h"
#include "FOLLOW/VW/OVMasterTranscationCell.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"

void OVMasterOrderListController::viewDidLoad() {
  OVMasterPagedListController::viewDidLoad();
  auto table = tableView();
  table->setFrame(view()->bounds());
  table->setRowHeight(OVMasterTranscationCell::rowHeight());
  table->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor);
  ov_registeAllWith(*table, {p_cellClassName()});
  p_setupPaging();
  ov_startPullDown(*table);
}

std::shared_ptr<OVMasterFollowListModel> OVMasterOrderListController::orderAt(int64_t row) const {
  if (row < 0 || size_t(row) >= dataSourceArray.size()) return nullptr;
  return std::dynamic_pointer_cast<OVMasterFollowListModel>(dataSourceArray[size_t(row)]);
}

// Open orders ---

void OVMasterTranscationController::p_request() {
  OVMasterNetwork::geniusLatestOrderListWithModelClass(OVModelClass::of<OVMasterFollowListModel>(), int64_t(pageNo),
                                                       kPageSize, geniusId, p_completion());
}

std::string OVMasterTranscationController::p_cellClassName() const { return OVMasterTranscationCell::cellID(); }

ui::TableViewCellPtr OVMasterTranscationController::cellForRowAtIndexPath(ui::TableView& table,
                                                                          const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVMasterTranscationCell>(
      table.dequeueReusableCellWithIdentifier(OVMasterTranscationCell::cellID(), indexPath));
  if (!cell) return cell;
  const auto order = orderAt(indexPath.row);
  cell->setModel(order);
  auto weak = foundation::weakSelf(this);
  cell->followBlock = [weak, order] {
    auto self = weak.lock();
    if (!self || !order) return;
    auto host = self->weakSuperVC();
    OVMasterManager::follow(host ? host : self, order, order->isBuy() ? 0 : 1, order->volume());
  };
  return cell;
}

// Closed orders ---

void OVMasterHistoryController::p_request() {
  OVMasterNetwork::geniusHistoryOrderListWithModelClass(OVModelClass::of<OVMasterFollowListModel>(), int64_t(pageNo),
                                                        kPageSize, geniusId, p_completion());
}

std::string OVMasterHistoryController::p_cellClassName() const { return OVMasterHistoryCell::cellID(); }

ui::TableViewCellPtr OVMasterHistoryController::cellForRowAtIndexPath(ui::TableView& table,
                                                                      const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVMasterHistoryCell>(
      table.dequeueReusableCellWithIdentifier(OVMasterHistoryCell::cellID(), indexPath));
  if (cell) cell->setModel(orderAt(indexPath.row));
  return cell;
}
