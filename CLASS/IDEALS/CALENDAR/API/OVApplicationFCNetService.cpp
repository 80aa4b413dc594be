#include "IDEALS/CALENDAR/API/OVApplicationFCNetService.h"

#include "NETWORK/NETWORK/OVRequestParms.h"

QDLTask OVApplicationFCNetService::getFinancialCalendarListWithModelClass(
    const std::optional<OVModelClass>& modelClass, const std::string& endTime, const std::string& startTime,
    const std::optional<std::string>& countryCategoryCode, const std::optional<std::string>& levelCategoryCode,
    std::int64_t pageNo, std::int64_t pageSize, OVCompletionClosure completion) {
  QDLParams parms{{"from", startTime}, {"to", endTime}, {"pageNo", pageNo}, {"pageSize", pageSize}};
  putIfNotEmpty(parms, "countryCategoryCodeList", countryCategoryCode);
  putIfNotEmpty(parms, "levelCategoryCodeList", levelCategoryCode);
  return doRequestWithUrl(urlWithSuffixPath("/calendar/economic/list"), parms, OVGETMODE, modelClass,
                          std::move(completion));
}

QDLTask OVApplicationFCNetService::getFinancialCalendarDetailWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                                            const std::string& id,
                                                                            const std::string& calendarEconomicId,
                                                                            OVCompletionClosure completion) {
  QDLParams parms{{"id", id}, {"calendarEconomicId", calendarEconomicId}};
  return doRequestWithUrl(urlWithSuffixPath("/calendar/economic/detail"), parms, OVGETMODE, modelClass,
                          std::move(completion));
}

QDLTask OVApplicationFCNetService::addRemindWithCalendarEconomicRecordId(const std::string& calendarEconomicRecordId,
                                                                         const std::string& remindType,
                                                                         const std::string& status,
                                                                         OVCompletionClosure completion) {
  QDLParams parms{{"calendarEconomicRecordId", calendarEconomicRecordId}, {"remindType", remindType}, {"status", status}};
  return doRequestWithUrl(urlWithSuffixPath("/calendar/addRemind"), parms, OVPUTMODE, std::nullopt,
                          std::move(completion));
}

QDLTask OVApplicationFCNetService::getFinancialCalendarFilterWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                                            OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/calendar/filter/category"), std::nullopt, OVGETMODE, modelClass,
                          std::move(completion));
}
