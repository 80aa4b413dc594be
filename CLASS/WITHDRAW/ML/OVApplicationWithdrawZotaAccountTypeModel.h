#pragma once
// One bank account type (code and display text), of the ZOTA and the EPAY account type lists.
// Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVApplicationWithdrawZotaAccountTypeModel : OVApplicationBaseModel {
  std::string accountType;  // sent as "bankAccountType"
  std::string accountTypeDesc;
};

BOOST_DESCRIBE_STRUCT(OVApplicationWithdrawZotaAccountTypeModel, (OVApplicationBaseModel),
                      (accountType, accountTypeDesc))
