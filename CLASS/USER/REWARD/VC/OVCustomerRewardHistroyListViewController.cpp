#include "USER/REWARD/VC/OVCustomerRewardHistroyListViewController.h"

#include "CATEGORY/UITableView+ZUDRegister.h"
#include "USER/REWARD/API/OVCustomerRewardNetService.h"
#include "USER/REWARD/ML/OVCustomerRewardRecordModel.h"
#include "USER/REWARD/VW/OVCustomerRewardHistoryTableViewCell.h"

void OVCustomerRewardHistroyListViewController::p_setupViews(ui::TableView& table) {
  ov_registeCellWith(table, OVCustomerRewardHistoryTableViewCell::cellID());
  table.setRowHeight(ui::kTableViewAutomaticDimension);
  table.setEstimatedRowHeight(74);
}

QDLTask OVCustomerRewardHistroyListViewController::requestPage(int64_t page, int64_t size,
                                                              OVCompletionClosure completion) {
  return OVCustomerRewardNetService::bonusRecordsWithPageNo(page, size, OVModelClass::of<OVCustomerRewardRecordModel>(),
                                                            std::move(completion));
}

ui::TableViewCellPtr OVCustomerRewardHistroyListViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                     const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVCustomerRewardHistoryTableViewCell>(
      table.dequeueReusableCellWithIdentifier(OVCustomerRewardHistoryTableViewCell::cellID(), indexPath));
  if (auto record = recordAt<OVCustomerRewardRecordModel>(indexPath.row)) cell->setModel(record);
  return cell;
}
