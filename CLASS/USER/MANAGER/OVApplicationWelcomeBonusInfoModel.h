#pragma once
// The welcome-bonus summary: what a user can still earn by registering, opening a live account,
// passing the identity check, trading and depositing, and which of those steps are done. The
// "data" of GET "/activity/welcome/bonusInfo"; amounts are decimal texts as received, "" when
// absent. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVApplicationWelcomeBonusInfoModel : OVApplicationBaseModel {
  std::string totalWelcomeBonus;
  std::string openAccountCashBonus;
  std::string openAccountCashBack;
  std::string firstDepositMaxCashBonus;
  std::string limitedTimeDepositMaxCashBonus;
  std::string limitedTimeDepositLeftCashBonus;  // what is left of the limited-time cap for this user
  std::string kycCashBonus;
  std::string lossMoneyCashBonus;
  std::string demoBonus;
  bool finishFirstDeposit = false;
  bool kyc = false;
  bool openLiveAccount = false;
  bool liveOpenPosition = false;  // a position was opened on a live account
};

BOOST_DESCRIBE_STRUCT(OVApplicationWelcomeBonusInfoModel, (OVApplicationBaseModel),
                      (totalWelcomeBonus, openAccountCashBonus, openAccountCashBack, firstDepositMaxCashBonus,
                       limitedTimeDepositMaxCashBonus, limitedTimeDepositLeftCashBonus, kycCashBonus,
                       lossMoneyCashBonus, demoBonus, finishFirstDeposit, kyc, openLiveAccount, liveOpenPosition))
