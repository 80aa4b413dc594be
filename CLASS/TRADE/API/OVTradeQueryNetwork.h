#pragma once
// The trade query service: open positions, pending orders, closed deals and funds records of the
// current trading account. Class operations only; completions on the main thread.

#include "TRADE/API/OVTradeBaseNetwork.h"

#include <cstdint>

class OVTradeQueryNetwork : public OVTradeBaseNetwork {
 public:
  // GET "/trade/query/holdPositionRealtime/list".
  static QDLTask getHoldPositionListWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/trade/query/holdPosition/detail"; an absent id is sent as the empty text.
  static QDLTask getHoldPositionDetail(const std::optional<boost::json::value>& orderId, const ModelClass& modelClass,
                                       OVCompletionClosure completion);
  // GET "/trade/query/closePosition/list"; each of from, page, page size and to only when not 0.
  static QDLTask getClosePositionListFrom(double from, std::uint64_t page, std::uint64_t pageSize, double to,
                                          const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/trade/query/closePosition/detail".
  static QDLTask getClosePositionDetail(std::int64_t dealId, const ModelClass& modelClass,
                                        OVCompletionClosure completion);
  // GET "/trade/query/pendingRealtime/list".
  static QDLTask getPendingListWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/trade/query/capitalFlow/list"; parameters as the closed-deal list.
  static QDLTask getCapitalListFrom(double from, std::uint64_t page, std::uint64_t pageSize, double to,
                                    const ModelClass& modelClass, OVCompletionClosure completion);
};
