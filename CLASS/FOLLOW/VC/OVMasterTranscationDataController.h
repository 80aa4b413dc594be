#pragma once
// Stand-in for the user's way-to-master progress screen until it lands: an empty page with its
// title. Pushed by the master ranking's bottom button; main thread only.

#include "BASE/OVApplicationBaseViewController.h"

class OVMasterTranscationDataController : public OVApplicationBaseViewController {
 public:
  void viewDidLoad() override;
};
