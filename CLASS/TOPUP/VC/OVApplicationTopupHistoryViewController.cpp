#include "TOPUP/VC/OVApplicationTopupHistoryViewController.h"

#include "Foundation/WeakSelf.h"
#include "TOPUP/VC/OVApplicationWithdrawHistroyViewController.h"
#include "TOPUP/VC/OVTopupHistoryViewController.h"
#include "UIKit/Views/PagingTitleBar.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"

std::shared_ptr<OVApplicationTopupHistoryViewController> OVApplicationTopupHistoryViewController::instanceWithParms(
    const OVRouterQuery& parms) {
  auto pager = std::make_shared<OVApplicationTopupHistoryViewController>();
  const auto at = parms.find("type");
  pager->type = at == parms.end() ? std::string() : at->second;
  return pager;
}

void OVApplicationTopupHistoryViewController::viewDidLoad() {
  OVApplicationSGPagerController::viewDidLoad();
  setTitle(OVLocalizedString("Trade_History"));
  auto self = foundation::weakSelf(this).lock();
  auto deposits = std::make_shared<OVTopupHistoryViewController>();
  auto withdrawals = std::make_shared<OVApplicationWithdrawHistroyViewController>();
  deposits->setWeakSuperVC(self);
  withdrawals->setWeakSuperVC(self);
  chidleArray = {deposits, withdrawals};
  titleArray = {OVLocalizedString("Capital_Deposit"), OVLocalizedString("Capital_Withdrawal")};
  p_setupPager();

  OVApplicationAnalytics::ov_logEvent("view_capital_history");
  if (type == "withdraw") pageTitleView->selectItemAtIndex(1);
}
