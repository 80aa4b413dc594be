#pragma once
// The funds records: the deposit records (tab 0) and the withdrawal records (tab 1) under a bar
// of two titles, paged sideways. "/account/history" opens it; "?type=withdraw" starts on the
// withdrawal tab. The navigation stack owns it; it owns its tabs. Main thread only.

#include "BASE/OVApplicationSGPagerController.h"
#include "UTIL/ROUTER/OVRouterClasses.h"

#include <memory>
#include <string>

class OVApplicationTopupHistoryViewController : public OVApplicationSGPagerController {
 public:
  static std::shared_ptr<OVApplicationTopupHistoryViewController> instanceWithParms(const OVRouterQuery& parms);

  void viewDidLoad() override;

  std::string type;
};
