#include "TRADE/API/OVTradeNetwork.h"

#include "NETWORK/NETWORK/OVRequestParms.h"

namespace {

using Text = OVTradeNetwork::Text;

const char* direction(std::int64_t side) { return side == 1 ? "SELL" : "BUY"; }

// What a market order and a pending order both carry, the price under the key each uses.
QDLParams newOrder(const Text& symbolCode, std::int64_t side, const Text& volume, const char* priceKey,
                   const Text& price) {
  QDLParams p = OVTradeBaseNetwork::mt_parms(std::nullopt);
  putIfGiven(p, "symbol", symbolCode);
  p["direction"] = direction(side);
  putIfGiven(p, "volume", volume);
  putIfGiven(p, priceKey, price);
  return p;
}

QDLTask send(const char* path, const QDLParams& p, const std::string& method,
             const std::optional<OVModelClass>& modelClass, OVCompletionClosure completion) {
  return OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath(path), p, method, modelClass,
                                         std::move(completion));
}

}  // namespace

QDLTask OVTradeNetwork::getMTSymbolInfo(const Text& symbolCode, const ModelClass& modelClass,
                                        OVCompletionClosure completion) {
  QDLParams p = mt_parms(std::nullopt);
  putIfGiven(p, "symbolCode", symbolCode);
  return send("/trade/symbol/info", p, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVTradeNetwork::openOrderWithSymbolCode(const Text& symbolCode, std::int64_t side, const Text& volume,
                                                const Text& price, const Text& sl, const Text& tp, const Text& copy,
                                                const ModelClass& modelClass, OVCompletionClosure completion) {
  QDLParams p = newOrder(symbolCode, side, volume, "price", price);
  putIfNotEmpty(p, "sl", sl);
  putIfNotEmpty(p, "tp", tp);
  putIfNotEmpty(p, "copyId", copy);
  return send("/trade/order/open", p, OVPOSTMODE, modelClass, std::move(completion));
}

QDLTask OVTradeNetwork::closePositionOrderWithOrderId(const std::optional<boost::json::value>& orderId,
                                                      const Text& volume, const Text& price,
                                                      const ModelClass& modelClass, OVCompletionClosure completion) {
  QDLParams p = mt_parms(std::nullopt);
  putIfGiven(p, "orderId", orderId);
  putIfGiven(p, "volume", volume);
  putIfGiven(p, "price", price);
  return send("/trade/order/close", p, OVPOSTMODE, modelClass, std::move(completion));
}

QDLTask OVTradeNetwork::updateOrderWithOrderID(const std::optional<boost::json::value>& orderId, const Text& sl,
                                               const Text& tp, const ModelClass& modelClass,
                                               OVCompletionClosure completion) {
  QDLParams p = mt_parms(std::nullopt);
  putIfGiven(p, "orderId", orderId);
  p["sl"] = sl.value_or("0");
  p["tp"] = tp.value_or("0");
  return send("/trade/order/update", p, OVPUTMODE, modelClass, std::move(completion));
}

QDLTask OVTradeNetwork::addPendingOrderWithSymbolCode(const Text& symbolCode, std::int64_t side, const Text& volume,
                                                      const Text& pendingPrice, const Text& sl, const Text& tp,
                                                      const ModelClass& modelClass, OVCompletionClosure completion) {
  QDLParams p = newOrder(symbolCode, side, volume, "pendingPrice", pendingPrice);
  putIfGiven(p, "sl", sl);
  putIfGiven(p, "tp", tp);
  return send("/trade/pending/add", p, OVPOSTMODE, modelClass, std::move(completion));
}

QDLTask OVTradeNetwork::cancelPendingOrderWithOrderId(const std::optional<boost::json::value>& orderId,
                                                      const ModelClass& modelClass, OVCompletionClosure completion) {
  QDLParams p = mt_parms(std::nullopt);
  putIfGiven(p, "orderId", orderId);
  return send("/trade/pending/cancel", p, OVPUTMODE, modelClass, std::move(completion));
}

QDLTask OVTradeNetwork::updatePendingOrderWithOrderId(const std::optional<boost::json::value>& orderId,
                                                      const Text& pendingPrice, const Text& sl, const Text& tp,
                                                      const ModelClass& modelClass, OVCompletionClosure completion) {
  QDLParams p = mt_parms(std::nullopt);
  putIfGiven(p, "orderId", orderId);
  putIfGiven(p, "pendingPrice", pendingPrice);
  putIfGiven(p, "sl", sl);
  putIfGiven(p, "tp", tp);
  return send("/trade/pending/update", p, OVPUTMODE, modelClass, std::move(completion));
}
