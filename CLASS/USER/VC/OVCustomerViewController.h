#pragma once
// Stand-in for the logged-in Me tab's first screen until its feature lands: a placeholder screen under the
// class's own name. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

class OVCustomerViewController : public OVPlaceholderController {
 public:
  OVCustomerViewController() : OVPlaceholderController("Me") {}
};
