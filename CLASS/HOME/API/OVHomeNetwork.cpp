#include "HOME/API/OVHomeNetwork.h"

#include "Foundation/NotificationCenter.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"

namespace {

QDLParams pageParms(std::int64_t pageNo, std::int64_t pageSize, const char* key, const std::string& value) {
  QDLParams parms{{"pageNo", pageNo}, {"pageSize", pageSize}};
  if (!value.empty()) parms[key] = value;
  return parms;
}

}  // namespace

QDLTask OVHomeNetwork::getNoticeListWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                   OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/front/message/notice/index"), std::nullopt, OVGETMODE, modelClass,
                          std::move(completion));
}

QDLTask OVHomeNetwork::getAnalyzeListWithModelClassCategoryCode(const std::optional<OVModelClass>& modelClass,
                                                                const std::string& categoryCode, std::int64_t pageNo,
                                                                std::int64_t pageSize, OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/news/analysis/list"), pageParms(pageNo, pageSize, "categoryCode", categoryCode),
                          OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVHomeNetwork::getAnalyzeListWithModelClassSymbolCode(const std::optional<OVModelClass>& modelClass,
                                                              const std::string& symbolCode, std::int64_t pageNo,
                                                              std::int64_t pageSize, OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/news/analysis/listBySymbolCode"),
                          pageParms(pageNo, pageSize, "symbolCode", symbolCode), OVGETMODE, modelClass,
                          std::move(completion));
}

QDLTask OVHomeNetwork::updateCommonSwitchWithSymbol(const std::string& symbolCode, const std::string& type, bool status,
                                                    OVCompletionClosure completion) {
  const std::string statusText = status ? "ENABLE" : "DISABLE";
  QDLParams parms{{"symbolCode", symbolCode}, {"status", statusText}};
  if (!type.empty()) parms["type"] = type;
  return doRequestWithUrl(urlWithSuffixPath("/common/switch/updateSymbolSwitch"), parms, OVPUTMODE, std::nullopt,
                          [symbolCode, type, statusText, completion = std::move(completion)](const OVResponse& response) {
                            if (response.responseCode == 200 && type == "NEWS_ANALYSIS") {
                              foundation::NotificationCenter::defaultCenter().post(
                                  kMarketAnalyseSubscribeNotification, nullptr,
                                  boost::json::object{{"name", symbolCode}, {"enable", statusText}});
                            }
                            if (completion) completion(response);
                          });
}

QDLTask OVHomeNetwork::getCommonSwitchWithSymbol(const std::string& symbolCode, const std::vector<std::string>& types,
                                                 OVCompletionClosure completion) {
  std::string joined;
  for (const auto& type : types) joined += (joined.empty() ? "" : ",") + type;
  return doRequestWithUrl(urlWithSuffixPath("/common/switch/getSymbolSwitch"),
                          QDLParams{{"symbolCode", symbolCode}, {"types", joined}}, OVGETMODE, std::nullopt,
                          std::move(completion));
}

QDLTask OVHomeNetwork::socialSupportWithSupportId(std::int64_t supportId, bool flag, const std::string& type,
                                                  OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/social/support"),
                          QDLParams{{"supportId", supportId}, {"type", type}, {"supportFlag", flag}}, OVGETMODE,
                          std::nullopt, std::move(completion));
}

QDLTask OVHomeNetwork::getRevenuRankingWithCompletionBlock(OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/market/symbol/recommend"), assembleAccountWithParms(std::nullopt),
                          OVGETMODE, OVModelClass::of<OVMarketsSymbolModel>(), std::move(completion));
}
