#pragma once
// Stand-in for the copy-trading service until it lands: only the calls the session manager and the
// Home tab make. Class operations only; completions on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <cstdint>
#include <string>

class OVMasterNetwork : public OVBaseNetwork {
 public:
  // GET "/follow/master/mine": the user's own master profile.
  static QDLTask geniusInfoMineWithModelClass(const std::optional<OVModelClass>& modelClass,
                                              OVCompletionClosure completion);
  // GET "/follow/master/masterAlternativeProgress": the user's progress records, this week's first
  // and this month's second.
  static QDLTask geniusAlternativeProgressWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                         OVCompletionClosure completion);
  // GET "/follow/order/orderList": "pageNum" and "pageSize", "category" and "orderCondition" only
  // when not empty; a page of published orders.
  static QDLTask followListWithModelClass(const std::optional<OVModelClass>& modelClass, const std::string& category,
                                          const std::string& orderCondition, std::int64_t pageNo,
                                          std::int64_t pageSize, OVCompletionClosure completion);
  // GET "/follow/master/masterEject": the user's new weekly or monthly master result.
  static QDLTask geniusEjectWithModelClass(const std::optional<OVModelClass>& modelClass,
                                           OVCompletionClosure completion);
  // GET "/follow/master/profitRankingPopup": the user's daily profit-ranking result.
  static QDLTask getProfitRankingPopupWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                     OVCompletionClosure completion);
};
