#include "MARKETS/API/OVMarketsNetwork.h"

#include "Foundation/Dispatch.h"
#include "MARKETS/OTHER/OVMaketsSettingManager.h"

namespace {

using Text = OVMarketsNetwork::Text;

bool present(const Text& t) { return t && !t->empty(); }

std::string joined(const std::vector<std::string>& codes) {
  std::string out;
  for (const auto& c : codes) {
    if (!out.empty()) out += ',';
    out += c;
  }
  return out;
}

// A request missing a value the back end needs is not sent: the caller hears the failure
// envelope on the main queue, as from any failed request.
QDLTask refuse(OVCompletionClosure completion) {
  dispatch::main().async([completion = std::move(completion)] {
    if (completion) completion(OVResponse::failure());
  });
  return nullptr;
}

QDLTask get(const char* path, const QDLParams& parms, const std::optional<OVModelClass>& modelClass,
            OVCompletionClosure completion) {
  return OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath(path), parms, OVGETMODE, modelClass,
                                         std::move(completion));
}

}  // namespace

std::int64_t OVMarketsNetwork::openTimeSharingDiagram() {
  const auto& settings = OVMaketsSettingManager::shared();
  if (settings.showUpdateTime) return 1;
  return settings.listStyle == 2 || settings.listStyle == 3 ? 1 : 0;
}

QDLTask OVMarketsNetwork::getMarketSymbolIndustryWithModelClass(const ModelClass& modelClass,
                                                                OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/market/symbol/industry"), std::nullopt, OVGETMODE, modelClass,
                          std::move(completion));
}

QDLTask OVMarketsNetwork::getAllCategorySymbolListWithModelClass(const ModelClass& modelClass,
                                                                 OVCompletionClosure completion) {
  return get("/symbol/category/list", assembleAccountWithParms(std::nullopt), modelClass, std::move(completion));
}

QDLTask OVMarketsNetwork::getSymbolListWithCategoryCode(const Text& categoryCode, const Text& symbolCode,
                                                        const Text& industryCode, const Text& orderByFiled,
                                                        std::int64_t pageNo, std::int64_t pageSize,
                                                        const ModelClass& modelClass, OVCompletionClosure completion) {
  if (!present(categoryCode)) return refuse(std::move(completion));
  QDLParams p = assembleAccountWithParms(std::nullopt);
  p["categoryCode"] = *categoryCode;
  p["openTimeSharingDiagram"] = openTimeSharingDiagram();
  p["pageNo"] = std::to_string(pageNo);
  p["pageSize"] = std::to_string(pageSize);
  if (symbolCode) p["symbolCode"] = *symbolCode;
  if (present(industryCode)) p["industryCode"] = *industryCode;
  if (present(orderByFiled)) p["orderByFiled"] = *orderByFiled;
  return get("/market/symbol/page", p, modelClass, std::move(completion));
}

QDLTask OVMarketsNetwork::getSymbolsPriceWithSymbolsString(const std::optional<std::vector<std::string>>& symbols,
                                                           const ModelClass& modelClass, OVCompletionClosure completion) {
  return get("/market/symbol/price",
             assembleAccountWithParms(QDLParams{{"symbolCodeList", symbols ? joined(*symbols) : std::string()}}),
             modelClass, std::move(completion));
}

QDLTask OVMarketsNetwork::getWatchListWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion) {
  return get("/market/watchlist", assembleAccountWithParms(QDLParams{{"openTimeSharingDiagram", openTimeSharingDiagram()}}),
             modelClass, std::move(completion));
}

QDLTask OVMarketsNetwork::updateWatchList(const std::vector<std::string>& symbolCodes, const ModelClass& modelClass,
                                          OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/market/watchlist/update"), QDLParams{{"watchlist", joined(symbolCodes)}},
                          OVPUTMODE, modelClass, std::move(completion));
}

QDLTask OVMarketsNetwork::getMarketSymbolNewDetailWithModelClass(const ModelClass& modelClass, const Text& symbolCode,
                                                                 OVCompletionClosure completion) {
  if (!present(symbolCode)) return refuse(std::move(completion));
  return get("/market/symbol/newDetail", assembleAccountWithParms(QDLParams{{"symbolCode", *symbolCode}}), modelClass,
             std::move(completion));
}

QDLTask OVMarketsNetwork::getSymbolInfoWithSymbolCode(const Text& symbolCode, const ModelClass& modelClass,
                                                      OVCompletionClosure completion) {
  return get("/symbol/symbol/info", assembleAccountWithParms(QDLParams{{"symbolCode", symbolCode.value_or("")}}),
             modelClass, std::move(completion));
}

QDLTask OVMarketsNetwork::getRiseFallListWithModelClass(const ModelClass& modelClass, const Text& symbolCode,
                                                        OVCompletionClosure completion) {
  if (!present(symbolCode)) return refuse(std::move(completion));
  return get("/market/symbol/riseFallList", QDLParams{{"symbolCode", *symbolCode}}, modelClass, std::move(completion));
}

QDLTask OVMarketsNetwork::getHoldingAndPendingListWithModelClass(const ModelClass& modelClass, const Text& symbol,
                                                                 OVCompletionClosure completion) {
  return get("/trade/query/holdingAndPending", assembleAccountWithParms(QDLParams{{"symbol", symbol.value_or("")}}),
             modelClass, std::move(completion));
}

QDLTask OVMarketsNetwork::getKLineWithSymbolCode(const Text& symbolCode, const Text& type, double cursor,
                                                 const ModelClass& modelClass, OVCompletionClosure completion) {
  if (!present(symbolCode) || !present(type)) return refuse(std::move(completion));
  QDLParams p = assembleAccountWithParms(QDLParams{{"symbolCode", *symbolCode}, {"type", *type}});
  if (cursor != 0) p["cursor"] = cursor;
  return get("/market/kLine", p, modelClass, std::move(completion));
}

QDLTask OVMarketsNetwork::getTimeSharingDiagramWithSymbolCode(const Text& symbolCode, const ModelClass& modelClass,
                                                              OVCompletionClosure completion) {
  if (!present(symbolCode)) return refuse(std::move(completion));
  return get("/market/timeSharingDiagram", assembleAccountWithParms(QDLParams{{"symbolCode", *symbolCode}}), modelClass,
             std::move(completion));
}
