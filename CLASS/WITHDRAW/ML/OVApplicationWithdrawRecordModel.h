#pragma once
// Stand-in until the withdrawal records land: one withdrawal order with the fields the funds
// record row reads. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVApplicationWithdrawRecordModel : OVApplicationBaseModel {
  std::string bankName;
  std::string cardNo;
  std::string withdrawMoney;  // decimal text
  double createTime = 0;      // milliseconds since 1970
  std::string status;         // status word
  std::string orderStatusName;
  std::string withdrawNo;
  bool cancelAble = false;

  // The bank and the card's last four characters as "Bank(7890)"; a card shorter than five is
  // shown whole, and without a bank name the card part stands alone.
  std::string u_bankNameCardNoString() const {
    const std::string card = cardNo.size() < 5 ? cardNo : cardNo.substr(cardNo.size() - 4);
    return bankName.empty() ? card : bankName + "(" + card + ")";
  }
};

BOOST_DESCRIBE_STRUCT(OVApplicationWithdrawRecordModel, (OVApplicationBaseModel),
                      (bankName, cardNo, withdrawMoney, createTime, status, orderStatusName, withdrawNo, cancelAble))
