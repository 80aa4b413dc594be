#include "TOPUP/VC/OVTopupHistoryViewController.h"

#include "TOPUP/API/OVApplicationTopupNetService.h"
#include "TOPUP/ML/OVTopupHistoryModel.h"
#include "TOPUP/VC/OVApplicationTopupAuditResultViewController.h"
#include "TOPUP/VW/OVTopupHistoryTableViewCell.h"
#include "UIKit/Controllers/NavigationController.h"

void OVTopupHistoryViewController::registerRecordCells(ui::TableView& table) {
  table.registerClass<OVTopupHistoryTableViewCell>(OVTopupHistoryTableViewCell::cellID());
  table.setRowHeight(OVTopupHistoryTableViewCell::rowHeight());
}

void OVTopupHistoryViewController::requestRecordsPage(int64_t page, int64_t pageSize,
                                                      std::function<void(const OVResponse&)> done) {
  OVApplicationTopupNetService::getRechargeHistoryListWithPageNo(page, pageSize,
                                                                 OVModelClass::of<OVTopupHistoryModel>(), std::move(done));
}

std::shared_ptr<OVTopupHistoryModel> OVTopupHistoryViewController::recordAt(size_t row) const {
  if (row >= dataSourceArray.size()) return nullptr;
  return std::dynamic_pointer_cast<OVTopupHistoryModel>(dataSourceArray[row]);
}

ui::TableViewCellPtr OVTopupHistoryViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                         const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVTopupHistoryTableViewCell>(
      table.dequeueReusableCellWithIdentifier(OVTopupHistoryTableViewCell::cellID(), indexPath));
  if (cell) cell->setRechargeHistoryModel(recordAt(size_t(indexPath.row)));
  return cell;
}

void OVTopupHistoryViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  auto record = recordAt(size_t(indexPath.row));
  auto* navigation = navigationController();
  if (!record || !navigation) return;
  auto result = OVApplicationTopupAuditResultViewController::initWithOrderNO(record->orderNo, true);
  result->setHidesBottomBarWhenPushed(true);
  navigation->pushViewController(result, true);
}
