#pragma once
// The server's preview of a withdrawal ("/pay/withdraw/common/calcOrder"): the payee's bank and
// card, the fee, the amount converted after the fee and what the payee receives in which
// currency. Every value is text. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVApplicationWithdrawCalcuteModel : OVApplicationBaseModel {
  std::string cardBank;
  std::string cardNo;
  std::string exchangeRate;
  std::string exchangeRateMoney;
  std::string fee;  // USD
  std::string receiveCurrency;
  std::string receiveMoney;
  std::string withdrawMoney;
  std::string withdrawActualMoney;  // USD, after the fee
};

BOOST_DESCRIBE_STRUCT(OVApplicationWithdrawCalcuteModel, (OVApplicationBaseModel),
                      (cardBank, cardNo, exchangeRate, exchangeRateMoney, fee, receiveCurrency, receiveMoney,
                       withdrawMoney, withdrawActualMoney))
