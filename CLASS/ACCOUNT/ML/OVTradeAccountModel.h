#pragma once
// One MT5 trading account that the back end holds for the user, demo or live. The trading-account
// manager keeps the user's list and picks the current one, whose id names every trade request and
// whose price group picks the quote topics. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>

struct OVTradeAccountModel : OVApplicationBaseModel {
  std::string accountId;
  std::string accountType;  // "DEMO" or "LIVE", exactly
  std::string mtId;         // the MT5 login shown to the user
  std::string groupId;      // price group
  bool underReview = false;
  bool expired = false;
  bool canReset = false;              // an expired demo may be replaced by a new one
  int64_t timeLeftBeforeExpire = 0;   // seconds
  int64_t leverage = 0;               // the N of 1:N

  bool isDemoAccount() const { return accountType == "DEMO"; }
  // A live account is never a demo-expired one, whatever it says of expiry.
  bool isDemoExpiredAccount() const { return isDemoAccount() && expired; }
};

BOOST_DESCRIBE_STRUCT(OVTradeAccountModel, (OVApplicationBaseModel),
                      (accountId, accountType, mtId, groupId, underReview, expired, canReset, timeLeftBeforeExpire,
                       leverage))
