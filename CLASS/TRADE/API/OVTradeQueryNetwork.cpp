#include "TRADE/API/OVTradeQueryNetwork.h"

namespace {

QDLTask get(const char* path, const QDLParams& p, const std::optional<OVModelClass>& modelClass,
            OVCompletionClosure completion) {
  return OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath(path), p, OVGETMODE, modelClass,
                                         std::move(completion));
}

// The history screens pass 0 for an open end and for the default paging, which the back end then
// chooses itself.
QDLParams pagedRange(double from, std::uint64_t page, std::uint64_t pageSize, double to) {
  QDLParams p = OVTradeBaseNetwork::mt_parms(std::nullopt);
  if (from != 0) p["from"] = from;
  if (to != 0) p["to"] = to;
  if (page != 0) p["page"] = page;
  if (pageSize != 0) p["pageSize"] = pageSize;
  return p;
}

}  // namespace

QDLTask OVTradeQueryNetwork::getHoldPositionListWithModelClass(const ModelClass& modelClass,
                                                               OVCompletionClosure completion) {
  return get("/trade/query/holdPositionRealtime/list", mt_parms(std::nullopt), modelClass, std::move(completion));
}

QDLTask OVTradeQueryNetwork::getHoldPositionDetail(const std::optional<boost::json::value>& orderId,
                                                   const ModelClass& modelClass, OVCompletionClosure completion) {
  return get("/trade/query/holdPosition/detail", mt_parms(QDLParams{{"orderId", orderId.value_or("")}}), modelClass,
             std::move(completion));
}

QDLTask OVTradeQueryNetwork::getClosePositionListFrom(double from, std::uint64_t page, std::uint64_t pageSize, double to,
                                                      const ModelClass& modelClass, OVCompletionClosure completion) {
  return get("/trade/query/closePosition/list", pagedRange(from, page, pageSize, to), modelClass,
             std::move(completion));
}

QDLTask OVTradeQueryNetwork::getClosePositionDetail(std::int64_t dealId, const ModelClass& modelClass,
                                                    OVCompletionClosure completion) {
  return get("/trade/query/closePosition/detail", mt_parms(QDLParams{{"dealId", dealId}}), modelClass,
             std::move(completion));
}

QDLTask OVTradeQueryNetwork::getPendingListWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion) {
  return get("/trade/query/pendingRealtime/list", mt_parms(std::nullopt), modelClass, std::move(completion));
}

QDLTask OVTradeQueryNetwork::getCapitalListFrom(double from, std::uint64_t page, std::uint64_t pageSize, double to,
                                                const ModelClass& modelClass, OVCompletionClosure completion) {
  return get("/trade/query/capitalFlow/list", pagedRange(from, page, pageSize, to), modelClass, std::move(completion));
}
