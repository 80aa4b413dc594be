#include "TRADE/API/OVTradeNetwork.h"

namespace {

using Text = OVTradeNetwork::Text;

void putGiven(QDLParams& p, const char* key, const Text& value) {
  if (value) p[key] = *value;
}
void putNotEmpty(QDLParams& p, const char* key, const Text& value) {
  if (value && !value->empty()) p[key] = *value;
}
void putGiven(QDLParams& p, const char* key, const std::optional<boost::json::value>& value) {
  if (value) p[key] = *value;
}
const char* direction(std::int64_t side) { return side == 1 ? "SELL" : "BUY"; }

QDLTask send(const char* path, const QDLParams& p, const std::string& method,
             const std::optional<OVModelClass>& modelClass, OVCompletionClosure completion) {
  return OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath(path), p, method, modelClass,
                                         std::move(completion));
}

}  // namespace

QDLTask OVTradeNetwork::getMTSymbolInfo(const Text& symbolCode, const ModelClass& modelClass,
                                        OVCompletionClosure completion) {
  QDLParams p = mt_parms(std::nullopt);
  putGiven(p, "symbolCode", symbolCode);
  return send("/trade/symbol/info", p, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVTradeNetwork::openOrderWithSymbolCode(const Text& symbolCode, std::int64_t side, const Text& volume,
                                                const Text& price, const Text& sl, const Text& tp, const Text& copy,
                                                const ModelClass& modelClass, OVCompletionClosure completion) {
  QDLParams p = mt_parms(std::nullopt);
  putGiven(p, "symbol", symbolCode);
  p["direction"] = direction(side);
  putGiven(p, "volume", volume);
  putGiven(p, "price", price);
  putNotEmpty(p, "sl", sl);
  putNotEmpty(p, "tp", tp);
  putNotEmpty(p, "copyId", copy);
  return send("/trade/order/open", p, OVPOSTMODE, modelClass, std::move(completion));
}

QDLTask OVTradeNetwork::closePositionOrderWithOrderId(const std::optional<boost::json::value>& orderId,
                                                      const Text& volume, const Text& price,
                                                      const ModelClass& modelClass, OVCompletionClosure completion) {
  QDLParams p = mt_parms(std::nullopt);
  putGiven(p, "orderId", orderId);
  putGiven(p, "volume", volume);
  putGiven(p, "price", price);
  return send("/trade/order/close", p, OVPOSTMODE, modelClass, std::move(completion));
}

QDLTask OVTradeNetwork::updateOrderWithOrderID(const std::optional<boost::json::value>& orderId, const Text& sl,
                                               const Text& tp, const ModelClass& modelClass,
                                               OVCompletionClosure completion) {
  QDLParams p = mt_parms(std::nullopt);
  putGiven(p, "orderId", orderId);
  p["sl"] = sl.value_or("0");
  p["tp"] = tp.value_or("0");
  return send("/trade/order/update", p, OVPUTMODE, modelClass, std::move(completion));
}

QDLTask OVTradeNetwork::addPendingOrderWithSymbolCode(const Text& symbolCode, std::int64_t side, const Text& volume,
                                                      const Text& pendingPrice, const Text& sl, const Text& tp,
                                                      const ModelClass& modelClass, OVCompletionClosure completion) {
  QDLParams p = mt_parms(std::nullopt);
  putGiven(p, "symbol", symbolCode);
  p["direction"] = direction(side);
  putGiven(p, "volume", volume);
  putGiven(p, "pendingPrice", pendingPrice);
  putGiven(p, "sl", sl);
  putGiven(p, "tp", tp);
  return send("/trade/pending/add", p, OVPOSTMODE, modelClass, std::move(completion));
}

QDLTask OVTradeNetwork::cancelPendingOrderWithOrderId(const std::optional<boost::json::value>& orderId,
                                                      const ModelClass& modelClass, OVCompletionClosure completion) {
  QDLParams p = mt_parms(std::nullopt);
  putGiven(p, "orderId", orderId);
  return send("/trade/pending/cancel", p, OVPUTMODE, modelClass, std::move(completion));
}

QDLTask OVTradeNetwork::updatePendingOrderWithOrderId(const std::optional<boost::json::value>& orderId,
                                                      const Text& pendingPrice, const Text& sl, const Text& tp,
                                                      const ModelClass& modelClass, OVCompletionClosure completion) {
  QDLParams p = mt_parms(std::nullopt);
  putGiven(p, "orderId", orderId);
  putGiven(p, "pendingPrice", pendingPrice);
  putGiven(p, "sl", sl);
  putGiven(p, "tp", tp);
  return send("/trade/pending/update", p, OVPUTMODE, modelClass, std::move(completion));
}
