#include "ADVISORY/VC/NEW/OVAdvisoryBonusCashbackLists.h"

#include "ADVISORY/VW/NEW/OVAdvisoryBonusCashbackHistoryCell.h"
#include "ADVISORY/VW/NEW/OVAdvisoryBonusHeaderView.h"
#include "ADVISORY/VW/NEW/OVAdvisoryBonusWithdrawalTableViewCell.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "USER/REWARD/API/OVCustomerRewardNetService.h"
#include "USER/REWARD/ML/OVCustomerRewardRecordModel.h"

void OVAdvisoryBonusCashbackHistoryController::p_setupViews(ui::TableView& table) {
  ov_registeCellWith(table, OVAdvisoryBonusCashbackHistoryCell::cellID());
  table.setRowHeight(OVAdvisoryBonusCashbackHistoryCell::rowHeight());
}

QDLTask OVAdvisoryBonusCashbackHistoryController::requestPage(int64_t page, int64_t size,
                                                             OVCompletionClosure completion) {
  return OVCustomerRewardNetService::bonusRecordsWithPageNo(page, size, OVModelClass::of<OVCustomerRewardRecordModel>(),
                                                            std::move(completion));
}

ui::TableViewCellPtr OVAdvisoryBonusCashbackHistoryController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                    const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVAdvisoryBonusCashbackHistoryCell>(
      table.dequeueReusableCellWithIdentifier(OVAdvisoryBonusCashbackHistoryCell::cellID(), indexPath));
  if (auto record = recordAt<OVCustomerRewardRecordModel>(indexPath.row)) cell->setModel(*record);
  return cell;
}

std::string OVAdvisoryBonusCashbackWithdrawController::rowCellID() const {
  return OVAdvisoryBonusWithdrawalTableViewCell::cellID();
}

ui::ViewPtr OVAdvisoryBonusCashbackWithdrawController::makeColumnHeader() const {
  return OVAdvisoryBonusHeaderView::viewWithType(1);
}

double OVAdvisoryBonusCashbackWithdrawController::columnHeaderHeight() const { return OVAdvisoryBonusHeaderView::kHeight; }
