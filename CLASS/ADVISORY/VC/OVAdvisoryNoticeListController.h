#pragma once
// Stand-in for the announcements list until it lands. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

class OVAdvisoryNoticeListController : public OVPlaceholderController {
 public:
  OVAdvisoryNoticeListController() : OVPlaceholderController("Notices") {}
};
