#pragma once
// A profitable closed trade of some user, shown by the Home tab's profit ticker and the profit
// plaza. Prices, lots and profit are decimal text. A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVHomeProfitPost : OVApplicationBaseModel {
  // Kept only so stored records keep their "_isBuy" entry; read u_isBuy(), which never trusts it.
  bool isBuy = false;
  std::string closePrice;
  std::string closeTime;
  std::string nickname;
  std::string openDirection;  // "BUY" for a buy; anything else is a sell
  std::string openPrice;
  std::string profilePhoto;
  std::string profit;
  std::string symbol;
  std::string volume;

  // Computed on every read, exactly "BUY" (so "buy" is a sell).
  bool u_isBuy() const { return openDirection == "BUY"; }
};

BOOST_DESCRIBE_STRUCT(OVHomeProfitPost, (OVApplicationBaseModel),
                      (isBuy, closePrice, closeTime, nickname, openDirection, openPrice, profilePhoto, profit, symbol,
                       volume))
