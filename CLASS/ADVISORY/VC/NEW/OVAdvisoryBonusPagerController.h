#pragma once
// The message centre's bonus pages, opened by its "BONUS" row: the referral cash history, the
// cash-bonus messages and the cashback records (a pager of its own), under one title strip. The
// navigation stack owns it; it owns its pages, each made when first read. Main thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"

#include <memory>

class OVAdvisoryBonusCashBonusController;
class OVAdvisoryBonusCashbackPagerController;
class OVApplicationInviteCashHistoryViewController;

class OVAdvisoryBonusPagerController : public OVApplicationCommonPagerViewController {
 public:
  void viewDidLoad() override;
  void handlePagerDatas() override;
  bool zud_navigationShadowImageHidden() const override { return false; }
  // The pages start under the navigation bar.
  void viewDidLayoutSubviews() override;

  std::shared_ptr<OVApplicationInviteCashHistoryViewController> referral();
  std::shared_ptr<OVAdvisoryBonusCashBonusController> cashBonus();
  std::shared_ptr<OVAdvisoryBonusCashbackPagerController> cashBack();

 private:
  void p_setupViews();
  std::shared_ptr<OVApplicationInviteCashHistoryViewController> referral_;
  std::shared_ptr<OVAdvisoryBonusCashBonusController> cashBonus_;
  std::shared_ptr<OVAdvisoryBonusCashbackPagerController> cashBack_;
};
