#include "TOPUP/VC/OVTopupHistoryViewController.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/API/OVApplicationTopupNetService.h"
#include "TOPUP/ML/OVTopupHistoryModel.h"
#include "TOPUP/VC/OVApplicationTopupAuditResultViewController.h"
#include "TOPUP/VW/OVTopupHistoryTableViewCell.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

std::shared_ptr<PageLoadConfig> noRecordsConfig() {
  auto config = PageLoadConfig::emptyConfig();
  ui::TextAttributes attributes;
  attributes.font = ui::Font::systemFont(14);
  attributes.foregroundColor = OVApplicationThemeManager::sharedManager().subTitleColor;
  config->titleAttr = ui::AttributedString(OVLocalizedString("Recharge_History_EmptyMsg"), attributes);
  config->buttonTitle.reset();
  return config;
}

}  // namespace

void OVTopupHistoryViewController::viewDidLoad() {
  OVFundsRecordsTabController::viewDidLoad();
  auto table = tableView();
  table->registerClass<OVTopupHistoryTableViewCell>(OVTopupHistoryTableViewCell::cellID());
  table->setRowHeight(OVTopupHistoryTableViewCell::rowHeight());
  table->setShowsVerticalScrollIndicator(false);
  auto weak = foundation::weakSelf(this);
  ov_addPullDownRefresh(table, [weak] {
    if (auto self = weak.lock()) self->p_requestPage(1);
  });
  ov_addPullInfinite(table, [weak] {
    if (auto self = weak.lock()) self->p_requestPage(int64_t(self->pageNo) + 1);
  });
  pageNo = 1;
  getListData();
}

void OVTopupHistoryViewController::getListData() { p_requestPage(int64_t(pageNo)); }

void OVTopupHistoryViewController::p_requestPage(int64_t page) {
  if (!isViewLoaded()) return;
  if (dataSourceArray.empty()) ov_displayPageLoadingView(tableView());
  ticket_ = Ticket{page, ticket_.generation + 1};
  const Ticket sent = ticket_;
  auto weak = foundation::weakSelf(this);
  OVApplicationTopupNetService::getRechargeHistoryListWithPageNo(
      page, kPageSize, OVModelClass::of<OVTopupHistoryModel>(), [weak, sent](const OVResponse& r) {
        if (auto self = weak.lock()) self->p_apply(sent, r);
      });
}

void OVTopupHistoryViewController::p_apply(const Ticket& ticket, const OVResponse& response) {
  // An answer to an outrun request (a refresh during a load-more, or the other way round) is dropped.
  if (ticket.generation != ticket_.generation) return;
  if (response.responseCode == 200) pageNo = uint64_t(ticket.page);
  handleResponseResult(response, nullptr, noRecordsConfig(), PageLoadConfig::failedConfig());
  // The failed page is still to come: load-more stays on for it.
  if (response.responseCode != 200 && !dataSourceArray.empty()) ov_enableInfinite(*tableView(), true);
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
