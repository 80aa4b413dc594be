#pragma once
// The detail of one deposit order as "/pay/order/orderDetail" gives it: amounts as decimal texts
// (USD unless named otherwise), the expected minutes until the money arrives, and the status word.
// Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>

struct OVApplicationTopupOrderDetailModel : OVApplicationBaseModel {
  std::string currencyType;  // what the customer paid in; "USD" means no conversion
  std::string paymentMoney;  // charged, in currencyType
  std::string orderMoney;
  int64_t expectReceiptTime = 0;  // minutes
  std::string failReason;
  std::string handingFee;
  std::string handingFeeRate;  // percent, without the sign
  int64_t idField = 0;         // "idField", else "id"
  std::string orderNo;
  std::string orderRecharge;  // what reaches the trading account
  std::string orderStatus;

  static foundation::ModelKeyTable mappingTable() { return {{"idField", {"idField", "id"}}}; }
};

BOOST_DESCRIBE_STRUCT(OVApplicationTopupOrderDetailModel, (OVApplicationBaseModel),
                      (currencyType, paymentMoney, orderMoney, expectReceiptTime, failReason, handingFee,
                       handingFeeRate, idField, orderNo, orderRecharge, orderStatus))
