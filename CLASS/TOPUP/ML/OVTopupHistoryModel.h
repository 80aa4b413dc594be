#pragma once
// One deposit order of any channel as the deposit records list it ("/pay/order/orderList").
// Plain value held by the records list; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVTopupHistoryModel : OVApplicationBaseModel {
  std::string orderNo;
  std::string orderMoney;       // decimal text
  double orderTime = 0;         // milliseconds since 1970
  std::string orderStatus;      // status word, e.g. "SUCCESS"
  std::string orderStatusName;  // the server's display text
  std::string channelName;
  std::string payChannel;  // mapped, never shown
};

BOOST_DESCRIBE_STRUCT(OVTopupHistoryModel, (OVApplicationBaseModel),
                      (orderNo, orderMoney, orderTime, orderStatus, orderStatusName, channelName, payChannel))
