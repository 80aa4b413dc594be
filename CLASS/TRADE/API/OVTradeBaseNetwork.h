#pragma once
// The common ground of the trade services: every trade request names the trading account it acts
// on. Class operations only; any thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

class OVTradeBaseNetwork : public OVBaseNetwork {
 public:
  // "accountId" of the current trading account first, when it has one, then the given entries.
  static QDLParams mt_parms(const std::optional<QDLParams>& parms);
};
