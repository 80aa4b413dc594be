#pragma once
// One master period of the signed-in user: what the period reached (closed trades, lots, profit,
// profit rate), what is still needed to qualify as master, and the final place in the period's
// ranking. The element of the progress answer (this week first, this month second) and of the
// past periods' pages. Lots and rates are normalised after mapping ("1.50" becomes "1.5", none
// "0"); the two profits stay as received. A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>

struct OVMasterRecordModel : OVApplicationBaseModel {
  std::string endTime;  // milliseconds since 1970, as text
  std::string profitRate;  // percent
  std::string startTime;   // milliseconds since 1970, as text
  std::string profitLoss;
  std::string surplusProfitLoss;  // above 0: not yet reached
  std::string surplusProfitRate;  // percent; above 0: not yet reached
  std::string surplusVolume;      // lots; above 0: not yet reached
  std::string volume;
  int64_t closeCount = 0;
  int64_t finalRanking = 0;
  int64_t surplusCloseCount = 0;  // above 0: not yet reached

  // Normalises the lots and the rates; always keeps the record.
  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
};

BOOST_DESCRIBE_STRUCT(OVMasterRecordModel, (OVApplicationBaseModel),
                      (endTime, profitRate, startTime, profitLoss, surplusProfitLoss, surplusProfitRate, surplusVolume,
                       volume, closeCount, finalRanking, surplusCloseCount))
