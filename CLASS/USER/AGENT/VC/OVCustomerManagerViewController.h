#pragma once
// Stand-in for the account-manager screen until its feature lands: it names the manager of the
// record it was given. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include <memory>

struct OVCustomerManagerInfoModel;

class OVCustomerManagerViewController : public OVPlaceholderController {
 public:
  OVCustomerManagerViewController() : OVPlaceholderController("Account manager") {}
  std::shared_ptr<OVCustomerManagerInfoModel> userAgentInfo;
  void viewDidLoad() override;
};
