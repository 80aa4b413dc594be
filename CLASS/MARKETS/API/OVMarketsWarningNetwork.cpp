#include "MARKETS/API/OVMarketsWarningNetwork.h"

#include "Foundation/Dispatch.h"

namespace {

QDLTask alarmPost(const char* path, QDLParams parms, OVCompletionClosure completion) {
  return OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath(path), std::move(parms), OVPOSTMODE,
                                         std::nullopt, std::move(completion));
}

QDLTask alarmGet(const char* path, QDLParams parms, const std::optional<OVModelClass>& modelClass,
            OVCompletionClosure completion) {
  return OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath(path), std::move(parms), OVGETMODE,
                                         modelClass, std::move(completion));
}

std::string alarmKey(const std::optional<std::string>& text) { return text.value_or(""); }

}  // namespace

QDLParams OVMarketsWarningNetwork::ruleParms(std::uint64_t remindType, std::uint64_t compareType,
                                             std::uint64_t directionType, const std::string& price,
                                             const std::string& symbolCode) {
  return QDLParams{{"alarmType", alarmKey(OVMaketsWarningManager::keyStringWithRemindType(remindType))},
                   {"compareOperator", alarmKey(OVMaketsWarningManager::keyStringWithCompareType(compareType))},
                   {"direction", alarmKey(OVMaketsWarningManager::keyStringWithDirectionType(directionType))},
                   {"price", price},
                   {"symbolCode", symbolCode}};
}

std::optional<QDLParams> OVMarketsWarningNetwork::deleteParms(const std::vector<std::string>& ids) {
  if (ids.empty()) return std::nullopt;
  std::string joined;
  for (const auto& id : ids) {
    if (!joined.empty()) joined += ',';
    joined += id;
  }
  return QDLParams{{"ids", joined}};
}

QDLParams OVMarketsWarningNetwork::allWarningsParms(const std::string& categoryCode) {
  if (categoryCode.empty()) return {};
  return QDLParams{{"categoryCode", categoryCode}};
}

QDLTask OVMarketsWarningNetwork::newWarningWithRemindType(std::uint64_t remindType, std::uint64_t compareType,
                                                          std::uint64_t directionType, const std::string& price,
                                                          const std::string& symbolCode,
                                                          OVCompletionClosure completion) {
  return alarmPost("/market/alarm/add", ruleParms(remindType, compareType, directionType, price, symbolCode),
              std::move(completion));
}

QDLTask OVMarketsWarningNetwork::changeWarningWithRemindType(std::uint64_t remindType, std::uint64_t compareType,
                                                             std::uint64_t directionType,
                                                             const std::string& warningId, const std::string& price,
                                                             const std::string& symbolCode, bool switchFlag,
                                                             OVCompletionClosure completion) {
  auto parms = ruleParms(remindType, compareType, directionType, price, symbolCode);
  parms["id"] = warningId;
  parms["switchFlag"] = switchFlag ? 1 : 0;
  return alarmPost("/market/alarm/update", std::move(parms), std::move(completion));
}

QDLTask OVMarketsWarningNetwork::updateWarningSwitchWithWarningId(const std::string& warningId, bool switchFlag,
                                                                  OVCompletionClosure completion) {
  return alarmPost("/market/alarm/updateSwitch", QDLParams{{"id", warningId}, {"switchFlag", switchFlag ? 1 : 0}},
              std::move(completion));
}

QDLTask OVMarketsWarningNetwork::deleteWarningWithIds(const std::vector<std::string>& ids,
                                                      OVCompletionClosure completion) {
  auto parms = deleteParms(ids);
  if (!parms) {
    if (completion)
      dispatch::main().async([completion = std::move(completion)] {
        OVResponse refused;
        refused.responseCode = 400;
        completion(refused);
      });
    return nullptr;
  }
  return alarmPost("/market/alarm/del", std::move(*parms), std::move(completion));
}

QDLTask OVMarketsWarningNetwork::warningsListWithModelClass(const ModelClass& modelClass,
                                                            const std::string& symbolCode,
                                                            OVCompletionClosure completion) {
  return alarmGet("/market/alarm/list", QDLParams{{"symbolCode", symbolCode}}, modelClass, std::move(completion));
}

QDLTask OVMarketsWarningNetwork::allWarningsWithModelClass(const ModelClass& modelClass,
                                                           const std::string& categoryCode,
                                                           OVCompletionClosure completion) {
  return alarmGet("/market/alarm/allAlarm", allWarningsParms(categoryCode), modelClass, std::move(completion));
}

QDLTask OVMarketsWarningNetwork::warningDetailWithModelClass(const ModelClass& modelClass,
                                                             const std::string& warningId,
                                                             OVCompletionClosure completion) {
  return alarmGet("/market/alarm/detail", QDLParams{{"id", warningId}}, modelClass, std::move(completion));
}
