#pragma once
// One master's profile as "/follow/master/masterInfo" answers it: who the master is, for how
// long a master, whether the signed-in user watches him, the recent figures and the counts. The
// profile screen sets `userId` to the id it asked for. A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>

struct OVMasterInfoModel : OVApplicationBaseModel {
  std::string userId;
  std::string nickname;
  std::string profilePhoto;  // picture URL
  bool master = false;       // a master now
  int64_t masterDays = 0;
  std::string lastProfitPercent;  // percent, decimal text
  std::string totalProfit;
  std::string lossProfit;
  int64_t fansCount = 0;
  int64_t followPeopleCount = 0;
  int64_t publishOrderCount = 0;
  int64_t totalTradeCount = 0;
  bool followFlag = false;  // the signed-in user watches this master
};

BOOST_DESCRIBE_STRUCT(OVMasterInfoModel, (OVApplicationBaseModel),
                      (userId, nickname, profilePhoto, master, masterDays, lastProfitPercent, totalProfit, lossProfit,
                       fansCount, followPeopleCount, publishOrderCount, totalTradeCount, followFlag))
