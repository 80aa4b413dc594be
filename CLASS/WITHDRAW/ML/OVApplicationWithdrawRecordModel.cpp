#include "WITHDRAW/ML/OVApplicationWithdrawRecordModel.h"

#include "WITHDRAW/ML/OVWithdrawCardTail.h"

std::string OVApplicationWithdrawRecordModel::u_bankNameCardNoString() const {
  const std::string tail = OVWithdrawCardTail(cardNo);
  return bankName.empty() ? tail : bankName + " (" + tail + ")";
}
