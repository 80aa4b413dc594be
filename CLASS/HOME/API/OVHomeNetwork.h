#pragma once
// The home feature's REST service: notices, analysis lists, per-symbol subscription switches,
// likes and recommended symbols. Class operations only; each completion receives every answer,
// failed or not, on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <cstdint>
#include <string>
#include <vector>

// Posted after a 200 answer to a "NEWS_ANALYSIS" switch change: {"name": symbol, "enable": status}.
inline constexpr const char* kMarketAnalyseSubscribeNotification = "kMarketAnalyseSubscribeNotification";

class OVHomeNetwork : public OVBaseNetwork {
 public:
  // GET "/front/message/notice/index": the announcements.
  static QDLTask getNoticeListWithModelClass(const std::optional<OVModelClass>& modelClass,
                                             OVCompletionClosure completion);
  // GET "/news/analysis/list": "pageNo", "pageSize", "categoryCode" only when not empty.
  static QDLTask getAnalyzeListWithModelClassCategoryCode(const std::optional<OVModelClass>& modelClass,
                                                          const std::string& categoryCode, std::int64_t pageNo,
                                                          std::int64_t pageSize, OVCompletionClosure completion);
  // GET "/news/analysis/listBySymbolCode": "pageNo", "pageSize", "symbolCode" only when not empty.
  static QDLTask getAnalyzeListWithModelClassSymbolCode(const std::optional<OVModelClass>& modelClass,
                                                        const std::string& symbolCode, std::int64_t pageNo,
                                                        std::int64_t pageSize, OVCompletionClosure completion);
  // PUT "/common/switch/updateSymbolSwitch": "symbolCode", "status" ENABLE/DISABLE, "type" when
  // not empty. The completion may be empty.
  static QDLTask updateCommonSwitchWithSymbol(const std::string& symbolCode, const std::string& type, bool status,
                                              OVCompletionClosure completion);
  // GET "/common/switch/getSymbolSwitch": "symbolCode" and "types" joined by ",".
  static QDLTask getCommonSwitchWithSymbol(const std::string& symbolCode, const std::vector<std::string>& types,
                                           OVCompletionClosure completion);
  // GET "/social/support": "supportId", "type" ("ANALYSIS" or "NEWS") and "supportFlag".
  static QDLTask socialSupportWithSupportId(std::int64_t supportId, bool flag, const std::string& type,
                                            OVCompletionClosure completion);
  // GET "/market/symbol/recommend" with the current account's "accountId" when it has one.
  static QDLTask getRevenuRankingWithCompletionBlock(OVCompletionClosure completion);
};
