#pragma once
// Stand-in for the referral cash history until the referral feature lands: an empty list page that
// a paged container can show. Main thread.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"

class OVApplicationInviteCashHistoryViewController : public OVApplicationCommonPagerChildViewController {
 public:
  void viewDidLoad() override;
};
