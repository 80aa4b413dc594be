#pragma once
// Stand-in until the withdrawal records land: tab 1 of the funds records pager, an empty list
// under the empty page state, with the pager interplay of every records tab. The pager owns it;
// main thread only.

#include "TOPUP/VC/OVFundsRecordsTabController.h"

class OVApplicationWithdrawHistroyViewController : public OVFundsRecordsTabController {
 public:
  void viewDidLoad() override;
};
