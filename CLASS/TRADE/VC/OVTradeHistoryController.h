#pragma once
// Stand-in for the trade-history page until its feature lands: an empty page of the Trade tab.
// Main thread.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "RUNINFO/OVApplicationThemeManager.h"

class OVTradeHistoryController : public OVApplicationCommonPagerChildViewController {
 public:
  void viewDidLoad() override {
    OVApplicationCommonPagerChildViewController::viewDidLoad();
    tableView()->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor_new);
  }
};
