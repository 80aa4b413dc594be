#pragma once
// The price-alert service under "/market/alarm/": add, change, switch and delete alerts, list one
// symbol's alerts and all alerts grouped by symbol. It checks nothing of the values it is given.
// Class operations only; completions on the main thread.

#include "MARKETS/OTHER/OVMaketsWarningManager.h"
#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <optional>
#include <string>
#include <vector>

class OVMarketsWarningNetwork : public OVBaseNetwork {
 public:
  // POST "/market/alarm/add".
  static QDLTask newWarningWithRemindType(std::uint64_t remindType, std::uint64_t compareType,
                                          std::uint64_t directionType, const std::string& price,
                                          const std::string& symbolCode, OVCompletionClosure completion);
  // POST "/market/alarm/update": the whole alert, its switch included.
  static QDLTask changeWarningWithRemindType(std::uint64_t remindType, std::uint64_t compareType,
                                             std::uint64_t directionType, const std::string& warningId,
                                             const std::string& price, const std::string& symbolCode, bool switchFlag,
                                             OVCompletionClosure completion);
  // POST "/market/alarm/updateSwitch".
  static QDLTask updateWarningSwitchWithWarningId(const std::string& warningId, bool switchFlag,
                                                  OVCompletionClosure completion);
  // POST "/market/alarm/del" with the ids joined by ",". No ids sends nothing: a back end could
  // read a delete without "ids" as "all"; the completion then gets a 400 on a later main turn.
  static QDLTask deleteWarningWithIds(const std::vector<std::string>& ids, OVCompletionClosure completion);
  // GET "/market/alarm/list".
  static QDLTask warningsListWithModelClass(const ModelClass& modelClass, const std::string& symbolCode,
                                            OVCompletionClosure completion);
  // GET "/market/alarm/allAlarm"; "categoryCode" only when not empty.
  static QDLTask allWarningsWithModelClass(const ModelClass& modelClass, const std::string& categoryCode,
                                           OVCompletionClosure completion);
  // GET "/market/alarm/detail".
  static QDLTask warningDetailWithModelClass(const ModelClass& modelClass, const std::string& warningId,
                                             OVCompletionClosure completion);

  // The parameters each request sends (tests read them).
  static QDLParams ruleParms(std::uint64_t remindType, std::uint64_t compareType, std::uint64_t directionType,
                             const std::string& price, const std::string& symbolCode);
  static std::optional<QDLParams> deleteParms(const std::vector<std::string>& ids);
  static QDLParams allWarningsParms(const std::string& categoryCode);
};
