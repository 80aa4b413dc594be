#pragma once
// One withdrawal order: the detail of "/pay/withdraw/common/detail" and each row of the
// withdrawal records. Amounts are decimal text; times milliseconds since 1970. Plain value; main
// thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>

struct OVApplicationWithdrawRecordModel : OVApplicationBaseModel {
  std::string bankName;
  std::string cardNo;
  double createTime = 0;
  std::string exchangeRate;
  std::string exchangeRateMoney;
  std::string failReason;
  std::string handingFee;
  int64_t id = 0;
  std::string receiveCurrency;
  std::string receiveMoney;
  std::string status;  // status word
  bool cancelAble = false;  // an undo is still allowed
  std::string orderStatusName;
  std::string withdrawMoney;
  std::string withdrawActualMoney;
  std::string withdrawNo;
  double actualArriveTime = 0;

  // The bank and the card's tail as "Bank(7890)": a card of four characters or fewer is shown
  // whole, and without a bank name the tail stands alone.
  std::string u_bankNameCardNoString() const;
};

BOOST_DESCRIBE_STRUCT(OVApplicationWithdrawRecordModel, (OVApplicationBaseModel),
                      (bankName, cardNo, createTime, exchangeRate, exchangeRateMoney, failReason, handingFee, id,
                       receiveCurrency, receiveMoney, status, cancelAble, orderStatusName, withdrawMoney,
                       withdrawActualMoney, withdrawNo, actualArriveTime))
