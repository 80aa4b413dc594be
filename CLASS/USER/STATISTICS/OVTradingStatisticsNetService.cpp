#include "USER/STATISTICS/OVTradingStatisticsNetService.h"

QDLTask OVTradingStatisticsNetService::getStatisticsWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                                   OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/trade/query/statistic"), assembleAccountWithParms(std::nullopt), OVGETMODE,
                          modelClass, std::move(completion));
}
