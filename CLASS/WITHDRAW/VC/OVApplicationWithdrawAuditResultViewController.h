#pragma once
// Where one withdrawal stands: a three-step timeline, the withdrawal's details and a remark, a
// button back to the first screen and, while the server allows it, Undo. A route without a plain
// withdrawal number opens nothing. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "UTIL/ROUTER/OVRouterClasses.h"

#include <memory>
#include <string>

class OVApplicationWithdrawAuditResultViewController : public OVApplicationBaseTableViewController {
 public:
  static std::shared_ptr<OVApplicationWithdrawAuditResultViewController> initWithOrderNO(std::string orderNo);
  // The router's constructor: none unless "orderNo" is a plain withdrawal number.
  static std::shared_ptr<OVApplicationWithdrawAuditResultViewController> instanceWithParms(const OVRouterQuery& parms);

  std::string orderNo;

  void viewDidLoad() override;
};
