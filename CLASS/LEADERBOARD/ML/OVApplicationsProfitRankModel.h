#pragma once
// The daily profit ranking's models: one selectable day, one ranked user, and a page of a day's
// ranking, whose own entry and entries are mapped into entry models as the page is mapped (an
// absent own entry gives none; entries that are not objects are skipped; the order is kept).
// Plain models; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <boost/json/object.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OVApplicationsProfitTimeModel : OVApplicationBaseModel {
  std::int64_t daysAgo = 0;  // sent back as "daysAgo"
  std::string time;          // shown as it comes
};

BOOST_DESCRIBE_STRUCT(OVApplicationsProfitTimeModel, (OVApplicationBaseModel), (daysAgo, time))

struct OVApplicationsProfitRankListModel : OVApplicationBaseModel {
  std::int64_t userId = 0;
  std::string nickname, profilePhoto, profit, reward, ranking, tradeVolume, date;
  std::int64_t closeCount = 0;
};

BOOST_DESCRIBE_STRUCT(OVApplicationsProfitRankListModel, (OVApplicationBaseModel),
                      (userId, nickname, profilePhoto, profit, reward, ranking, tradeVolume, date, closeCount))

struct OVApplicationsProfitRankModel : OVApplicationBaseModel {
  std::shared_ptr<OVApplicationsProfitRankListModel> u_currentUserProfitInfo;
  std::vector<std::shared_ptr<OVApplicationsProfitRankListModel>> u_profitRankingList;

  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
};

BOOST_DESCRIBE_STRUCT(OVApplicationsProfitRankModel, (OVApplicationBaseModel), ())
