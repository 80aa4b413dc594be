#include "FOLLOW/VC/OVMasterPagedListController.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "Foundation/WeakSelf.h"
#include "NETWORK/NETWORK/OVResponse.h"
#include "USER/REWARD/VC/OVCustomerRewardPaging.h"
#include "UIKit/Views/RefreshControls.h"

#include <utility>

void OVMasterPagedListController::p_setupPaging() {
  auto table = tableView();
  table->setShowsVerticalScrollIndicator(false);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  ovRewardAddPaging(foundation::weakSelf(this).lock(), &OVMasterPagedListController::p_request);
  // The footer moves to the end of the rows only when the list scrolls; until then it lies over
  // the first row, whose buttons must still take the taps. It has none of its own.
  if (auto footer = ui::LoadMoreFooter::of(*table)) footer->setUserInteractionEnabled(false);
}

std::function<void(const OVResponse&)> OVMasterPagedListController::p_completion() {
  auto self = std::static_pointer_cast<OVMasterPagedListController>(shared_from_this());
  return [self](const OVResponse& r) { self->p_handleResponse(r); };
}

void OVMasterPagedListController::reloadFirstPage() {
  if (!isViewLoaded()) return;
  if (!pageBeforeReload_) pageBeforeReload_ = pageNo;
  pageNo = 1;
  p_request();
}

void OVMasterPagedListController::p_handleResponse(const OVResponse& response) {
  if (!isViewLoaded()) return;
  if (const auto reached = std::exchange(pageBeforeReload_, std::nullopt);
      reached && response.responseCode != 200 && !dataSourceArray.empty()) {
    pageNo = *reached;
    return;
  }
  if (response.responseCode != 200 && pageNo > 1) --pageNo;
  handleResponseResult(response, nullptr, PageLoadConfig::emptyConfig(), PageLoadConfig::netErrorConfig([] {}));
}
