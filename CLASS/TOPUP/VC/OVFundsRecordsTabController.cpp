#include "TOPUP/VC/OVFundsRecordsTabController.h"

#include "MARKETS/VW/OVMarketsPageContentView.h"
#include "TOPUP/VC/OVApplicationTopupHistoryViewController.h"

void OVFundsRecordsTabController::sg_onPageControllerIsVisableChanged(bool visable) {
  if (isViewLoaded()) tableView()->setScrollEnabled(visable);
}

void OVFundsRecordsTabController::scrollViewWillBeginDragging(ui::ScrollView&) { p_setPagerScrollEnabled(false); }

void OVFundsRecordsTabController::scrollViewWillEndDragging(ui::ScrollView&, ui::Point, ui::Point&) {
  p_setPagerScrollEnabled(true);
}

void OVFundsRecordsTabController::p_setPagerScrollEnabled(bool enabled) {
  auto pager = weakSuperVC.lock();
  if (pager && pager->pageContentView) pager->pageContentView->setScrollEnabled(enabled);
}
