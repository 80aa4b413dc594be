#include "TOPUP/VC/OVApplicationWithdrawHistroyViewController.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/HUD/OVHUDCompletion.h"
#include "COMMON/POPUP/OVPopup.h"
#include "Foundation/WeakSelf.h"
#include "TOPUP/VW/OVApplicationWithdrawUndoCell.h"
#include "TOPUP/VW/OVTopupHistoryTableViewCell.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "WITHDRAW/API/OVApplicationWithdrawNetService.h"
#include "WITHDRAW/ML/OVApplicationWithdrawRecordModel.h"
#include "WITHDRAW/VC/OVApplicationWithdrawAuditResultViewController.h"

void OVApplicationWithdrawHistroyViewController::viewDidLoad() {
  OVFundsRecordsPagedTabController::viewDidLoad();
  auto weak = foundation::weakSelf(this);
  undoObserver_ = foundation::NotificationCenter::defaultCenter().addObserver(
      "kWithdrawUndoSuccessNotification", [weak](const foundation::Notification&) {
        if (auto self = weak.lock()) self->p_getFirstPageData();
      });
}

void OVApplicationWithdrawHistroyViewController::p_getFirstPageData() {
  pageNo = 1;
  getListData();
}

void OVApplicationWithdrawHistroyViewController::registerRecordCells(ui::TableView& table) {
  table.registerClass<OVTopupHistoryTableViewCell>(OVTopupHistoryTableViewCell::cellID());
  table.registerClass<OVApplicationWithdrawUndoCell>(OVApplicationWithdrawUndoCell::cellID());
}

void OVApplicationWithdrawHistroyViewController::requestRecordsPage(int64_t page, int64_t pageSize,
                                                                    std::function<void(const OVResponse&)> done) {
  OVApplicationWithdrawNetService::getDrawRcordListWithPageNo(
      page, pageSize, OVModelClass::of<OVApplicationWithdrawRecordModel>(), std::move(done));
}

std::shared_ptr<OVApplicationWithdrawRecordModel> OVApplicationWithdrawHistroyViewController::recordAt(size_t row) const {
  if (row >= dataSourceArray.size()) return nullptr;
  return std::dynamic_pointer_cast<OVApplicationWithdrawRecordModel>(dataSourceArray[row]);
}

std::optional<double> OVApplicationWithdrawHistroyViewController::heightForRowAtIndexPath(ui::TableView&,
                                                                                         const ui::IndexPath& indexPath) {
  auto record = recordAt(size_t(indexPath.row));
  return record && record->cancelAble ? OVApplicationWithdrawUndoCell::rowHeight()
                                      : OVTopupHistoryTableViewCell::rowHeight();
}

ui::TableViewCellPtr OVApplicationWithdrawHistroyViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                      const ui::IndexPath& indexPath) {
  auto record = recordAt(size_t(indexPath.row));
  if (record && record->cancelAble) {
    auto cell = std::dynamic_pointer_cast<OVApplicationWithdrawUndoCell>(
        table.dequeueReusableCellWithIdentifier(OVApplicationWithdrawUndoCell::cellID(), indexPath));
    if (!cell) return nullptr;
    cell->setDrawModel(record);
    auto weak = foundation::weakSelf(this);
    cell->undoBlock = [weak, no = record->withdrawNo] {
      if (auto self = weak.lock()) self->undoAlert(no);
    };
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<OVTopupHistoryTableViewCell>(
      table.dequeueReusableCellWithIdentifier(OVTopupHistoryTableViewCell::cellID(), indexPath));
  if (cell) cell->setDrawModel(record);
  return cell;
}

void OVApplicationWithdrawHistroyViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  auto record = recordAt(size_t(indexPath.row));
  auto* navigation = navigationController();
  if (!record || !navigation) return;
  auto progress = OVApplicationWithdrawAuditResultViewController::initWithOrderNO(record->withdrawNo);
  progress->setHidesBottomBarWhenPushed(true);
  navigation->pushViewController(progress, true);
}

void OVApplicationWithdrawHistroyViewController::undoAlert(const std::string& withdrawNo) {
  auto weak = foundation::weakSelf(this);
  auto confirm = ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Confirm"), 1, [weak, withdrawNo] {
    if (auto self = weak.lock()) self->undoWithdrawal(withdrawNo);
  });
  auto cancel = ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, nullptr);
  OVPopup::viewWithTitle(std::nullopt, OVLocalizedString("Withdrawal_History_Undo_Tip"), {cancel, confirm})
      ->ov_showAlertPopupOn(shared_from_this());
}

void OVApplicationWithdrawHistroyViewController::undoWithdrawal(const std::string& withdrawNo) {
  ov_showHUDLoading(view());
  OVApplicationWithdrawNetService::cancelWithdrawWithNo(withdrawNo,
                                                        ov_hudAnswer(this, [](const auto& self, const OVResponse& r) {
                                                          if (r.responseCode == 200) {
                                                            self->p_getFirstPageData();
                                                            return;
                                                          }
                                                          // A refused or failed cancel says why; the list stays as it
                                                          // is.
                                                          ov_showHUDMessage(self->view(), r.responseMessage);
                                                        }));
}
