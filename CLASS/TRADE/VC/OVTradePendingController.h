#pragma once
// Stand-in for the pending-orders page until its feature lands: an account-state page of the Trade
// tab that loads nothing; it counts the loads it is asked for. Main thread.

#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/VC/OVTradeBaseStatusController.h"

class OVTradePendingController : public OVTradeBaseStatusController {
 public:
  void viewDidLoad() override {
    OVTradeBaseStatusController::viewDidLoad();
    tableView()->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor_new);
  }
  void loadListData() override {
    if (!hasAccess()) return;
    ++loadsStandIn;
  }
  int loadsStandIn = 0;
};
