#pragma once
// Stand-in for the copy-trading feature's published order until it lands: the fields the Home
// tab's list shows and caches. A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>

struct OVMasterFollowListModel : OVApplicationBaseModel {
  std::string followOrderId;
  std::string userId;
  std::string nickname;
  std::string profilePhoto;
  bool master = false;
  std::string profitPercent;
  std::string symbol;
  std::string direction;  // "BUY" or "SELL"
  std::string openPrice;
  std::string openVolume;
  std::string surplusVolume;
  std::string profit;
  std::int64_t followPeopleCount = 0;

  bool isBuy() const { return direction == "BUY"; }
};

BOOST_DESCRIBE_STRUCT(OVMasterFollowListModel, (OVApplicationBaseModel),
                      (followOrderId, userId, nickname, profilePhoto, master, profitPercent, symbol, direction,
                       openPrice, openVolume, surplusVolume, profit, followPeopleCount))
