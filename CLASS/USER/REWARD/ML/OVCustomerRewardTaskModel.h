#pragma once
// One task the server recommends in the bonus centre: texts as sent, and the pill it shows. Only
// "INIT" (open, 1) and "FINISH" (received, 3) are known, compared exactly; every other status is 0,
// which shows an empty pill and does nothing. Claimable (2) has no server status. A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"
#include "UIKit/Drawing/Color.h"

#include <cstdint>
#include <string>

struct OVCustomerRewardTaskModel : OVApplicationBaseModel {
  static constexpr int64_t kStatusInit = 1, kStatusClaim = 2, kStatusFinish = 3;

  std::string id;
  std::string name;
  std::string type;
  std::string reward;
  std::string status;
  std::string url;
  std::string icon;

  int64_t statusType() const;
  std::string statusText() const;
  ui::Color statusTextColor() const;
  ui::Color statusBackgroudColor() const;
};

BOOST_DESCRIBE_STRUCT(OVCustomerRewardTaskModel, (OVApplicationBaseModel), (id, name, type, reward, status, url, icon))
