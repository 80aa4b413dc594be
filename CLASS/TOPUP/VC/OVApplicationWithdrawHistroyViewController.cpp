#include "TOPUP/VC/OVApplicationWithdrawHistroyViewController.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/POPUP/OVPopup.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/VW/OVApplicationWithdrawUndoCell.h"
#include "TOPUP/VW/OVTopupHistoryTableViewCell.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "WITHDRAW/API/OVApplicationWithdrawNetService.h"
#include "WITHDRAW/ML/OVApplicationWithdrawRecordModel.h"
#include "WITHDRAW/VC/OVApplicationWithdrawAuditResultViewController.h"

namespace {

std::shared_ptr<PageLoadConfig> noWithdrawalsConfig() {
  auto config = PageLoadConfig::emptyConfig();
  ui::TextAttributes attributes;
  attributes.font = ui::Font::systemFont(14);
  attributes.foregroundColor = OVApplicationThemeManager::sharedManager().subTitleColor;
  config->titleAttr = ui::AttributedString(OVLocalizedString("Recharge_History_EmptyMsg"), attributes);
  config->buttonTitle.reset();
  return config;
}

}  // namespace

void OVApplicationWithdrawHistroyViewController::viewDidLoad() {
  OVFundsRecordsTabController::viewDidLoad();
  auto table = tableView();
  table->registerClass<OVTopupHistoryTableViewCell>(OVTopupHistoryTableViewCell::cellID());
  table->registerClass<OVApplicationWithdrawUndoCell>(OVApplicationWithdrawUndoCell::cellID());
  table->setShowsVerticalScrollIndicator(false);
  auto weak = foundation::weakSelf(this);
  ov_addPullDownRefresh(table, [weak] {
    if (auto self = weak.lock()) self->p_getFirstPageData();
  });
  ov_addPullInfinite(table, [weak] {
    if (auto self = weak.lock()) self->p_requestPage(int64_t(self->pageNo) + 1);
  });
  undoObserver_ = foundation::NotificationCenter::defaultCenter().addObserver(
      "kWithdrawUndoSuccessNotification", [weak](const foundation::Notification&) {
        if (auto self = weak.lock()) self->p_getFirstPageData();
      });
  pageNo = 1;
  getListData();
}

void OVApplicationWithdrawHistroyViewController::p_getFirstPageData() {
  pageNo = 1;
  getListData();
}

void OVApplicationWithdrawHistroyViewController::getListData() { p_requestPage(int64_t(pageNo)); }

void OVApplicationWithdrawHistroyViewController::p_requestPage(int64_t page) {
  if (!isViewLoaded()) return;
  if (dataSourceArray.empty()) ov_displayPageLoadingView(tableView());
  ticket_ = Ticket{page, ticket_.generation + 1};
  const Ticket sent = ticket_;
  auto weak = foundation::weakSelf(this);
  OVApplicationWithdrawNetService::getDrawRcordListWithPageNo(
      page, kPageSize, OVModelClass::of<OVApplicationWithdrawRecordModel>(), [weak, sent](const OVResponse& r) {
        if (auto self = weak.lock()) self->p_apply(sent, r);
      });
}

void OVApplicationWithdrawHistroyViewController::p_apply(const Ticket& ticket, const OVResponse& response) {
  // An answer to an outrun request (a refresh during a load-more, or the other way round) is dropped.
  if (ticket.generation != ticket_.generation) return;
  if (response.responseCode == 200) pageNo = uint64_t(ticket.page);
  handleResponseResult(response, nullptr, noWithdrawalsConfig(), PageLoadConfig::failedConfig());
  // The failed page is still to come: load-more stays on for it.
  if (response.responseCode != 200 && !dataSourceArray.empty()) ov_enableInfinite(*tableView(), true);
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
  auto weak = foundation::weakSelf(this);
  OVApplicationWithdrawNetService::cancelWithdrawWithNo(withdrawNo, [weak](const OVResponse& r) {
    auto self = weak.lock();
    if (!self) return;
    ov_dismissHUDLoading(self->view());
    if (r.responseCode == 200) {
      self->p_getFirstPageData();
      return;
    }
    // A refused or failed cancel says why; the list stays as it is.
    ov_showHUDMessage(self->view(), r.responseMessage);
  });
}
