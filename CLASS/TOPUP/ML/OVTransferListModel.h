#pragma once
// A bank remittance order: the manual deposit order plus the receiving account (used only when the
// server sends no receiver rows) and the payer's transfer as last reported. One instance is shared
// by the order screen and the proof form, which writes the report back into it. Plain value;
// main thread.

#include "TOPUP/ML/OVApplicationBaseTransferModel.h"

#include <string>

struct OVTransferListModel : OVApplicationBaseTransferModel {
  std::string receiptAccountName;
  std::string receiptCardNo;
  std::string receiptBank;
  std::string receiptBranch;
  std::string swiftCode;
  std::string ifscCode;
  std::string userName;
  std::string userCardNo;
  std::string userActualMoney;
  double userTime = 0;  // milliseconds since 1970; 0 none
};

BOOST_DESCRIBE_STRUCT(OVTransferListModel, (OVApplicationBaseTransferModel),
                      (receiptAccountName, receiptCardNo, receiptBank, receiptBranch, swiftCode, ifscCode, userName,
                       userCardNo, userActualMoney, userTime))
