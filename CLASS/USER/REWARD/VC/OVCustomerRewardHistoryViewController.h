#pragma once
// The bonus history: the bonus records (page 0) and the exchange records (page 1) under a bar of
// two titles, paged sideways; opened by the reward bar's history button. The navigation stack
// owns it; it owns its pages. Main thread only.

#include "BASE/OVApplicationSGPagerController.h"

class OVCustomerRewardHistoryViewController : public OVApplicationSGPagerController {
 public:
  void viewDidLoad() override;
  void p_setupView();
};
