#pragma once
// The order service: contract specification, market orders, closing, stop changes and pending
// orders of the current trading account. Class operations only; completions on the main thread.

#include "TRADE/API/OVTradeBaseNetwork.h"

#include <cstdint>

class OVTradeNetwork : public OVTradeBaseNetwork {
 public:
  // GET "/trade/symbol/info".
  static QDLTask getMTSymbolInfo(const Text& symbolCode, const ModelClass& modelClass, OVCompletionClosure completion);

  // Positions ---

  // POST "/trade/order/open". Side 1 sells, anything else buys. Empty stops and copy id are left out.
  static QDLTask openOrderWithSymbolCode(const Text& symbolCode, std::int64_t side, const Text& volume, const Text& price,
                                         const Text& sl, const Text& tp, const Text& copy, const ModelClass& modelClass,
                                         OVCompletionClosure completion);
  // POST "/trade/order/close".
  static QDLTask closePositionOrderWithOrderId(const std::optional<boost::json::value>& orderId, const Text& volume,
                                               const Text& price, const ModelClass& modelClass,
                                               OVCompletionClosure completion);
  // PUT "/trade/order/update"; an absent stop is sent as "0" (none).
  static QDLTask updateOrderWithOrderID(const std::optional<boost::json::value>& orderId, const Text& sl, const Text& tp,
                                        const ModelClass& modelClass, OVCompletionClosure completion);

  // Pending orders ---

  // POST "/trade/pending/add".
  static QDLTask addPendingOrderWithSymbolCode(const Text& symbolCode, std::int64_t side, const Text& volume,
                                               const Text& pendingPrice, const Text& sl, const Text& tp,
                                               const ModelClass& modelClass, OVCompletionClosure completion);
  // PUT "/trade/pending/cancel".
  static QDLTask cancelPendingOrderWithOrderId(const std::optional<boost::json::value>& orderId,
                                               const ModelClass& modelClass, OVCompletionClosure completion);
  // PUT "/trade/pending/update".
  static QDLTask updatePendingOrderWithOrderId(const std::optional<boost::json::value>& orderId,
                                               const Text& pendingPrice, const Text& sl, const Text& tp,
                                               const ModelClass& modelClass, OVCompletionClosure completion);
};
