#pragma once
// The user's saved bank account of the ZOTA channel ("/pay/withdraw/zota/account/check"): holder,
// bank, account number and the fields of Japan (katakana name, branch, account type) and India
// (IFSC code). Shown by the payee summary and prefilled into the payee form. Plain value; main
// thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>

struct OVApplicationWithdrawZotaInfoModel : OVApplicationBaseModel {
  std::string name;
  std::string nameInKatakana;
  int64_t bankId = 0;
  std::string bankName;
  std::string bankBranch;
  std::string bankAccountType;  // code, sent back as "bankAccountType"
  std::string bankAccountTypeDesc;
  std::string bankAccountNumber;
  std::string bankRoutingNumber;  // IFSC
};

BOOST_DESCRIBE_STRUCT(OVApplicationWithdrawZotaInfoModel, (OVApplicationBaseModel),
                      (name, nameInKatakana, bankId, bankName, bankBranch, bankAccountType, bankAccountTypeDesc,
                       bankAccountNumber, bankRoutingNumber))
