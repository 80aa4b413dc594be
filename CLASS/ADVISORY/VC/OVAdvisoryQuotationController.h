#pragma once
// Stand-in for the price-alert messages list until it lands. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

class OVAdvisoryQuotationController : public OVPlaceholderController {
 public:
  OVAdvisoryQuotationController() : OVPlaceholderController("Price alerts") {}
};
