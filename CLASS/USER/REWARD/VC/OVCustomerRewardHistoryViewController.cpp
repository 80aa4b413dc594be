#include "USER/REWARD/VC/OVCustomerRewardHistoryViewController.h"

#include "USER/REWARD/VC/OVCustomerRewardHistroyListViewController.h"
#include "USER/REWARD/VC/OVCustomerRewardWithdrawalViewController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVCustomerRewardHistoryViewController::viewDidLoad() {
  OVApplicationSGPagerController::viewDidLoad();
  p_setupView();
}

void OVCustomerRewardHistoryViewController::p_setupView() {
  setTitle(OVLocalizedString("Bonus_History_Title"));
  // A bonus is never withdrawn, only exchanged into cash: the second page lists those exchanges.
  titleArray = {OVLocalizedString("Bonus_History"), OVLocalizedString("Bonus_History_Exchanges")};
  chidleArray = {std::make_shared<OVCustomerRewardHistroyListViewController>(),
                 std::make_shared<OVCustomerRewardWithdrawalViewController>()};
  p_setupPager();
}
