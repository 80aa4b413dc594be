#include "ADVISORY/VC/NEW/OVAdvisoryBonusPagerController.h"

#include "ADVISORY/VC/NEW/OVAdvisoryBonusCashBonusController.h"
#include "ADVISORY/VC/NEW/OVAdvisoryBonusCashbackPagerController.h"
#include "ADVISORY/VC/NEW/OVAdvisoryBonusStyle.h"
#include "INVITE/VC/OVApplicationInviteCashHistoryViewController.h"
#include "UIKit/Views/PagerView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

std::shared_ptr<OVApplicationInviteCashHistoryViewController> OVAdvisoryBonusPagerController::referral() {
  if (!referral_) referral_ = std::make_shared<OVApplicationInviteCashHistoryViewController>();
  return referral_;
}

std::shared_ptr<OVAdvisoryBonusCashBonusController> OVAdvisoryBonusPagerController::cashBonus() {
  if (!cashBonus_) cashBonus_ = std::make_shared<OVAdvisoryBonusCashBonusController>();
  return cashBonus_;
}

std::shared_ptr<OVAdvisoryBonusCashbackPagerController> OVAdvisoryBonusPagerController::cashBack() {
  if (!cashBack_) cashBack_ = std::make_shared<OVAdvisoryBonusCashbackPagerController>();
  return cashBack_;
}

void OVAdvisoryBonusPagerController::handlePagerDatas() {
  OVApplicationCommonPagerViewController::handlePagerDatas();
  titleArray = {OVLocalizedString("Invite_Friends_Cash_Title"), OVLocalizedString("Bonus_Cash_Bonus"),
                OVLocalizedString("Bonus_CashBack")};
  chidleArray = {referral(), cashBonus(), cashBack()};
}

void OVAdvisoryBonusPagerController::viewDidLoad() {
  OVApplicationCommonPagerViewController::viewDidLoad();
  p_setupViews();
}

void OVAdvisoryBonusPagerController::p_setupViews() {
  setTitle(OVLocalizedString("Ranking_Bonus"));
  ovAdvisoryBonusStyleTitles(*this);
}

void OVAdvisoryBonusPagerController::viewDidLayoutSubviews() {
  OVApplicationCommonPagerViewController::viewDidLayoutSubviews();
  placePagerBelowTopInset();
}
