#pragma once
// The market-movers statistics service: rankings by type, the paged fluctuation timeline and the
// categories of the rankings. Class operations only; all GET, completing on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <cstdint>
#include <optional>
#include <string>

class OVMarketsTrackingNetwork : public OVBaseNetwork {
 public:
  // "/ai/statistics/list": "type", "category" only when not empty, and the current account.
  static QDLTask getAIListWithType(const std::string& type, const std::string& category, const ModelClass& modelClass,
                                   OVCompletionClosure completion);
  // "/ai/statistics/marketFluctuationList": a page of the timeline, newest first, and the account.
  static QDLTask getmarketFluctuationListWithPageNo(std::int64_t pageNo, std::int64_t pageSize,
                                                    const ModelClass& modelClass, OVCompletionClosure completion);
  // "/ai/statistics/categoryList", without any parameter.
  static QDLTask getCategoryListWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
};
