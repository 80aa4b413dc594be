#pragma once
// The economic calendar's REST service: a day's releases, one release's detail, the filter
// categories, and setting or cancelling a reminder. No state; main thread only.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <cstdint>
#include <optional>
#include <string>

class OVApplicationFCNetService : public OVBaseNetwork {
 public:
  // GET "/calendar/economic/list": "from" and "to" as given (milliseconds as text), the page, and
  // each filter only when it is non-empty.
  static QDLTask getFinancialCalendarListWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                        const std::string& endTime, const std::string& startTime,
                                                        const std::optional<std::string>& countryCategoryCode,
                                                        const std::optional<std::string>& levelCategoryCode,
                                                        std::int64_t pageNo, std::int64_t pageSize,
                                                        OVCompletionClosure completion);
  // GET "/calendar/economic/detail" with the release's "id" and "calendarEconomicId".
  static QDLTask getFinancialCalendarDetailWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                          const std::string& id, const std::string& calendarEconomicId,
                                                          OVCompletionClosure completion);
  // PUT "/calendar/addRemind"; status "ENABLE" sets or changes, "DISABLE" cancels.
  static QDLTask addRemindWithCalendarEconomicRecordId(const std::string& calendarEconomicRecordId,
                                                       const std::string& remindType, const std::string& status,
                                                       OVCompletionClosure completion);
  // GET "/calendar/filter/category".
  static QDLTask getFinancialCalendarFilterWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                          OVCompletionClosure completion);
};
