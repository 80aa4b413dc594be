#include "USER/AGENT/VC/OVCustomerManagerViewController.h"

#include "USER/AGENT/ML/OVCustomerManagerInfoModel.h"

void OVCustomerManagerViewController::viewDidLoad() {
  if (userAgentInfo && !userAgentInfo->name.empty()) setPlaceholderName("Account manager: " + userAgentInfo->name);
  OVPlaceholderController::viewDidLoad();
}
