#pragma once
// The user's new-master result: the weekly and monthly rank, the ranked periods and the lot limit
// that comes with the status, and the show-once identifier of its announcement. A monthly rank
// wins over a weekly one. The identifier is built on its first read and then kept, so a later
// change of the signed-in user does not move it. A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <optional>
#include <string>

struct OVMasterEjectModel : OVApplicationBaseModel {
  std::string weekStartTime, weekEndTime;    // milliseconds since 1970, decimal text
  std::int64_t weekRanking = 0;              // 0 or less: not a master of the week
  std::string monthStartTime, monthEndTime;  // milliseconds since 1970, decimal text
  std::int64_t monthRanking = 0;             // 0 or less: not a master of the month
  std::string volume;                        // lot limit, decimal text

  bool isWeekMaster() const { return weekRanking > 0; }
  bool isMonthMaster() const { return monthRanking > 0; }
  // "MONTH", "WEEK" or "NONE".
  std::string type() const;
  // "<user id or UNLOGIN>-<type>-<start yyyyMMdd>-<end yyyyMMdd>", dates in the device's time zone.
  const std::string& identifier() const;
  void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

 private:
  mutable std::optional<std::string> identifier_;
};

BOOST_DESCRIBE_STRUCT(OVMasterEjectModel, (OVApplicationBaseModel),
                      (weekStartTime, weekEndTime, weekRanking, monthStartTime, monthEndTime, monthRanking, volume))
