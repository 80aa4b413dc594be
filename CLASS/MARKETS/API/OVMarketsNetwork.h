#pragma once
// The market-data service: catalogue, paged symbol lists, latest prices, the watch list, symbol
// detail payloads, rise and fall statistics, bars and the time-share line, and the user's holdings
// in one symbol. Class operations only; most add the current trading account. Completions on the
// main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class OVMarketsNetwork : public OVBaseNetwork {
 public:
  // Catalogue and lists ---

  // GET "/market/symbol/industry", no parameters at all.
  static QDLTask getMarketSymbolIndustryWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/symbol/category/list".
  static QDLTask getAllCategorySymbolListWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/market/symbol/page". A missing category code sends nothing and fails.
  static QDLTask getSymbolListWithCategoryCode(const Text& categoryCode, const Text& symbolCode, const Text& industryCode,
                                               const Text& orderByFiled, std::int64_t pageNo, std::int64_t pageSize,
                                               const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/market/symbol/price" with the codes joined by ",".
  static QDLTask getSymbolsPriceWithSymbolsString(const std::optional<std::vector<std::string>>& symbols,
                                                  const ModelClass& modelClass, OVCompletionClosure completion);

  // Watch list ---

  static QDLTask getWatchListWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
  // PUT "/market/watchlist/update" with the codes joined by ","; no account.
  static QDLTask updateWatchList(const std::vector<std::string>& symbolCodes, const ModelClass& modelClass,
                                 OVCompletionClosure completion);

  // One symbol ---

  static QDLTask getMarketSymbolNewDetailWithModelClass(const ModelClass& modelClass, const Text& symbolCode,
                                                        OVCompletionClosure completion);
  static QDLTask getSymbolInfoWithSymbolCode(const Text& symbolCode, const ModelClass& modelClass,
                                             OVCompletionClosure completion);
  // No account.
  static QDLTask getRiseFallListWithModelClass(const ModelClass& modelClass, const Text& symbolCode,
                                               OVCompletionClosure completion);
  static QDLTask getHoldingAndPendingListWithModelClass(const ModelClass& modelClass, const Text& symbol,
                                                        OVCompletionClosure completion);
  // `cursor` 0 asks for the newest bars and is not sent.
  static QDLTask getKLineWithSymbolCode(const Text& symbolCode, const Text& type, double cursor,
                                        const ModelClass& modelClass, OVCompletionClosure completion);
  static QDLTask getTimeSharingDiagramWithSymbolCode(const Text& symbolCode, const ModelClass& modelClass,
                                                     OVCompletionClosure completion);

  // 1 when the quote display asks for each symbol's time-share line, else 0.
  static std::int64_t openTimeSharingDiagram();
};
