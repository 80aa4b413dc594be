#include "WITHDRAW/VC/OVApplicationWithdrawHistroyViewController.h"

#include "CATEGORY/UIView+PageLoad.h"

void OVApplicationWithdrawHistroyViewController::viewDidLoad() {
  OVFundsRecordsTabController::viewDidLoad();
  auto empty = PageLoadConfig::emptyConfig();
  empty->buttonTitle.reset();
  ov_displayPageLoading(tableView(), empty);
}
