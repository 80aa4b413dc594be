#pragma once
// Stand-in for one period of the user's progress towards master until the masters feature lands:
// what the period reached and what it still needs, as the master progress answers it. The lots
// and rates are kept as plain decimal text. A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>

struct OVMasterRecordModel : OVApplicationBaseModel {
  std::string startTime, endTime;  // milliseconds since 1970
  int64_t closeCount = 0;
  int64_t surplusCloseCount = 0;  // closed trades still needed
  std::string volume, surplusVolume;
  std::string profitRate, surplusProfitRate;  // percent
  std::string profitLoss, surplusProfitLoss;

  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
};

BOOST_DESCRIBE_STRUCT(OVMasterRecordModel, (OVApplicationBaseModel),
                      (startTime, endTime, closeCount, surplusCloseCount, volume, surplusVolume, profitRate,
                       surplusProfitRate, profitLoss, surplusProfitLoss))
