#include "USER/REWARD/VC/OVCustomerRewardWithdrawalViewController.h"

#include "CATEGORY/UITableView+ZUDRegister.h"
#include "USER/REWARD/API/OVCustomerRewardNetService.h"
#include "USER/REWARD/ML/OVCustomerRewardRecordModel.h"
#include "USER/REWARD/VW/OVCustomerRewardHeaderView.h"
#include "USER/REWARD/VW/OVCustomerRewardWithdrawalTableViewCell.h"

void OVCustomerRewardWithdrawalViewController::p_setupViews(ui::TableView& table) {
  ov_registeCellWith(table, rowCellID());
  table.setRowHeight(OVCustomerRewardWithdrawalTableViewCell::rowHeight());
}

std::string OVCustomerRewardWithdrawalViewController::rowCellID() const {
  return OVCustomerRewardWithdrawalTableViewCell::cellID();
}

ui::ViewPtr OVCustomerRewardWithdrawalViewController::makeColumnHeader() const {
  return OVCustomerRewardHeaderView::viewWithType(1);
}

double OVCustomerRewardWithdrawalViewController::columnHeaderHeight() const { return OVCustomerRewardHeaderView::kHeight; }

QDLTask OVCustomerRewardWithdrawalViewController::requestPage(int64_t page, int64_t size,
                                                             OVCompletionClosure completion) {
  return OVCustomerRewardNetService::bonusExchangeRecordsWithPageNo(
      page, size, OVModelClass::of<OVCustomerRewardWithdrawalRecordModel>(), std::move(completion));
}

ui::TableViewCellPtr OVCustomerRewardWithdrawalViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                    const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVCustomerRewardWithdrawalTableViewCell>(
      table.dequeueReusableCellWithIdentifier(rowCellID(), indexPath));
  if (auto record = recordAt<OVCustomerRewardWithdrawalRecordModel>(indexPath.row)) cell->setModel(record);
  return cell;
}

std::optional<double> OVCustomerRewardWithdrawalViewController::heightForHeaderInSection(ui::TableView&, int64_t) {
  return columnHeaderHeight();
}

ui::ViewPtr OVCustomerRewardWithdrawalViewController::viewForHeaderInSection(ui::TableView&, int64_t) {
  if (!header_) header_ = makeColumnHeader();
  return header_;
}

void OVCustomerRewardWithdrawalViewController::sg_onPageControllerIsVisableChanged(bool visable) {
  if (auto table = tableView()) table->setScrollEnabled(visable);
}
