#include "USER/REWARD/VC/OVCustomerRewardRecordListController.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "USER/REWARD/VC/OVCustomerRewardPaging.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "Foundation/WeakSelf.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<PageLoadConfig> OVCustomerRewardRecordListController::noRecordsConfig() {
  return PageLoadConfig::emptyConfigWithTip(OVLocalizedString("Empty_Tip_NoData"));
}

void OVCustomerRewardRecordListController::viewDidLoad() {
  OVApplicationCommonPagerChildViewController::viewDidLoad();
  auto table = tableView();
  table->setShowsVerticalScrollIndicator(false);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  p_setupViews(*table);
  ovRewardAddPaging(foundation::weakSelf(this).lock(), &OVCustomerRewardRecordListController::p_getListData);
  p_getListData();
}

void OVCustomerRewardRecordListController::p_getListData() {
  if (dataSourceArray.empty()) ov_displayPageLoadingView(tableView());
  auto weak = foundation::weakSelf(this);
  requestPage(int64_t(pageNo), kPageSize, [weak](const OVResponse& response) {
    if (auto self = weak.lock())
      self->handleResponseResult(response, nullptr, noRecordsConfig(), PageLoadConfig::failedConfig());
  });
}
