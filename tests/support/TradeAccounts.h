#pragma once
// Test support: trading accounts as the account list answers them, built by their fields.

#include "ACCOUNT/ML/OVTradeAccountModel.h"

namespace testsupport {

inline OVTradeAccountModel account(const char* id, const char* type, bool underReview = false) {
  OVTradeAccountModel a;
  a.accountId = id;
  a.accountType = type;
  a.underReview = underReview;
  return a;
}

inline OVTradeAccountModel reviewing(OVTradeAccountModel a) {
  a.underReview = true;
  return a;
}

}  // namespace testsupport
