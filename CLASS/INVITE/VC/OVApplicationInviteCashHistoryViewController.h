#pragma once
// The referral cash history as a page of the paged container: its view is the page, its table
// the page's scroll view, and it runs the container's scroll callback. No source of the inviter's
// cash records is known yet, so it asks for nothing and shows the empty state. Made with plain
// construction; main thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"

class OVApplicationInviteCashHistoryViewController : public OVApplicationCommonPagerChildViewController {
 public:
  void viewDidLoad() override;
};
