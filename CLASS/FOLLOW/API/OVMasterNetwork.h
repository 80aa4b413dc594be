#pragma once
// The one REST service of copy trading and the master rankings: every request under "/follow/".
// Class operations only, no state; each builds its parameters, hands them to the base client and
// returns its task. The "/follow/" lists page with "pageNum" and "pageSize" whatever the argument
// is called. Completions arrive on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <cstdint>
#include <optional>
#include <string>

class OVMasterNetwork : public OVBaseNetwork {
 public:
  // Published orders ---
  // GET "/follow/order/orderList": "category" and "orderCondition" only when not empty.
  static QDLTask followListWithModelClass(const ModelClass& modelClass, const std::string& category,
                                          const std::string& orderCondition, std::int64_t pageNo,
                                          std::int64_t pageSize, OVCompletionClosure completion);
  // GET "/follow/order/orderListBySymbolCode": "symbolCode" whenever one is given, empty or not.
  static QDLTask followListWithModelClass(const ModelClass& modelClass, const std::optional<std::string>& symbolCode,
                                          std::int64_t pageNo, std::int64_t pageSize, OVCompletionClosure completion);
  // GET "/follow/order/masterOrderList" with "type" "NEW": a master's open published orders.
  static QDLTask geniusLatestOrderListWithModelClass(const ModelClass& modelClass, std::int64_t pageNum,
                                                     std::int64_t pageSize, const std::string& geniusId,
                                                     OVCompletionClosure completion);
  // The same with "type" "HISTORY": the closed ones.
  static QDLTask geniusHistoryOrderListWithModelClass(const ModelClass& modelClass, std::int64_t pageNum,
                                                      std::int64_t pageSize, const std::string& geniusId,
                                                      OVCompletionClosure completion);
  // GET "/follow/order/orderDetail" with "followOrderId".
  static QDLTask geniusOrderDetailWithModelClass(const ModelClass& modelClass, const std::string& orderId,
                                                 OVCompletionClosure completion);
  // POST "/follow/order/mineOrder": the user's published orders (`type` true) or copied ones.
  static QDLTask geniusMyOrderListWithModelClass(const ModelClass& modelClass, bool type, std::int64_t pageNum,
                                                 std::int64_t pageSize, OVCompletionClosure completion);
  // POST "/follow/order/publishOrder": publishes an open position of the current trading account
  // ("accountId" empty when there is none).
  static QDLTask geniusPushOrderWithId(const std::string& openOrderId, OVCompletionClosure completion);
  // GET "/follow/order/followBonus" with "volume"; the copy sheet computes its cashback itself.
  static QDLTask geniusBonusWithVolume(const std::string& volume, OVCompletionClosure completion);

  // Masters and rankings ---
  // GET "/follow/master/masterRankingList": "rankingRequest" "WEEK" or "MONTH".
  static QDLTask geniusRankingList(const ModelClass& modelClass, const std::string& type,
                                   OVCompletionClosure completion);
  // GET "/follow/master/profitRankingDate": the selectable days.
  static QDLTask getProfitTimeWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/follow/master/profitRankingList": one day's ranking, "daysAgo" as decimal text.
  static QDLTask profitRankingList(const ModelClass& modelClass, std::int64_t daysAgo, std::int64_t pageNo,
                                   std::int64_t pageSize, OVCompletionClosure completion);
  // GET "/follow/master/masterInfo": "masterUserId" (empty when none), "masterType" only when not empty.
  static QDLTask geniusGeniusInfo(const ModelClass& modelClass, const std::optional<std::string>& geniusId,
                                  const std::optional<std::string>& masterType, OVCompletionClosure completion);
  // GET "/follow/master/masterEject": the user's new weekly or monthly master result.
  static QDLTask geniusEjectWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/follow/master/profitRankingPopup": the user's daily profit-ranking result.
  static QDLTask getProfitRankingPopupWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/follow/master/beMasterHistory": "masterType" "MONTH" or "WEEK".
  static QDLTask beGeniusHistoryWithModelClass(const ModelClass& modelClass, bool isMonth, std::int64_t pageNo,
                                               std::int64_t pageSize, OVCompletionClosure completion);
  // GET "/follow/master/masterAlternativeProgress": this week's record first, this month's second.
  static QDLTask geniusAlternativeProgressWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/follow/master/mine": the user's own master flags.
  static QDLTask geniusInfoMineWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/follow/likeMaster/followList": the masters the user watches.
  static QDLTask focusListWithModelClass(const ModelClass& modelClass, std::int64_t pageNum, std::int64_t pageSize,
                                         OVCompletionClosure completion);
  // GET "/follow/likeMaster/follow": "followFlag" 1 starts watching, 0 stops.
  static QDLTask focusGeniusWithfollowFlag(bool followFlag, const std::string& masterUserId,
                                           OVCompletionClosure completion);
};
