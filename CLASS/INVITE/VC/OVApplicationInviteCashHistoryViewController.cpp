#include "INVITE/VC/OVApplicationInviteCashHistoryViewController.h"

#include "CATEGORY/UIView+PageLoad.h"

void OVApplicationInviteCashHistoryViewController::viewDidLoad() {
  OVApplicationCommonPagerChildViewController::viewDidLoad();
  ov_displayPageLoading(tableView(), PageLoadConfig::emptyConfig());
}
