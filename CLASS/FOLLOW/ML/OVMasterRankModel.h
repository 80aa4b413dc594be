#pragma once
// The master ranking of one week or one month as the back end answers it: the period and the
// ranked masters, best first. The ranked masters are kept as received and mapped on first read,
// each with its 1-based place; the period text ("MM/dd - MM/dd" in the device's time zone) is
// also built once. Plain models; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <boost/json/object.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One ranked master; `profitPercent` is normalised on mapping ("12.50" → "12.5", none → "0").
struct OVMasterRankInfoModel : OVApplicationBaseModel {
  std::string userId;
  std::string nickname;
  std::string profilePhoto;
  std::string profitPercent;
  std::string masterDays;
  std::string rank_number;  // set by the ranking, "1" for the best

  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
};

BOOST_DESCRIBE_STRUCT(OVMasterRankInfoModel, (OVApplicationBaseModel),
                      (userId, nickname, profilePhoto, profitPercent, masterDays, rank_number))

struct OVMasterRankModel : OVApplicationBaseModel {
  std::int64_t startTime = 0;  // milliseconds since 1970
  std::int64_t endTime = 0;
  std::vector<boost::json::object> rankingList;  // as received

  const std::vector<std::shared_ptr<OVMasterRankInfoModel>>& rankingModelList() const;
  const std::string& timeString() const;

  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;

 private:
  mutable std::optional<std::vector<std::shared_ptr<OVMasterRankInfoModel>>> rankingModelList_;
  mutable std::optional<std::string> timeString_;
};

BOOST_DESCRIBE_STRUCT(OVMasterRankModel, (OVApplicationBaseModel), (startTime, endTime))
