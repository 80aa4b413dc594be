#pragma once
// The announcements, behind the route "/message/notice" and the message centre's first type row.
// Main thread only.

#include "ADVISORY/VC/OVAdvisoryMessageListController.h"

class OVAdvisoryNoticeListController : public OVAdvisoryMessageListController {
 public:
  void viewDidLoad() override;

 protected:
  void requestPage(OVCompletionClosure done) override;
};
