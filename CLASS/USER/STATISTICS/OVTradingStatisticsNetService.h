#pragma once
// The trading statistics service: one class operation per endpoint. Completions on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

class OVTradingStatisticsNetService : public OVBaseNetwork {
 public:
  // GET "/trade/query/statistic" with the current trading account's "accountId" (none without one).
  static QDLTask getStatisticsWithModelClass(const std::optional<OVModelClass>& modelClass,
                                             OVCompletionClosure completion);
};
