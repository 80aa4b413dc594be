#include "WITHDRAW/VC/OVApplicationWithdrawAuditResultViewController.h"

#include "TOPUP/VC/OVApplicationTopupAuditResultViewController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVApplicationWithdrawAuditResultViewController>
OVApplicationWithdrawAuditResultViewController::initWithOrderNO(std::string orderNo) {
  auto screen = std::make_shared<OVApplicationWithdrawAuditResultViewController>();
  screen->orderNo = std::move(orderNo);
  return screen;
}

std::shared_ptr<OVApplicationWithdrawAuditResultViewController>
OVApplicationWithdrawAuditResultViewController::instanceWithParms(const OVRouterQuery& parms) {
  auto it = parms.find("orderNo");
  if (it == parms.end() || !OVApplicationTopupAuditResultViewController::isOrderNoToken(it->second)) return nullptr;
  return initWithOrderNO(it->second);
}

void OVApplicationWithdrawAuditResultViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  setTitle(OVLocalizedString("Audit_Title"));
}
