#pragma once
// Stand-in for the rankings feature's new-master result until it lands: the user's weekly and
// monthly rank, the ranked periods, the lot limit and the show-once identifier (built once, when
// the server sends none, from the user, the kind and the period). A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <boost/json/object.hpp>

#include <cstdint>
#include <string>

struct OVMasterEjectModel : OVApplicationBaseModel {
  std::int64_t weekRanking = 0;   // 0: not ranked
  std::int64_t monthRanking = 0;  // 0: not ranked
  std::string weekStartTime, weekEndTime, monthStartTime, monthEndTime;  // milliseconds, text
  std::string volume;  // lot limit, decimal text
  std::string identifier;

  bool isWeekMaster() const { return weekRanking > 0; }
  bool isMonthMaster() const { return monthRanking > 0; }
  // "<user id or UNLOGIN>-<MONTH|WEEK|NONE>-<start yyyyMMdd>-<end yyyyMMdd>".
  std::string builtIdentifier() const;
  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
};

BOOST_DESCRIBE_STRUCT(OVMasterEjectModel, (OVApplicationBaseModel),
                      (weekRanking, monthRanking, weekStartTime, weekEndTime, monthStartTime, monthEndTime, volume,
                       identifier))
