#pragma once
// A bank card of the Zota withdrawal channel as its row shows it: the title and the account
// number whose last four characters stay visible. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVApplicationWithdrawZotaBankCardModel : OVApplicationBaseModel {
  std::string bankId;
  std::string bankName;
  std::string bankAccountNumber;
  std::string name;
};

BOOST_DESCRIBE_STRUCT(OVApplicationWithdrawZotaBankCardModel, (OVApplicationBaseModel),
                      (bankId, bankName, bankAccountNumber, name))
