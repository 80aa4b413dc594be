#include "TOPUP/VC/OVFundsRecordsPagedTabController.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "Foundation/WeakSelf.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<PageLoadConfig> OVFundsRecordsPagedTabController::noRecordsConfig() {
  return PageLoadConfig::emptyConfigWithTip(OVLocalizedString("Recharge_History_EmptyMsg"));
}

void OVFundsRecordsPagedTabController::viewDidLoad() {
  OVFundsRecordsTabController::viewDidLoad();
  auto table = tableView();
  registerRecordCells(*table);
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

void OVFundsRecordsPagedTabController::getListData() { p_requestPage(int64_t(pageNo)); }

void OVFundsRecordsPagedTabController::p_requestPage(int64_t page) {
  if (!isViewLoaded()) return;
  if (dataSourceArray.empty()) ov_displayPageLoadingView(tableView());
  ticket_ = Ticket{page, ticket_.generation + 1};
  const Ticket sent = ticket_;
  auto weak = foundation::weakSelf(this);
  requestRecordsPage(page, kPageSize, [weak, sent](const OVResponse& r) {
    if (auto self = weak.lock()) self->p_apply(sent, r);
  });
}

void OVFundsRecordsPagedTabController::p_apply(const Ticket& ticket, const OVResponse& response) {
  // An answer to an outrun request (a refresh during a load-more, or the other way round) is dropped.
  if (ticket.generation != ticket_.generation) return;
  if (response.responseCode == 200) pageNo = uint64_t(ticket.page);
  handleResponseResult(response, nullptr, noRecordsConfig(), PageLoadConfig::failedConfig());
  // The failed page is still to come: load-more stays on for it.
  if (response.responseCode != 200 && !dataSourceArray.empty()) ov_enableInfinite(*tableView(), true);
}
